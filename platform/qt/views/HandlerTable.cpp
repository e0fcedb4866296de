#include "platform/qt/views/HandlerTable.h"

#include "platform/qt/views/Handlers.h"  // made by the build from the handlers' folder

namespace qh::host {

ViewHandlerTable ViewHandlerRows() {
  return ui::HandlerRowsOf<ViewHandler>(Handlers{});
}

}  // namespace qh::host
