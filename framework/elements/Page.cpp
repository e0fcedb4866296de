/*
 * Defines the page's title, padding and default button; only Padding names a default.
 */
#include "framework/elements/Page.h"

namespace ui {

const Property<Page, std::string> Page::Title{"Title"};
const Property<Page, Thickness> Page::Padding{"Padding", Thickness()};
const Property<Page, Button> Page::DefaultAction{"DefaultAction"};

}  // namespace ui
