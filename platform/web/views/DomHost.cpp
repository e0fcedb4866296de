#include "platform/web/views/DomHost.h"

#include "framework/elements/Button.h"
#include "framework/elements/TreeSearch.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {

using emscripten::val;

namespace {

constexpr char kDefaultActionMark[] = "data-default-action";

// Whether `element` is the default action of the page it is on.
bool IsDefaultActionOfItsPage(const ui::Element& element) {
  for (const ui::Element* up = element.Parent(); up != nullptr; up = up->Parent()) {
    if (const auto* page = dynamic_cast<const ui::Page*>(up)) {
      return page->GetDefaultAction().get() == &element;
    }
  }
  return false;
}

}  // namespace

DomHost::DomHost(DomHandlerTable handlers, FailureHandler onFailure, bool adopt)
    : HostTree("web host", handlers, std::move(onFailure)), adopting_(adopt) {}

val DomHost::Make(const DomHandler& handler, ui::Element& element, const val& /*parent*/) {
  // Numbered before the handler makes the node (a shell makes its page's node inside its own),
  // so that the numbers follow the tree in order, as they did when the page was rendered.
  const int id = nextId_++;
  const std::string name = std::to_string(id);
  val node = val::null();
  if (adopting_) {
    node = val::global("document").call<val>("querySelector", "[data-element=\"" + name + "\"]");
  }
  if (node.isNull() || node.isUndefined()) {
    node = handler.Create(element, *this);
    node.call<void>("setAttribute", std::string("data-element"), name);
  } else {
    node = handler.Adopt(element, *this, node);
  }
  // A button shown after its page named it (the page's mapping marks those shown before).
  if (dynamic_cast<const ui::Button*>(&element) != nullptr && IsDefaultActionOfItsPage(element)) {
    SetOrRemove(node, kDefaultActionMark, "true");
  }
  for (const char* type : handler.Events()) {
    val::module_property("qhListen")(node, id, std::string(type));
  }
  byId_[id] = &element;
  idOf_[&element] = id;
  return node;
}

void DomHost::Forgetting(ui::Element& element, val& /*node*/) {
  const auto it = idOf_.find(&element);
  if (it == idOf_.end()) return;
  byId_.erase(it->second);
  idOf_.erase(it);
}

void DomHost::MarkDefaultAction(ui::Page& page) {
  const ui::Button* action = page.GetDefaultAction().get();
  ui::ForEachInTree(page, [&](ui::Element& element) {
    if (dynamic_cast<const ui::Button*>(&element) == nullptr) return;
    val node = NodeFor(element);
    if (node.isUndefined()) return;
    SetOrRemove(node, kDefaultActionMark, &element == action ? "true" : "");
  });
}

int DomHost::IdOf(const ui::Element& element) const {
  const auto it = idOf_.find(&element);
  return it != idOf_.end() ? it->second : 0;
}

void DomHost::Dispatch(int id, const std::string& type) {
  const auto it = byId_.find(id);
  if (it == byId_.end()) return;  // the element went; the page's event came too late
  ui::Element& element = *it->second;
  const DomHandler* handler = ShownBy(element);
  if (handler == nullptr) return;
  val node = NodeFor(element);
  Guard([&] { handler->OnEvent(element, node, type); });
}

}  // namespace qh::web
