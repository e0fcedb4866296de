#include "platform/web/views/HandlerTable.h"

#include "platform/web/views/handlers/ButtonHandler.h"
#include "platform/web/views/handlers/ContentPageHandler.h"
#include "platform/web/views/handlers/ImageHandler.h"
#include "platform/web/views/handlers/LabelHandler.h"
#include "platform/web/views/handlers/ScrollViewHandler.h"
#include "platform/web/views/handlers/ShellHandler.h"
#include "platform/web/views/handlers/VerticalStackHandler.h"

namespace qh::web {

std::span<const ui::HandlerRow<DomHandler>> DomHandlerRows() {
  return ui::HandlerRowsOf<DomHandler, ShellHandler, ContentPageHandler, ScrollViewHandler,
                           VerticalStackHandler, ImageHandler, LabelHandler, ButtonHandler>();
}

}  // namespace qh::web
