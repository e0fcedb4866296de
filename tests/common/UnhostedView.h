#pragma once

#include "framework/elements/View.h"

namespace fixture {

// A view that no host shows: what the tests of refusal add, so that they hold whichever of the
// framework's types the hosts show.
class UnhostedView final : public ui::View {
  UI_OBJECT(UnhostedView, View)
};

}  // namespace fixture
