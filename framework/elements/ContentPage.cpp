#include "framework/elements/ContentPage.h"

namespace ui {

const Property<ContentPage, View> ContentPage::Content{"Content"};

void ContentPage::OnPropertyChanged(const BindableProperty& property) {
  if (&property == &Content) SetSoleChild(GetContent());
  Page::OnPropertyChanged(property);
}

}  // namespace ui
