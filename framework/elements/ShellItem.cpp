/*
 * Wraps a content in a new item by making it the item's sole child.
 */
#include "framework/elements/ShellItem.h"

namespace ui {

std::shared_ptr<ShellItem> ShellItem::FromContent(std::shared_ptr<ShellContent> content) {
  auto item = std::make_shared<ShellItem>();
  item->SetSoleChild(std::move(content));
  return item;
}

}  // namespace ui
