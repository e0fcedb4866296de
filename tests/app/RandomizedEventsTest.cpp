/*
 * Runs the event driver from zero and from just below the 32-bit limit; QH_SEED replaces each
 * listed seed.
 */
#include "tests/app/EventDriver.h"

namespace qh::testing {
namespace {

TEST(RandomizedEvents, ShortSeededRuns) {
  for (std::uint64_t seed : {1u, 2u, 3u, 20261216u}) Drive(SeedFromEnvironment(seed), 3000, 0);
}

TEST(RandomizedEvents, ShortRunAcrossTheTopOfTheCount) {
  Drive(SeedFromEnvironment(7), 3000, INT32_MAX - 300);
}

}  // namespace
}  // namespace qh::testing
