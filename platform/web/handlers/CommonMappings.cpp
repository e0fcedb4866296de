/*
 * Writes values shared by several handlers onto a node. The mappings read the element's current
 * values each time, so the same function serves for the first showing and for later changes.
 */
#include "platform/web/handlers/CommonMappings.h"

#include "framework/elements/Accessibility.h"
#include "framework/elements/View.h"
#include "platform/web/Css.h"

namespace qh::web {

using emscripten::val;

void SetStyle(val& node, const char* property, const std::string& value) {
  // setProperty takes the hyphenated CSS name, such as align-self.
  node["style"].call<void>("setProperty", std::string(property), value);
}

val CreateNode(const char* tag, const char* className) {
  val node = val::global("document").call<val>("createElement", std::string(tag));
  node.set("className", std::string(className));
  return node;
}

void MapPlacement(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "align-self", AlignSelf(element.Get(ui::View::HorizontalPlacement)));
}

void MapAccessibleTexts(ui::Element& element, val& node, DomHost&) {
  const std::string& description = element.Get(ui::Accessibility::Description);
  const std::string& hint = element.Get(ui::Accessibility::Hint);
  // The description wins and the hint stands in for it: with no description and the hint "Opens",
  // both aria-description and title become "Opens". When a text is empty its attribute is removed,
  // so an earlier value does not linger.
  const std::string& text = description.empty() ? hint : description;
  if (text.empty()) {
    node.call<void>("removeAttribute", std::string("aria-description"));
  } else {
    node.call<void>("setAttribute", std::string("aria-description"), text);
  }
  if (hint.empty()) {
    node.call<void>("removeAttribute", std::string("title"));
  } else {
    node.set("title", hint);
  }
}

}  // namespace qh::web
