#pragma once

#include "framework/elements/VisualElement.h"

namespace ui {

// Base of every page.
class Page : public VisualElement {
  UI_OBJECT(Page, VisualElement)

 public:
  static const BindableProperty Title;
  static const BindableProperty Padding;
};

// A page with one content view.
class ContentPage : public Page {
  UI_OBJECT(ContentPage, Page)

 public:
  static const BindableProperty Content;

  std::shared_ptr<View> GetContent() const { return GetValue(Content).As<View>(); }
  void SetContent(std::shared_ptr<View> content) { SetValue(Content, std::move(content)); }

  std::size_t ChildCount() const override { return content_ ? 1 : 0; }
  Element* ChildAt(std::size_t) const override { return content_.get(); }

 protected:
  void OnPropertyChanged(const BindableProperty& property) override;

 private:
  std::shared_ptr<View> content_;  // mirrors Content, to release the old one on change
};

// A stack of pages with a navigation bar.
class NavigationPage : public Page {
  UI_OBJECT(NavigationPage, Page)

 public:
  static const BindableProperty BarBackgroundColor;
  static const BindableProperty BarTextColor;
  static const BindableProperty IconColor;
};

// Pages behind a tab bar.
class TabbedPage : public Page {
  UI_OBJECT(TabbedPage, Page)

 public:
  static const BindableProperty BarBackgroundColor;
  static const BindableProperty BarTextColor;
  static const BindableProperty UnselectedTabColor;
  static const BindableProperty SelectedTabColor;
};

}  // namespace ui
