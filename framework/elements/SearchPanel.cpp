/*
 * Defines the panel's text, placeholder and background colours and its font; the font size alone
 * names a default, 14.
 */
#include "framework/elements/SearchPanel.h"

namespace ui {

const Property<SearchPanel, ui::Color> SearchPanel::TextColor{"TextColor"};
const Property<SearchPanel, ui::Color> SearchPanel::PlaceholderColor{"PlaceholderColor"};
const Property<SearchPanel, ui::Color> SearchPanel::BackgroundColor{"BackgroundColor"};
const Property<SearchPanel, std::string> SearchPanel::FontFamily{"FontFamily"};
const Property<SearchPanel, double> SearchPanel::FontSize{"FontSize", 14.0};

}  // namespace ui
