// Must not compile: a platform's handler table with a handler for a type no host shows.
#include "HandlerRows.h"
#include "framework/elements/Switch.h"

using fixture::Handler;
using fixture::Shows;

std::size_t Rows() {
  return ui::HandlerRowsOf<Handler, Shows<&ui::Shell::kType>, Shows<&ui::ContentPage::kType>,
                           Shows<&ui::ScrollView::kType>, Shows<&ui::VerticalStack::kType>,
                           Shows<&ui::Image::kType>, Shows<&ui::Label::kType>,
                           Shows<&ui::Button::kType>, Shows<&ui::Switch::kType>>()
      .size();
}
