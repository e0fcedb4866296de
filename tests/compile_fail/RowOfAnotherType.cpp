// Must not compile: a date picker's style cannot carry a text editor's setter, as it would if a
// row were moved from one style's table to the other's.
#include "framework/elements/DatePicker.h"
#include "framework/elements/TextEditor.h"
#include "framework/styling/StyleSheetBuilder.h"

namespace {
using namespace ui::sheet;

constexpr auto kDatePickerDisabled = SettersOf<ui::DatePicker>({
    {ui::TextEditor::TextColor, Pair("Pewter", "Iron"), ui::At(105, 58)},
});
}  // namespace

const void* Use() {
  return &kDatePickerDisabled;
}
