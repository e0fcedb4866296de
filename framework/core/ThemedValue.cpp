/*
 * Holds one appearance for the whole process, light until set; setting it notifies nobody.
 */
#include "framework/core/ThemedValue.h"

namespace ui {
namespace {
Appearance gAppearance = Appearance::Light;
}

Appearance CurrentAppearance() {
  return gAppearance;
}
void SetCurrentAppearance(Appearance appearance) {
  gAppearance = appearance;
}

}  // namespace ui
