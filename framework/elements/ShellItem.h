#pragma once

#include <memory>

#include "framework/elements/ShellContent.h"

namespace ui {

// A group of contents shown by a shell; here, the item made from one content.
class ShellItem : public Element {
  UI_OBJECT(ShellItem, Element)

 public:
  // The conversion of a content into an item that shows it.
  static std::shared_ptr<ShellItem> FromContent(std::shared_ptr<ShellContent> content);
  std::shared_ptr<ShellContent> Content() const { return ChildAs<ShellContent>(0); }
};

}  // namespace ui
