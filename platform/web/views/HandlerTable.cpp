#include "platform/web/views/HandlerTable.h"

#include "platform/web/views/Handlers.h"  // made by the build from the handlers' folder

namespace qh::web {

std::span<const ui::HandlerRow<DomHandler>> DomHandlerRows() {
  return ui::HandlerRowsOf<DomHandler>(Handlers{});
}

std::string HandlersCss() {
  std::string css;
  for (const auto& row : DomHandlerRows()) {
    if (row.handler != nullptr) css.append(row.handler->Css()).append("\n");
  }
  return css;
}

}  // namespace qh::web
