/*
 * Builds and draws the outlined box that handlers share. Create must come first, as Show and
 * SetContent find the stroke's part as child 0; the content follows as child 1. Show may run again
 * at will, since it rewrites every style it is responsible for.
 */
#include "platform/web/views/handlers/OutlinedBox.h"

#include <algorithm>
#include <cmath>

#include "platform/web/views/Css.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {

using emscripten::val;

val OutlinedBox::Create(const ui::BindableProperty& strokePart, const char* tag,
                        const char* className) {
  val node = CreateNode(tag, className);
  val part = CreateNode("span", "outlined-stroke");  // a span: it may stand in a button
  part.call<void>("setAttribute", std::string("data-part"), std::string(strokePart.Name()));
  part.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
  node.call<void>("appendChild", part);
  return node;
}

void OutlinedBox::Show(val& node) const {
  SetStyle(node, "background-color", fill);
  SetStyle(node, "border", Px(thickness) + " solid " + stroke);
  SetStyle(node, "border-radius", Px(radius));
  SetStyle(node, "padding", padding);
  val part = node["children"][0];
  SetStyle(part, "background-color", stroke);
  SetStyle(part, "height", Px(thickness));
  // An absolute top counts from inside the border, so a stroke of 1 needs -1 to lie on it.
  SetStyle(part, "top", Px(-thickness));
  SetStyle(part, "display", thickness > 0 ? "block" : "none");
  // Written out even without a shadow, to clear what an earlier Show left.
  if (shadow.empty()) {
    SetStyle(node, "box-shadow", "none");
    SetStyle(node, "margin", "0");
    return;
  }
  SetStyle(node, "box-shadow",
           Px(shadowX) + " " + Px(shadowY) + " " + Px(shadowRadius) + " " + shadow);
  // The room a shadow needs on one side, never negative. Radius 8 with a vertical offset of 2
  // gives 6 above and 10 below; radius 4 with offset 6 gives 0 and 10.
  const auto reach = [this](double offset) {
    return Px(std::ceil(std::max(0.0, shadowRadius + offset)));
  };
  SetStyle(node, "margin",
           reach(-shadowY) + " " + reach(shadowX) + " " + reach(shadowY) + " " + reach(-shadowX));
}

void OutlinedBox::SetContent(val& node, val& content) {
  val part = node["children"][0];
  // The part is passed again, because replaceChildren removes whatever it is not given.
  if (!IsChildAt(node, 1, content)) node.call<void>("replaceChildren", part, content);
}

std::string_view OutlinedBox::Css() {
  // The piece is 8px wide, so starting 4px before the middle centres it; pointer-events: none lets
  // clicks through to the box.
  return R"css(
.outlined { box-sizing: border-box; position: relative; display: flex; flex-direction: column; }
.outlined-stroke {
  position: absolute; left: calc(50% - 4px); width: 8px; pointer-events: none;
}
)css";
}

}  // namespace qh::web
