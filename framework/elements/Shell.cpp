#include "framework/elements/Shell.h"

#include "framework/core/Errors.h"

namespace ui {

const BindableProperty ShellContent::Title{"Title", kType, PropertyKind::Text, std::string()};
const BindableProperty ShellContent::Template =
    BindableProperty::ObjectOf("Template", kType, PageTemplate::kType);

const BindableProperty Shell::MenuMode =
    BindableProperty::Enum("MenuMode", kType, EnumTraits<ui::MenuMode>::kInfo, 1);
const BindableProperty Shell::Items =
    BindableProperty::ObjectOf("Items", kType, ShellItemCollection::kType);
const BindableProperty Shell::ChromeBackgroundColor{"ChromeBackgroundColor", kType,
                                                    PropertyKind::Color};
const BindableProperty Shell::ChromeForegroundColor{"ChromeForegroundColor", kType,
                                                    PropertyKind::Color};
const BindableProperty Shell::TitleColor{"TitleColor", kType, PropertyKind::Color};
const BindableProperty Shell::DisabledColor{"DisabledColor", kType, PropertyKind::Color};
const BindableProperty Shell::UnselectedColor{"UnselectedColor", kType, PropertyKind::Color};
const BindableProperty Shell::NavBarHasShadow{"NavBarHasShadow", kType, PropertyKind::Bool, true};
const BindableProperty Shell::TabBarBackgroundColor{"TabBarBackgroundColor", kType,
                                                    PropertyKind::Color};
const BindableProperty Shell::TabBarForegroundColor{"TabBarForegroundColor", kType,
                                                    PropertyKind::Color};
const BindableProperty Shell::TabBarTitleColor{"TabBarTitleColor", kType, PropertyKind::Color};
const BindableProperty Shell::TabBarUnselectedColor{"TabBarUnselectedColor", kType,
                                                    PropertyKind::Color};

PageTemplate::PageTemplate(const TypeInfo& pageType) : pageType_(&pageType) {
  if (!pageType.IsA(Page::kType) || pageType.create == nullptr) {
    throw PropertyError(std::string(pageType.name) + " is not a page type that can be created");
  }
}

std::shared_ptr<Page> PageTemplate::CreatePage() const {
  return std::static_pointer_cast<Page>(pageType_->create());
}

const std::shared_ptr<Page>& ShellContent::GetOrCreatePage() {
  if (!page_) {
    if (auto pageTemplate = GetValue(Template).As<PageTemplate>()) {
      page_ = pageTemplate->CreatePage();
      Adopt(*page_);
    }
  }
  return page_;
}

std::shared_ptr<ShellItem> ShellItem::FromContent(std::shared_ptr<ShellContent> content) {
  auto item = std::make_shared<ShellItem>();
  item->content_ = std::move(content);
  item->Adopt(*item->content_);
  return item;
}

void ShellItemCollection::Add(std::shared_ptr<ShellItem> item) {
  owner_.Adopt(*item);
  items_.push_back(std::move(item));
}

Shell::Shell() : items_(std::make_shared<ShellItemCollection>(*this)) {
  SetValue(Items, items_);
}

ShellContent* Shell::CurrentContent() const {
  return items_->Count() > 0 ? (*items_)[0]->Content().get() : nullptr;
}

std::shared_ptr<Page> Shell::ShowCurrentPage() {
  ShellContent* content = CurrentContent();
  return content != nullptr ? content->GetOrCreatePage() : nullptr;
}

}  // namespace ui
