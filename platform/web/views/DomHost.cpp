#include "platform/web/views/DomHost.h"

#include "platform/web/views/HandlerTable.h"

namespace qh::web {

using emscripten::val;

DomHost::DomHost(FailureHandler onFailure)
    : HostTree("web host", DomHandlerRows(), std::move(onFailure)) {}

val DomHost::Make(const DomHandler& handler, ui::Element& element, const val& /*parent*/) {
  val node = handler.Create(element, *this);
  const int id = nextId_++;
  node.call<void>("setAttribute", std::string("data-element"), std::to_string(id));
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
  Guard([&] { handler->OnEvent(element, type); });
}

}  // namespace qh::web
