// Must not compile: a label's style whose second reference stands before its first, as when a
// row is moved without its position.
#include "framework/elements/Label.h"
#include "framework/styling/StyleSheetBuilder.h"

namespace {
using namespace ui::sheet;

constexpr auto kLabel = SettersOf<ui::Label>({
    {ui::Label::TextColor, Pair("Pewter", "Iron"), ui::At(40, 20)},
    {ui::VisualElement::BackgroundColor, Pair("Snow", "Soot"), ui::At(39, 20)},
});
constexpr StyleRow kStyles[] = {Implicit(kLabel)};
static_assert(PositionsAscend(kStyles), "references stand in declaration order");
}  // namespace

const void* Use() {
  return &kStyles;
}
