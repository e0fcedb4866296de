/*
 * Pairs element types with the handlers that show them in the DOM, and answers FindHandler from
 * that table. One constant handler serves all elements of its type, while DomHost keeps what
 * belongs to a single element.
 */
#include "framework/elements/Button.h"
#include "framework/elements/ContentPage.h"
#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/Shell.h"
#include "framework/elements/VerticalStack.h"
#include "framework/hosting/TypeTable.h"
#include "platform/web/handlers/ButtonHandler.h"
#include "platform/web/handlers/ContentPageHandler.h"
#include "platform/web/handlers/ImageHandler.h"
#include "platform/web/handlers/LabelHandler.h"
#include "platform/web/handlers/ScrollViewHandler.h"
#include "platform/web/handlers/ShellHandler.h"
#include "platform/web/handlers/VerticalStackHandler.h"

namespace qh::web {
namespace {

// Static storage makes these addresses constant expressions, as the constexpr table needs, and
// keeps the handler pointers in DomHost's views good.
const ShellHandler kShell;
const ContentPageHandler kContentPage;
const ScrollViewHandler kScrollView;
const VerticalStackHandler kVerticalStack;
const ImageHandler kImage;
const LabelHandler kLabel;
const ButtonHandler kButton;

// clang-format off
constexpr ui::TypeEntry<DomHandler> kHandlers[] = {
    {&ui::Shell::kType,         &kShell},
    {&ui::ContentPage::kType,   &kContentPage},
    {&ui::ScrollView::kType,    &kScrollView},
    {&ui::VerticalStack::kType, &kVerticalStack},
    {&ui::Image::kType,         &kImage},
    {&ui::Label::kType,         &kLabel},
    {&ui::Button::kType,        &kButton},
};
// clang-format on

}  // namespace

// A new element type needs an instance and a row above; without a row it gets its nearest base
// type's handler, or null.
const DomHandler* FindHandler(const ui::TypeInfo& type) {
  return ui::FindForType<DomHandler>(kHandlers, type);
}

}  // namespace qh::web
