/*
 * Writes element properties to DOM nodes for the handlers, and turns button and pointer events
 * back into calls on the element. SetProperty and SetOrRemove read the node first and write only a
 * difference, while SetStyle writes every time. The Map functions have the signature of a property
 * mapping, so a handler can list them in its table or call them from its own functions; they keep
 * no state and read the element afresh.
 */
#include "platform/web/views/handlers/CommonMappings.h"

#include "framework/elements/Accessibility.h"
#include "framework/elements/Lengths.h"
#include "framework/elements/View.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"

namespace qh::web {

using emscripten::val;

// Accepts a bare file name only: "logo.png" gives "images/logo.png", while a missing source, an
// empty name, a name with a slash or one that begins with a dot gives empty text.
std::string PictureAddress(const std::shared_ptr<ui::ImageSource>& source) {
  const std::string file = source ? source->File() : std::string();
  if (file.empty() || file.find('/') != std::string::npos || file.front() == '.') return {};
  return "images/" + file;
}

void SetStyle(val& node, const char* property, const std::string& value) {
  node["style"].call<void>("setProperty", std::string(property), value);
}

void SetProperty(val& node, const char* property, const std::string& value) {
  // A property no one has set yet may be undefined rather than empty text.
  const val current = node[property];
  if (!current.isString() || current.as<std::string>() != value) node.set(property, value);
}

void SetText(val& node, const std::string& text) {
  SetProperty(node, "textContent", text);
}

// An empty value stands for absence, so this cannot leave an attribute present but empty.
void SetOrRemove(val& node, const char* attribute, std::string_view value) {
  const val current = node.call<val>("getAttribute", std::string(attribute));
  const bool present = !current.isNull() && !current.isUndefined();
  if (value.empty()) {
    if (present) node.call<void>("removeAttribute", std::string(attribute));
  } else if (!present || current.as<std::string>() != value) {
    node.call<void>("setAttribute", std::string(attribute), std::string(value));
  }
}

// Past the last child the lookup gives undefined, which equals no node, so the answer is false.
bool IsChildAt(val& node, std::size_t index, const val& child) {
  return node["children"][index].strictlyEquals(child);
}

// A node already among the children is moved, not copied: C placed at 0 in A, B, C gives C, A, B.
void PlaceAt(val& node, std::size_t index, val& child) {
  if (IsChildAt(node, index, child)) return;
  node.call<void>("insertBefore", child, node["children"][index]);  // undefined: at the end
}

val CreateNode(const char* tag, const char* className) {
  val node = val::global("document").call<val>("createElement", std::string(tag));
  node.set("className", std::string(className));
  return node;
}

void MapPlacement(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "align-self", AlignSelf(element.Get(ui::View::HorizontalPlacement)));
}

void OnButtonEvent(ui::VisualElement& element, std::string_view type, void (*click)(ui::Element&)) {
  if (type == "click") {
    click(element);
  } else {
    FollowPointer(element, type);
  }
}

// `none` is the caller's text for an element that requests no size: "auto" for a height, "0px" for
// a minimum.
std::string SizeCss(const ui::Element& element, const ui::BindableProperty& property,
                    std::string_view none) {
  const auto request = ui::SizeRequest(element.Get<double>(property));
  return request ? Px(*request) : std::string(none);
}

void MapSize(ui::Element& element, val& node, DomHost& host) {
  MapMinimumSize(element, node, host);
  SetStyle(node, "height", SizeCss(element, ui::VisualElement::Height, "auto"));
}

// This only informs assistive technology; the browser still delivers events to the node, unlike a
// form control on which MapDisabled has set the disabled property.
void MapEnabled(ui::Element& element, val& node, DomHost&) {
  SetOrRemove(node, "aria-disabled", element.Get(ui::VisualElement::IsEnabled) ? "" : "true");
}

void MapDisabled(ui::Element& element, val& node, DomHost&) {
  node.set("disabled", !element.Get(ui::VisualElement::IsEnabled));
}

void MapMinimumSize(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "min-width", SizeCss(element, ui::VisualElement::MinimumWidth, "0px"));
  SetStyle(node, "min-height", SizeCss(element, ui::VisualElement::MinimumHeight, "0px"));
}

// True means that a pointer entered or left a visual element and the element was told. Any other
// type or element is left untouched, so callers can pass on events they do not handle themselves.
bool FollowPointer(ui::Element& element, std::string_view type) {
  auto* visual = dynamic_cast<ui::VisualElement*>(&element);
  if (visual == nullptr || (type != "pointerenter" && type != "pointerleave")) return false;
  visual->SetPointerOver(type == "pointerenter");
  return true;
}

void MapAccessibleTexts(ui::Element& element, val& node, DomHost&) {
  const ui::AccessibleTexts texts = ui::AccessibleTextsOf(element);
  // With no name to give, a label the node already has stays as it is.
  if (texts.name) {
    // A picture's name is its alternative text; anything else names itself by what it shows.
    SetOrRemove(node, node["tagName"].as<std::string>() == "IMG" ? "alt" : "aria-label",
                *texts.name);
  }
  // The tooltip's text is already the description when nothing else is.
  SetOrRemove(node, "aria-description",
              texts.description != texts.hint ? texts.description : std::string_view());
  SetOrRemove(node, "title", texts.hint);
}

}  // namespace qh::web
