/*
 * Stores the content as a property and mirrors it as the page's sole child.
 */
#include "framework/elements/ContentPage.h"

namespace ui {

const Property<ContentPage, View> ContentPage::Content{"Content"};

void ContentPage::CheckTakes(const BindableProperty& property, const Value& value) const {
  if (&property != &Content) return;
  auto view = value.As<View>();
  // The page's own child passes, as CheckAdoptable refuses any view with a parent.
  if (view && view->Parent() != this) CheckAdoptable(*view);
}

void ContentPage::OnPropertyChanged(const BindableProperty& property) {
  if (&property == &Content) SetSoleChild(GetContent());
  Page::OnPropertyChanged(property);
}

}  // namespace ui
