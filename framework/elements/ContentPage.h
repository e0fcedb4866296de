#pragma once

#include "framework/elements/Page.h"
#include "framework/elements/View.h"

namespace ui {

// A page with one content view.
class ContentPage : public Page {
  UI_OBJECT(ContentPage, Page)

 public:
  static const Property<ContentPage, View> Content;

  std::shared_ptr<View> GetContent() const { return Get(Content); }
  void SetContent(std::shared_ptr<View> content) { SetValue(Content, std::move(content)); }

 protected:
  // A content that has another parent is refused before it is stored.
  void CheckTakes(const BindableProperty& property, const Value& value) const override;
  // The content is also the page's child, so that it joins the tree.
  void OnPropertyChanged(const BindableProperty& property) override;
};

}  // namespace ui
