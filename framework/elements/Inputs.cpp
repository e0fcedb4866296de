/*
 * Registers the text and colour properties of the text, search, date, time and choice inputs. The
 * classes share no common text base: each owns separate property objects, even where the names are
 * equal, so a default changed for one control leaves the others as they were. Colours are declared
 * without a default, font families with a std::string, and font sizes with 14.0.
 */
#include "framework/elements/Inputs.h"

namespace ui {

// kType here is TextEditor::kType, since the initializer is looked up in the scope of the class
// that owns the member.
const BindableProperty TextEditor::TextColor{"TextColor", kType, PropertyKind::Color};
const BindableProperty TextEditor::FontFamily{"FontFamily", kType, PropertyKind::Text,
                                              std::string()};
// The default is written as a double to agree with PropertyKind::Double; an integer literal would
// have another type.
const BindableProperty TextEditor::FontSize{"FontSize", kType, PropertyKind::Double, 14.0};
const BindableProperty TextEditor::PlaceholderColor{"PlaceholderColor", kType, PropertyKind::Color};

// A separate object from TextEditor::TextColor despite the same name, so code that compares
// property addresses tells the two apart.
const BindableProperty TextField::TextColor{"TextColor", kType, PropertyKind::Color};
const BindableProperty TextField::FontFamily{"FontFamily", kType, PropertyKind::Text,
                                             std::string()};
const BindableProperty TextField::FontSize{"FontSize", kType, PropertyKind::Double, 14.0};
const BindableProperty TextField::PlaceholderColor{"PlaceholderColor", kType, PropertyKind::Color};

const BindableProperty SearchBar::TextColor{"TextColor", kType, PropertyKind::Color};
const BindableProperty SearchBar::PlaceholderColor{"PlaceholderColor", kType, PropertyKind::Color};
const BindableProperty SearchBar::CancelButtonColor{"CancelButtonColor", kType,
                                                    PropertyKind::Color};
const BindableProperty SearchBar::FontFamily{"FontFamily", kType, PropertyKind::Text,
                                             std::string()};
const BindableProperty SearchBar::FontSize{"FontSize", kType, PropertyKind::Double, 14.0};

const BindableProperty SearchPanel::TextColor{"TextColor", kType, PropertyKind::Color};
const BindableProperty SearchPanel::PlaceholderColor{"PlaceholderColor", kType,
                                                     PropertyKind::Color};
// Declared by this class because SearchPanel derives from Element, not View.
const BindableProperty SearchPanel::BackgroundColor{"BackgroundColor", kType, PropertyKind::Color};
const BindableProperty SearchPanel::FontFamily{"FontFamily", kType, PropertyKind::Text,
                                               std::string()};
const BindableProperty SearchPanel::FontSize{"FontSize", kType, PropertyKind::Double, 14.0};

const BindableProperty DatePicker::TextColor{"TextColor", kType, PropertyKind::Color};
const BindableProperty DatePicker::FontFamily{"FontFamily", kType, PropertyKind::Text,
                                              std::string()};
const BindableProperty DatePicker::FontSize{"FontSize", kType, PropertyKind::Double, 14.0};

const BindableProperty TimePicker::TextColor{"TextColor", kType, PropertyKind::Color};
const BindableProperty TimePicker::FontFamily{"FontFamily", kType, PropertyKind::Text,
                                              std::string()};
const BindableProperty TimePicker::FontSize{"FontSize", kType, PropertyKind::Double, 14.0};

const BindableProperty Picker::TextColor{"TextColor", kType, PropertyKind::Color};
const BindableProperty Picker::TitleColor{"TitleColor", kType, PropertyKind::Color};
const BindableProperty Picker::FontFamily{"FontFamily", kType, PropertyKind::Text, std::string()};
// The same 14.0 is repeated for every input above, so a change of the common size has to be made
// in each.
const BindableProperty Picker::FontSize{"FontSize", kType, PropertyKind::Double, 14.0};

}  // namespace ui
