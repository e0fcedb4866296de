/*
 * Searches a group's states in list order for an exact name.
 */
#include "framework/styling/VisualStates.h"

namespace ui {

const VisualState* VisualStateGroup::FindState(std::string_view name) const {
  for (const auto& state : states_) {
    // The first of duplicate names wins; the pointer is non-owning.
    if (state->Name() == name) return state.get();
  }
  return nullptr;
}

}  // namespace ui
