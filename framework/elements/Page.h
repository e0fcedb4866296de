#pragma once

#include "framework/elements/Button.h"
#include "framework/elements/VisualElement.h"

namespace ui {

// Base of every page.
class Page : public VisualElement {
  UI_OBJECT(Page, VisualElement)

 public:
  static const Property<Page, std::string> Title;
  static const Property<Page, Thickness> Padding;
  // The button a tap on the page as a whole stands for, one of the page's own: what a host taps
  // when it is asked to tap the page (the desktop program's --taps), and what the web page keeps
  // the taps made before its module is ready for. A host taps it only while the page shows it.
  // None by default: such a page has nothing to tap.
  static const Property<Page, Button> DefaultAction;

  std::shared_ptr<Button> GetDefaultAction() const { return Get(DefaultAction); }
  void SetDefaultAction(std::shared_ptr<Button> button) {
    SetValue(DefaultAction, std::move(button));
  }
};

}  // namespace ui
