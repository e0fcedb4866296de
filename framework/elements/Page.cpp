#include "framework/elements/Page.h"

namespace ui {

const BindableProperty Page::Title{"Title", kType, PropertyKind::Text, std::string()};
const BindableProperty Page::Padding{"Padding", kType, PropertyKind::Thickness, Thickness()};
const BindableProperty ContentPage::Content =
    BindableProperty::ObjectOf("Content", kType, View::kType);

const BindableProperty NavigationPage::BarBackgroundColor{"BarBackgroundColor", kType,
                                                          PropertyKind::Color};
const BindableProperty NavigationPage::BarTextColor{"BarTextColor", kType, PropertyKind::Color};
const BindableProperty NavigationPage::IconColor{"IconColor", kType, PropertyKind::Color};

const BindableProperty TabbedPage::BarBackgroundColor{"BarBackgroundColor", kType,
                                                      PropertyKind::Color};
const BindableProperty TabbedPage::BarTextColor{"BarTextColor", kType, PropertyKind::Color};
const BindableProperty TabbedPage::UnselectedTabColor{"UnselectedTabColor", kType,
                                                      PropertyKind::Color};
const BindableProperty TabbedPage::SelectedTabColor{"SelectedTabColor", kType, PropertyKind::Color};

void ContentPage::OnPropertyChanged(const BindableProperty& property) {
  if (&property == &Content) {
    ReplaceChild(content_, GetContent());
  }
  Page::OnPropertyChanged(property);
}

}  // namespace ui
