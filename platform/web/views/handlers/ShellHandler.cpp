#include "platform/web/views/handlers/ShellHandler.h"

#include "framework/elements/Shell.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

ui::Shell& AsShell(ui::Element& element) {
  return static_cast<ui::Shell&>(element);
}

val Bar(val& node) {
  return node.call<val>("querySelector", std::string(".bar"));
}

void MapBarBackground(ui::Element& element, val& node, DomHost&) {
  val bar = Bar(node);
  // The phone's status bar takes the bar's colour from the page's theme-color metas, one per
  // colour scheme, which the build writes from the same palette.
  SetStyle(bar, "background-color", CssColorOf(element, ui::Shell::ChromeBackgroundColor));
}

void MapTitleColor(ui::Element& element, val& node, DomHost&) {
  val title = node.call<val>("querySelector", std::string(".title"));
  SetStyle(title, "color", CssColorOf(element, ui::Shell::TitleColor, "black"));
}

// The bar shows the title of what it shows: the current content's, else the shell's; the page
// shown is named by it; the document carries the shell's.
void MapTitle(ui::Element& element, val& node, DomHost& host) {
  ui::Shell& shell = AsShell(element);
  std::string text;
  if (auto content = shell.CurrentContent()) text = content->Get(ui::ShellContent::Title);
  if (text.empty()) text = shell.Get(ui::Shell::Title);
  val title = node.call<val>("querySelector", std::string(".title"));
  SetText(title, text);
  val document = val::global("document");
  SetProperty(document, "title", shell.Get(ui::Shell::Title));
  if (auto page = shell.ShowCurrentPage(); page && page->Get(ui::Page::Title).empty()) {
    val pageNode = host.NodeFor(*page);
    if (!pageNode.isUndefined()) SetOrRemove(pageNode, "aria-label", text);
  }
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Shell::ChromeBackgroundColor,  &MapBarBackground},
    {&ui::Shell::TitleColor,             &MapTitleColor},
    {&ui::Shell::Title,                  &MapTitle},
    {&ui::Accessibility::Description,    &MapAccessibleTexts},
    {&ui::Accessibility::Hint,           &MapAccessibleTexts},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Shell::kType);

}  // namespace

val ShellHandler::Create(ui::Element& element, DomHost& host) const {
  val node = CreateNode("div", "shell");
  val bar = CreateNode("header", "bar");
  bar.call<void>("appendChild", CreateNode("p", "title"));
  node.call<void>("appendChild", bar);
  if (auto page = AsShell(element).ShowCurrentPage()) {
    node.call<void>("appendChild", host.CreateView(*page));
  }
  return node;
}

val ShellHandler::Adopt(ui::Element& element, DomHost& host, val node) const {
  if (auto page = AsShell(element).ShowCurrentPage()) host.CreateView(*page);  // in place already
  return node;
}

std::span<const PropertyMapping> ShellHandler::Mappings() const {
  return kMappings;
}

std::string_view ShellHandler::Css() const {
  return R"css(
.shell { height: 100%; display: flex; flex-direction: column; }
.bar {
  flex: none; min-height: 48px; display: flex; align-items: center; justify-content: center;
  padding: env(safe-area-inset-top) calc(16px + env(safe-area-inset-right)) 0
           calc(16px + env(safe-area-inset-left));
}
.bar .title { margin: 0; font-size: 1.125rem; font-weight: 600; }
)css";
}

}  // namespace qh::web
