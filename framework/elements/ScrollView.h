#pragma once

#include "framework/elements/View.h"

namespace ui {

// Scrolls one content view.
class ScrollView : public View {
  UI_OBJECT(ScrollView, View)

 public:
  std::shared_ptr<View> GetContent() const { return ChildAs<View>(0); }
  // Replaces the content; the old one is released.
  void SetContent(std::shared_ptr<View> content) { SetSoleChild(std::move(content)); }
};

}  // namespace ui
