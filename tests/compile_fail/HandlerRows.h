#pragma once

#include "framework/hosting/HostedTypes.h"

// A platform's handler table in miniature: a handler per shown type, for the checks on which
// types a table shows.
namespace fixture {

struct Handler {};
template <const ui::TypeInfo* kType>
struct Shows : Handler {
  static constexpr const ui::TypeInfo* kShows = kType;
};

}  // namespace fixture
