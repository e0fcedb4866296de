// Must not compile: a platform's handler table with a handler for a type no host shows.
#include "framework/elements/Switch.h"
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
                           Shows<&ui::Image::kType>, Shows<&ui::Label::kType>,
                           Shows<&ui::Button::kType>, Shows<&ui::Switch::kType>>()
      .size();
}
