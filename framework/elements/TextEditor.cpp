/*
 * Defines the editor's bindable properties; only the font size names a default, 14, and the others
 * are left without one.
 */
#include "framework/elements/TextEditor.h"

namespace ui {

const Property<TextEditor, ui::Color> TextEditor::TextColor{"TextColor"};
const Property<TextEditor, std::string> TextEditor::FontFamily{"FontFamily"};
const Property<TextEditor, double> TextEditor::FontSize{"FontSize", 14.0};
const Property<TextEditor, ui::Color> TextEditor::PlaceholderColor{"PlaceholderColor"};

}  // namespace ui
