/*
 * Shows an image button as a native button with two children: the stroke's part from OutlinedBox,
 * then the picture. Create fixes that order, and MapSource and the box's drawing find the children
 * by their index. MapLook redraws the box whole from the button's current values, and events come
 * back through OnEvent, which hands them to the helper shared by buttons.
 */
#include "platform/web/views/handlers/ImageButtonHandler.h"

#include <algorithm>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/handlers/CommonMappings.h"
#include "platform/web/views/handlers/OutlinedBox.h"

namespace qh::web {
namespace {

using emscripten::val;

// The cast is unchecked: it holds as long as the handler is given elements of its kShows type.
ui::ImageButton& AsImageButton(ui::Element& element) {
  return static_cast<ui::ImageButton&>(element);
}

// The picture is the button's second child, after the border's part.
void MapSource(ui::Element& element, val& node, DomHost&) {
  val picture = node["children"][1];
  // An empty address removes src altogether instead of leaving an empty one.
  SetOrRemove(picture, "src", PictureAddress(AsImageButton(element).Get(ui::ImageButton::Source)));
}

void MapLook(ui::Element& element, val& node, DomHost&) {
  const ui::ImageButton& button = AsImageButton(element);
  // The width is capped: 25000 is drawn as 10000, and so is an infinite one. The padding of 0
  // replaces what browsers give a button by default, so the picture reaches the stroke. No shadow
  // is set, so Show also writes a margin of 0.
  OutlinedBox{
      .fill = CssColorOf(button, ui::VisualElement::BackgroundColor),
      .stroke = CssColorOf(button, ui::ImageButton::BorderColor),
      .thickness = std::min(button.Get(ui::ImageButton::BorderWidth), 1e4),
      .radius = static_cast<double>(button.Get(ui::ImageButton::CornerRadius)),
      .padding = "0",
  }
      .Show(node);
  // Set on the whole node, so the picture and the border fade together.
  SetStyle(node, "opacity", Opacity(button));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::ImageButton::Source,             &MapSource},
    {&ui::ImageButton::BorderColor,        &MapLook},
    {&ui::ImageButton::BorderWidth,        &MapLook},
    {&ui::ImageButton::CornerRadius,       &MapLook},
    {&ui::VisualElement::Opacity,          &MapLook},
    {&ui::VisualElement::BackgroundColor,  &MapLook},
    {&ui::VisualElement::MinimumWidth,     &MapSize},
    {&ui::VisualElement::MinimumHeight,    &MapSize},
    {&ui::VisualElement::Height,           &MapSize},
    {&ui::VisualElement::IsEnabled,        &MapDisabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::ImageButton::kType);

}  // namespace

// The picture says nothing itself: the button is named by its description.
val ImageButtonHandler::Create(ui::Element& element, DomHost&) const {
  val node = OutlinedBox::Create(ui::ImageButton::BorderColor, "button", "imagebutton");
  // A button without a type is a submit button, which would send a form that surrounds it.
  node.set("type", std::string("button"));
  node.set("id", element.ElementId());
  val picture = CreateNode("img", "imagebutton-picture");
  picture.set("alt", std::string());
  OutlinedBox::SetContent(node, picture);
  return node;
}

std::span<const PropertyMapping> ImageButtonHandler::Mappings() const {
  return kMappings;
}

// The focus ring has no colour in the theme: the page's text colour, which stands out from the
// page in either appearance.
std::string_view ImageButtonHandler::Css() const {
  // The class here is not "outlined", so position: relative is stated again: the stroke's part is
  // placed absolutely and needs the button as its reference. The focus-visible rule must stay
  // after the focus rule, which is equally specific and would otherwise remove the ring.
  return R"css(
.imagebutton {
  box-sizing: border-box; position: relative; display: flex; align-items: center;
  justify-content: center; cursor: pointer; overflow: visible; color: inherit;
  touch-action: manipulation; -webkit-tap-highlight-color: transparent;
}
.imagebutton:active:not(:disabled) { filter: brightness(0.8); }
.imagebutton:focus { outline: none; }
.imagebutton:focus-visible { outline: 2px solid currentColor; outline-offset: 2px; }
.imagebutton:disabled { cursor: default; }
.imagebutton-picture { display: block; width: 100%; height: 100%; object-fit: contain; }
)css";
}

std::span<const char* const> ImageButtonHandler::Events() const {
  return kButtonEvents;
}

void ImageButtonHandler::OnEvent(ui::Element& element, val& /*node*/, std::string_view type) const {
  // The helper takes a plain function pointer, so the lambda captures nothing and casts the
  // element it is handed.
  OnButtonEvent(AsImageButton(element), type,
                [](ui::Element& e) { AsImageButton(e).SendClicked(); });
}

}  // namespace qh::web
