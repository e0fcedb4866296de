/*
 * Picks the name, description and hint for an element by the naming rule of its nearest hosted
 * type.
 */
#include "framework/hosting/HostedTypes.h"

namespace ui {

AccessibleTexts AccessibleTextsOf(const Element& element) {
  const std::string& description = element.Get(Accessibility::Description);
  const std::string& hint = element.Get(Accessibility::Hint);
  AccessibleName rule = AccessibleName::OwnText;
  for (const TypeInfo* t = &element.Type(); t != nullptr; t = t->base) {
    if (const HostedType* hosted = FindHostedType(*t)) {
      rule = hosted->name;
      break;
    }
  }
  if (rule == AccessibleName::Description) return {description, hint, hint};
  // With an empty description and the hint "Opens the menu", that hint serves as the description
  // too.
  return {std::nullopt,
          description.empty() ? std::string_view(hint) : std::string_view(description), hint};
}

}  // namespace ui
