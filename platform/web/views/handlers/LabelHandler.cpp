/*
 * Shows a label as one text node's element, a heading or a paragraph. The tag is chosen in Create,
 * since a DOM node cannot change its tag afterwards, and HeadingLevel has no entry in kMappings.
 * Text, colours, font and alignment are then written by the mappings, and the CSS gives every tag
 * the same plain look.
 */
#include "platform/web/views/handlers/LabelHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/elements/Label.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

// Unchecked: the element must be a label, the type this handler shows.
ui::Label& AsLabel(ui::Element& element) {
  return static_cast<ui::Label&>(element);
}

void MapText(ui::Element& element, val& node, DomHost&) {
  SetText(node, AsLabel(element).Get(ui::Label::Text));
}

void MapColours(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "color", CssColorOf(element, ui::Label::TextColor, "black"));
  SetStyle(node, "background-color", CssColorOf(element, ui::VisualElement::BackgroundColor));
}

// The size is in rem, relative to the root element's font size, so the text grows when a reader
// asks the browser for larger type.
void MapFont(ui::Element& element, val& node, DomHost&) {
  const ui::Label& label = AsLabel(element);
  SetStyle(node, "font-family", FontFamily(label.Get(ui::Label::FontFamily)));
  SetStyle(node, "font-size", Rem(label.Get(ui::Label::FontSize)));
}

// start and end follow the direction of the text: in a right-to-left language, start is the right
// side.
void MapAlignment(ui::Element& element, val& node, DomHost&) {
  const char* align = "start";
  switch (AsLabel(element).Get(ui::Label::TextAlignment)) {
    case ui::TextAlignment::Center:
      align = "center";
      break;
    case ui::TextAlignment::End:
      align = "end";
      break;
    case ui::TextAlignment::Start:
      break;
  }
  SetStyle(node, "text-align", align);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Label::Text,                     &MapText},
    {&ui::Label::TextColor,                &MapColours},
    {&ui::VisualElement::BackgroundColor,  &MapColours},
    {&ui::Label::FontFamily,               &MapFont},
    {&ui::Label::FontSize,                 &MapFont},
    {&ui::Label::TextAlignment,            &MapAlignment},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Label::kType);

}  // namespace

val LabelHandler::Create(ui::Element& element, DomHost&) const {
  // The heading level picks the element: h1 to h6, a paragraph without one.
  const auto level = static_cast<int>(element.Get(ui::Accessibility::HeadingLevel));
  // Level 2 gives h2; 0 or 7 falls outside the range and gives p. The temporary string lives until
  // the whole expression is done, so its c_str() is valid throughout the call.
  val node = level >= 1 && level <= 6
                 ? CreateNode(("h" + std::to_string(level)).c_str(), "label heading")
                 : CreateNode("p", "label");
  // An id attribute must not be empty, so a label without one gets none.
  if (!element.ElementId().empty()) node.set("id", element.ElementId());
  // The text's colour is drawn by the node's own text.
  node.call<void>("setAttribute", std::string("data-part"), std::string("TextColor"));
  return node;
}

std::span<const PropertyMapping> LabelHandler::Mappings() const {
  return kMappings;
}

std::string_view LabelHandler::Css() const {
  // Margin and weight undo the browser's heading defaults, so a level changes the meaning and not
  // the look. overflow-wrap: anywhere also lowers the narrowest width, so a long word does not
  // keep a label in a row from shrinking.
  return R"css(
.label { margin: 0; font-weight: 400; line-height: 1.2; overflow-wrap: anywhere; }
)css";
}

}  // namespace qh::web
