// How the framework's costs grow with the page: pages of 10 to 10,000 labels and buttons,
// headless. Each benchmark reports its time per element (`per_element`) beside the total.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/AllocationCounter.h"
#include "bench/GeneratedPage.h"

namespace qh::bench {
namespace {

// Building the page and showing it: every element created, attached, styled.
void ScaleBuildAndRealise(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  ThemedApp themed;
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    GeneratedPage generated = MakeGeneratedPage(n);
    themed.app.SetMainPage(generated.page);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    state.PauseTiming();
    themed.app.SetMainPage(nullptr);
    generated = {};
    state.ResumeTiming();
  }
  PerElement(state, n);
}
BENCHMARK(ScaleBuildAndRealise)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime();

// One appearance switch: every value that follows the appearance, on every element.
void ScaleAppearanceSwitch(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  ThemedApp themed;
  GeneratedPage generated = MakeGeneratedPage(n);
  themed.app.SetMainPage(generated.page);
  bool dark = false;
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    dark = !dark;
    themed.app.SetAppearance(dark ? ui::Appearance::Dark : ui::Appearance::Light);
  }
  PerElement(state, n);
}
BENCHMARK(ScaleAppearanceSwitch)->RangeMultiplier(10)->Range(10, 10000);

// One property change on one element: the caption of the first button.
void ScalePropertyChange(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  ThemedApp themed;
  GeneratedPage generated = MakeGeneratedPage(n);
  themed.app.SetMainPage(generated.page);
  const std::string captions[] = {"Pressed 1 time", "Pressed 2 times"};
  std::size_t i = 0;
  AllocationsPerIteration allocations(state);
  for (auto _ : state) generated.firstButton->SetText(captions[++i % 2]);
}
BENCHMARK(ScalePropertyChange)->RangeMultiplier(10)->Range(10, 10000);

}  // namespace
}  // namespace qh::bench
