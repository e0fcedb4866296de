// Must not compile: a platform's handler table that shows every hosted type but the button.
#include "framework/hosting/HostedTypes.h"

namespace {

struct Handler {};
template <const ui::TypeInfo* kType>
struct Shows : Handler {
  static constexpr const ui::TypeInfo* kShows = kType;
};

}  // namespace

std::size_t Rows() {
  return ui::HandlerRowsOf<Handler, Shows<&ui::Shell::kType>, Shows<&ui::ContentPage::kType>,
                           Shows<&ui::ScrollView::kType>, Shows<&ui::VerticalStack::kType>,
                           Shows<&ui::Image::kType>, Shows<&ui::Label::kType>>()
      .size();
}
