/*
 * Keeps a shell's items as its child elements and shows the content of the first.
 * ShellItemCollection stores no items itself: it forwards to the owning shell through a raw
 * pointer, which the shell's destructor clears because others may still share the collection.
 * Showing a page goes from the first item to its content, which supplies the page.
 */
#include "framework/elements/Shell.h"

#include "framework/core/Errors.h"

namespace ui {

const Property<Shell, MenuMode> Shell::MenuMode{"MenuMode", ui::MenuMode::Overlay};
const Property<Shell, ShellItemCollection> Shell::Items{"Items"};
const Property<Shell, Color> Shell::ChromeBackgroundColor{"ChromeBackgroundColor"};
const Property<Shell, Color> Shell::ChromeForegroundColor{"ChromeForegroundColor"};
const Property<Shell, Color> Shell::TitleColor{"TitleColor"};
const Property<Shell, Color> Shell::DisabledColor{"DisabledColor"};
const Property<Shell, Color> Shell::UnselectedColor{"UnselectedColor"};
const Property<Shell, bool> Shell::NavBarHasShadow{"NavBarHasShadow", true};
const Property<Shell, Color> Shell::TabBarBackgroundColor{"TabBarBackgroundColor"};
const Property<Shell, Color> Shell::TabBarForegroundColor{"TabBarForegroundColor"};
const Property<Shell, Color> Shell::TabBarTitleColor{"TabBarTitleColor"};
const Property<Shell, Color> Shell::TabBarUnselectedColor{"TabBarUnselectedColor"};

void ShellItemCollection::Add(std::shared_ptr<ShellItem> item) {
  if (owner_ == nullptr) throw PropertyError("the shell these items belonged to is gone");
  owner_->AppendChild(std::move(item));
}

std::size_t ShellItemCollection::Count() const {
  return owner_ != nullptr ? owner_->ChildCount() : 0;
}

std::shared_ptr<ShellItem> ShellItemCollection::operator[](std::size_t i) const {
  // Once the shell is gone, every index gives null.
  return owner_ != nullptr ? owner_->ChildAs<ShellItem>(i) : nullptr;
}

Shell::Shell() : items_(std::make_shared<ShellItemCollection>(this)) {
  // Publishes the same collection that GetItems returns, so items added through either reach this
  // shell.
  SetValue(Items, items_);
}

Shell::~Shell() {
  items_->owner_ = nullptr;
}

std::shared_ptr<ShellContent> Shell::CurrentContent() const {
  // The empty shell is ruled out first because the item is dereferenced at once.
  return ChildCount() > 0 ? ChildAs<ShellItem>(0)->Content() : nullptr;
}

std::shared_ptr<Page> Shell::ShowCurrentPage() {
  auto content = CurrentContent();
  return content ? content->GetOrCreatePage() : nullptr;
}

}  // namespace ui
