#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/ObjectList.h"

namespace ui {

// A table from names to the objects declared under them.
class NameScope final : public Object {
  UI_OBJECT(NameScope, Object)

 public:
  NameScope() = default;
  // The table's storage from `memory`, for scopes made together with what they name.
  explicit NameScope(ListMemory* memory) : names_(Names::allocator_type(memory)) {}

  // Throws ResourceError when the name is empty or already registered.
  void RegisterName(std::string_view name, ObjectPtr object);
  void Reserve(std::size_t names) { names_.reserve(names); }
  Object* FindByName(std::string_view name) const;
  std::size_t Count() const { return names_.size(); }

 private:
  using Names = std::vector<std::pair<std::string, ObjectPtr>,
                            ListAllocator<std::pair<std::string, ObjectPtr>>>;
  Names names_;
};

}  // namespace ui
