#include "platform/qt/views/HandlerTable.h"

#include "platform/qt/views/handlers/ButtonHandler.h"
#include "platform/qt/views/handlers/ContentPageHandler.h"
#include "platform/qt/views/handlers/ImageHandler.h"
#include "platform/qt/views/handlers/LabelHandler.h"
#include "platform/qt/views/handlers/ScrollViewHandler.h"
#include "platform/qt/views/handlers/ShellHandler.h"
#include "platform/qt/views/handlers/VerticalStackHandler.h"

namespace qh::host {

std::span<const ui::HandlerRow<ViewHandler>> ViewHandlerRows() {
  return ui::HandlerRowsOf<ViewHandler, ShellHandler, ContentPageHandler, ScrollViewHandler,
                           VerticalStackHandler, ImageHandler, LabelHandler, ButtonHandler>();
}

}  // namespace qh::host
