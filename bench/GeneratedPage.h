#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "framework/elements/Button.h"
#include "framework/elements/ContentPage.h"
#include "framework/elements/VerticalStack.h"
#include "framework/hosting/Application.h"

namespace qh::bench {

// An application whose resources hold the real theme (the palette, then the style sheet), as
// the application object builds them.
struct ThemedApp {
  ui::Application app;
  ThemedApp();
};

// A page of `count` views for measuring how costs grow: labels and buttons in turn, in a
// scrolling stack, dressed by the theme's implicit styles once the page is shown.
struct GeneratedPage {
  std::shared_ptr<ui::ContentPage> page;
  std::shared_ptr<ui::VerticalStack> stack;
  std::shared_ptr<ui::Button> firstButton;
};
GeneratedPage MakeGeneratedPage(std::size_t count);

// Reports the benchmark's time per element, as the counter `per_element`.
inline void PerElement(benchmark::State& state, std::size_t elements) {
  state.counters["per_element"] = benchmark::Counter(
      static_cast<double>(elements),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace qh::bench
