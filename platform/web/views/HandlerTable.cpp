#include "platform/web/views/HandlerTable.h"

#include <algorithm>
#include <vector>

#include "platform/web/views/Handlers.h"  // made by the build from the handlers' folder

namespace qh::web {

DomHandlerTable DomHandlerRows() {
  return ui::HandlerRowsOf<DomHandler>(Handlers{});
}

std::string HandlersCss(DomHandlerTable handlers) {
  std::string css;
  std::vector<const char*> written;  // rules two handlers share are written once
  for (const auto& row : handlers) {
    if (row.handler == nullptr) continue;
    const std::string_view rules = row.handler->Css();
    if (rules.empty() || std::find(written.begin(), written.end(), rules.data()) != written.end())
      continue;
    written.push_back(rules.data());
    css.append(rules).append("\n");
  }
  return css;
}

}  // namespace qh::web
