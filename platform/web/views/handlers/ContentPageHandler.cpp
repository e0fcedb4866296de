/*
 * Shows a page as a main node holding one content node. Create makes the bare node, kMappings
 * pairs each property with the function that writes it, and InsertChild swaps the content. Two
 * mappings reach beyond the page's own node: the background also goes to the document's body, and
 * the default action goes to the host.
 */
#include "platform/web/views/handlers/ContentPageHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/elements/ContentPage.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

void MapBackground(ui::Element& element, val& node, DomHost&) {
  const std::string colour = CssColorOf(element, ui::VisualElement::BackgroundColor, "white");
  SetStyle(node, "background-color", colour);
  // The browser's own chrome around the page (over-scroll, the notch) takes it too.
  val body = val::global("document")["body"];
  // The body belongs to the whole document, so each run overwrites the colour an earlier page left
  // there.
  SetStyle(body, "background-color", colour);
}

void MapPadding(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "padding", Box(element.Get(ui::Page::Padding)));
}

void MapTitle(ui::Element& element, val& node, DomHost&) {
  const std::string& title = element.Get(ui::Page::Title);
  if (title.empty()) return;  // the shell names the page after the title its bar shows
  node.call<void>("setAttribute", std::string("aria-label"), title);
}

// The node plays no part: the host is handed the whole page. The cast holds because the table is
// for content pages.
void MapDefaultAction(ui::Element& element, val&, DomHost& host) {
  host.MarkDefaultAction(static_cast<ui::Page&>(element));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::VisualElement::BackgroundColor,  &MapBackground},
    {&ui::Page::Padding,                   &MapPadding},
    {&ui::Page::Title,                     &MapTitle},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Page::DefaultAction,             &MapDefaultAction},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::ContentPage::kType);

}  // namespace

val ContentPageHandler::Create(ui::Element&, DomHost&) const {
  return CreateNode("main", "page");
}

// The index is ignored, as a page has one content: replaceChildren drops the old node and puts in
// the new one, while a node already first is left untouched.
void ContentPageHandler::InsertChild(ui::Element&, val& node, std::size_t, ui::Element&,
                                     val& childNode) const {
  if (!IsChildAt(node, 0, childNode)) node.call<void>("replaceChildren", childNode);
}

std::span<const PropertyMapping> ContentPageHandler::Mappings() const {
  return kMappings;
}

std::string_view ContentPageHandler::Css() const {
  // min-height: 0 lets the page, as an item of a flex column, become shorter than its content.
  return R"css(
.page {
  flex: 1; min-height: 0; display: flex; flex-direction: column; box-sizing: border-box;
  padding-left: env(safe-area-inset-left); padding-right: env(safe-area-inset-right);
}
)css";
}

}  // namespace qh::web
