#pragma once

#include <memory>

#include "framework/core/Color.h"
#include "framework/elements/Page.h"
#include "framework/elements/ShellItem.h"

namespace ui {

enum class MenuMode : std::int32_t { Disabled = 0, Overlay = 1, Docked = 2 };
UI_ENUM(MenuMode);

class Shell;

// The live items of a shell, handed out as the value of Shell::Items: adding an item makes it
// the shell's child. It may outlive its shell; then it is empty and adding is refused.
class ShellItemCollection final : public Object {
  UI_OBJECT(ShellItemCollection, Object)

 public:
  explicit ShellItemCollection(Shell* owner) : owner_(owner) {}
  // Throws PropertyError when the shell is gone or the item has another parent.
  void Add(std::shared_ptr<ShellItem> item);
  std::size_t Count() const;
  std::shared_ptr<ShellItem> operator[](std::size_t i) const;

 private:
  friend class Shell;
  Shell* owner_;  // cleared by the shell's destructor
};

// The navigation shell: a window's chrome (navigation bar, tab bar) around its items' pages.
class Shell : public Page {
  UI_OBJECT(Shell, Page)

 public:
  static const Property<Shell, ui::MenuMode> MenuMode;
  static const Property<Shell, ShellItemCollection> Items;
  static const Property<Shell, Color> ChromeBackgroundColor;
  static const Property<Shell, Color> ChromeForegroundColor;
  static const Property<Shell, Color> TitleColor;
  static const Property<Shell, Color> DisabledColor;
  static const Property<Shell, Color> UnselectedColor;
  static const Property<Shell, bool> NavBarHasShadow;
  static const Property<Shell, Color> TabBarBackgroundColor;
  static const Property<Shell, Color> TabBarForegroundColor;
  static const Property<Shell, Color> TabBarTitleColor;
  static const Property<Shell, Color> TabBarUnselectedColor;

  Shell();
  ~Shell() override;

  ShellItemCollection& GetItems() const { return *items_; }
  // The content the shell shows: that of its first item, or null.
  std::shared_ptr<ShellContent> CurrentContent() const;
  // Shows the current content, creating its page on first use.
  std::shared_ptr<Page> ShowCurrentPage();

 private:
  friend class ShellItemCollection;
  std::shared_ptr<ShellItemCollection> items_;
};

}  // namespace ui
