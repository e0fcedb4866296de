#include "platform/qt/views/HandlerTable.h"

#include "platform/qt/views/handlers/ButtonHandler.h"
#include "platform/qt/views/handlers/ContentPageHandler.h"
#include "platform/qt/views/handlers/ImageHandler.h"
#include "platform/qt/views/handlers/LabelHandler.h"
#include "platform/qt/views/handlers/ScrollViewHandler.h"
#include "platform/qt/views/handlers/ShellHandler.h"
#include "platform/qt/views/handlers/VerticalStackHandler.h"

namespace qh::host {
namespace {

// The names the framework's list of types asks of a platform.
struct ViewHandlers {
  using Base = ViewHandler;
  static const ShellHandler kShell;
  static const ContentPageHandler kContentPage;
  static const ScrollViewHandler kScrollView;
  static const VerticalStackHandler kVerticalStack;
  static const ImageHandler kImage;
  static const LabelHandler kLabel;
  static const ButtonHandler kButton;
};

const ShellHandler ViewHandlers::kShell;
const ContentPageHandler ViewHandlers::kContentPage;
const ScrollViewHandler ViewHandlers::kScrollView;
const VerticalStackHandler ViewHandlers::kVerticalStack;
const ImageHandler ViewHandlers::kImage;
const LabelHandler ViewHandlers::kLabel;
const ButtonHandler ViewHandlers::kButton;

}  // namespace

std::span<const ui::HandlerRow<ViewHandler>> ViewHandlerRows() {
  return ui::HandlerRows<ViewHandlers>;
}

}  // namespace qh::host
