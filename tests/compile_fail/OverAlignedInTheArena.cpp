// Must not compile: an object aligned past what the arena's blocks are aligned to.
#include "framework/styling/ObjectArena.h"

namespace {
struct alignas(64) Wide {
  char bytes[64];
};
}  // namespace

bool Make() {
  const ui::ObjectArena arena(1024);
  return arena.Make<Wide>() != nullptr;
}
