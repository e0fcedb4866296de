/*
 * Defines the bar's bindable properties: the colours and the font family name no default, while
 * the font size starts at 14.
 */
#include "framework/elements/SearchBar.h"

namespace ui {

const Property<SearchBar, ui::Color> SearchBar::TextColor{"TextColor"};
const Property<SearchBar, ui::Color> SearchBar::PlaceholderColor{"PlaceholderColor"};
const Property<SearchBar, ui::Color> SearchBar::CancelButtonColor{"CancelButtonColor"};
const Property<SearchBar, std::string> SearchBar::FontFamily{"FontFamily"};
const Property<SearchBar, double> SearchBar::FontSize{"FontSize", 14.0};

}  // namespace ui
