#include "tests/app/EventDriver.h"

namespace qh::testing {
namespace {

// At least a million events per run, from the bottom of the count and across its top.
TEST(RandomizedEventsLong, MillionEvents) {
  Drive(SeedFromEnvironment(42), 1'000'000, 0);
  Drive(SeedFromEnvironment(43), 1'000'000, INT32_MAX - 1000);
}

}  // namespace
}  // namespace qh::testing
