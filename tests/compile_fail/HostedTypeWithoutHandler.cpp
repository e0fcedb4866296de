// Must not compile: a platform's handler table that shows every hosted type but the button.
#include "HandlerRows.h"

using fixture::Handler;
using fixture::Shows;

std::size_t Rows() {
  return ui::HandlerRowsOf<Handler, Shows<&ui::Shell::kType>, Shows<&ui::ContentPage::kType>,
                           Shows<&ui::ScrollView::kType>, Shows<&ui::VerticalStack::kType>,
                           Shows<&ui::Image::kType>, Shows<&ui::Label::kType>>()
      .size();
}
