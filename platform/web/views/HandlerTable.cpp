#include "platform/web/views/HandlerTable.h"

#include "platform/web/views/handlers/ButtonHandler.h"
#include "platform/web/views/handlers/ContentPageHandler.h"
#include "platform/web/views/handlers/ImageHandler.h"
#include "platform/web/views/handlers/LabelHandler.h"
#include "platform/web/views/handlers/ScrollViewHandler.h"
#include "platform/web/views/handlers/ShellHandler.h"
#include "platform/web/views/handlers/VerticalStackHandler.h"

namespace qh::web {
namespace {

// The names the framework's list of types asks of a platform.
struct DomHandlers {
  using Base = DomHandler;
  static const ShellHandler kShell;
  static const ContentPageHandler kContentPage;
  static const ScrollViewHandler kScrollView;
  static const VerticalStackHandler kVerticalStack;
  static const ImageHandler kImage;
  static const LabelHandler kLabel;
  static const ButtonHandler kButton;
};

const ShellHandler DomHandlers::kShell;
const ContentPageHandler DomHandlers::kContentPage;
const ScrollViewHandler DomHandlers::kScrollView;
const VerticalStackHandler DomHandlers::kVerticalStack;
const ImageHandler DomHandlers::kImage;
const LabelHandler DomHandlers::kLabel;
const ButtonHandler DomHandlers::kButton;

}  // namespace

std::span<const ui::HandlerRow<DomHandler>> DomHandlerRows() {
  return ui::HandlerRows<DomHandlers>;
}

}  // namespace qh::web
