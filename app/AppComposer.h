#pragma once

#include <memory>

#include "framework/hosting/AppBuilder.h"

namespace qh {

// Composes the framework application: the application type and the bundled fonts.
class AppComposer {
 public:
  static std::shared_ptr<ui::FrameworkApp> ComposeApplication();

  // Registers the two bundled fonts, the primary one first.
  static void RegisterFonts(ui::FontCollection& fonts);
  // The function object handed to the builder: made on the first composition, then reused.
  static const std::shared_ptr<const ui::FontConfigurator>& RegisterFontsCallback();
};

}  // namespace qh
