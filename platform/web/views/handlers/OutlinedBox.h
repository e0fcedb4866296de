#pragma once

#include <emscripten/val.h>

#include <string>

#include "framework/core/BindableProperty.h"

namespace qh::web {

// A box drawn from the theme's values around one content: a rounded fill and stroke, and, when
// it has one, a shadow with room of its own (the box's margin), as the desktop draws it. Its
// first child is the part that says where the stroke's colour is drawn: a short piece laid on
// the stroke's top edge, in the same colour.
struct OutlinedBox {
  std::string fill = "transparent", stroke = "transparent";
  double thickness = 0, radius = 0;
  std::string padding = {};
  std::string shadow = {};  // a CSS colour; empty: no shadow
  double shadowRadius = 0, shadowX = 0, shadowY = 0;

  // The node (a `tag` of class `className`), its stroke's part named by `strokePart`.
  static emscripten::val Create(const ui::BindableProperty& strokePart, const char* tag = "div",
                                const char* className = "outlined");
  void Show(emscripten::val& node) const;
  // Puts `content` inside, instead of the one before.
  static void SetContent(emscripten::val& node, emscripten::val& content);
  static std::string_view Css();
};

}  // namespace qh::web
