#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/elements/Page.h"

namespace ui {

enum class MenuMode : std::int32_t { Disabled = 0, Overlay = 1, Docked = 2 };
UI_ENUM(MenuMode);

// Makes pages of one type on demand.
class PageTemplate final : public Object {
  UI_OBJECT(PageTemplate, Object)

 public:
  // Throws PropertyError unless `pageType` is a page type the framework can create.
  explicit PageTemplate(const TypeInfo& pageType);
  const TypeInfo& PageType() const { return *pageType_; }
  std::shared_ptr<Page> CreatePage() const;

 private:
  const TypeInfo* pageType_;
};

// One destination of a shell: a title and the template of its page. The page is created the
// first time the shell shows the content, not before.
class ShellContent : public Element {
  UI_OBJECT(ShellContent, Element)

 public:
  static const BindableProperty Title;
  static const BindableProperty Template;

  const std::string& Route() const { return route_; }
  void SetRoute(std::string_view route) { route_.assign(route); }

  // The page, created from the template on first use; null without a template.
  const std::shared_ptr<Page>& GetOrCreatePage();
  const std::shared_ptr<Page>& RealizedPage() const { return page_; }

  std::size_t ChildCount() const override { return page_ ? 1 : 0; }
  Element* ChildAt(std::size_t) const override { return page_.get(); }

 private:
  std::string route_;
  std::shared_ptr<Page> page_;
};

// A group of contents shown by a shell; here, the item made from one content.
class ShellItem : public Element {
  UI_OBJECT(ShellItem, Element)

 public:
  // The conversion of a content into an item that shows it.
  static std::shared_ptr<ShellItem> FromContent(std::shared_ptr<ShellContent> content);
  const std::shared_ptr<ShellContent>& Content() const { return content_; }

  std::size_t ChildCount() const override { return content_ ? 1 : 0; }
  Element* ChildAt(std::size_t) const override { return content_.get(); }

 private:
  std::shared_ptr<ShellContent> content_;
};

class Shell;

// The live items of a shell; adding an item makes it the shell's child.
class ShellItemCollection final : public Object {
  UI_OBJECT(ShellItemCollection, Object)

 public:
  explicit ShellItemCollection(Shell& owner) : owner_(owner) {}
  void Add(std::shared_ptr<ShellItem> item);
  std::size_t Count() const { return items_.size(); }
  const std::shared_ptr<ShellItem>& operator[](std::size_t i) const { return items_[i]; }

 private:
  Shell& owner_;
  std::vector<std::shared_ptr<ShellItem>> items_;
};

// The navigation shell: a window's chrome (navigation bar, tab bar) around its items' pages.
class Shell : public Page {
  UI_OBJECT(Shell, Page)

 public:
  static const BindableProperty MenuMode;
  static const BindableProperty Items;
  static const BindableProperty ChromeBackgroundColor;
  static const BindableProperty ChromeForegroundColor;
  static const BindableProperty TitleColor;
  static const BindableProperty DisabledColor;
  static const BindableProperty UnselectedColor;
  static const BindableProperty NavBarHasShadow;
  static const BindableProperty TabBarBackgroundColor;
  static const BindableProperty TabBarForegroundColor;
  static const BindableProperty TabBarTitleColor;
  static const BindableProperty TabBarUnselectedColor;

  Shell();

  ShellItemCollection& GetItems() const { return *items_; }
  // The content the shell shows: that of its first item, or null.
  ShellContent* CurrentContent() const;
  // Shows the current content, creating its page on first use.
  std::shared_ptr<Page> ShowCurrentPage();

  std::size_t ChildCount() const override { return items_->Count(); }
  Element* ChildAt(std::size_t i) const override { return (*items_)[i].get(); }

 private:
  friend class ShellItemCollection;
  std::shared_ptr<ShellItemCollection> items_;
};

}  // namespace ui
