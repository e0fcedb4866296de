#include <benchmark/benchmark.h>

#include <chrono>

#include "app/AppComposer.h"
#include "bench/AllocationCounter.h"
#include "framework/elements/TreeSearch.h"
#include "framework/hosting/Platform.h"
#include "framework/hosting/Window.h"
#include "pages/WelcomePage.h"
#include "resources/PaletteResources.h"
#include "resources/StyleResources.h"

namespace qh::bench {
namespace {

// Times only what `build` does; what it returns is released outside the timed part.
template <class Build>
void TimeBuildOnly(benchmark::State& state, Build build) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto built = build();
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(built);
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

void Palette(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  TimeBuildOnly(state, [] { return std::make_unique<PaletteResources>(); });
}
BENCHMARK(Palette)->UseManualTime();

// The palette and the style sheet merged into an application's resources.
// Building is timed; tearing down is not (see Teardown).
void WholeTheme(benchmark::State& state) {
  ui::Application app;
  AllocationsPerIteration allocations(state);
  TimeBuildOnly(state, [&] {
    auto resources = std::make_shared<ui::ResourceDictionary>();
    app.SetResources(resources);
    resources->MergedDictionaries().Add(std::make_shared<PaletteResources>());
    resources->MergedDictionaries().Add(std::make_shared<StyleResources>());
    app.SetResources(nullptr);
    return resources;
  });
}
BENCHMARK(WholeTheme)->UseManualTime();

// The composition up to a realised, styled welcome page, as the delegate does at launch.
std::unique_ptr<ui::Window> Realise() {
  auto window =
      std::make_unique<ui::Window>(AppComposer::ComposeApplication()->CreateApplication());
  window->Activate();
  return window;
}

void WholeComposition(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  TimeBuildOnly(state, Realise);
}
BENCHMARK(WholeComposition)->UseManualTime();

// Building and then releasing a whole realised application; less WholeComposition, what
// releasing costs.
void ComposeAndRelease(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(Realise()->VisiblePage());
}
BENCHMARK(ComposeAndRelease);

// A realised application for the benchmarks that act on the page.
struct Realised {
  std::unique_ptr<ui::Window> window = Realise();
  ui::Application& app = window->GetApplication();
  WelcomePage* page = dynamic_cast<WelcomePage*>(window->VisiblePage());
};

// A platform that only hears the screen reader's notices, without keeping them.
class ListeningPlatform final : public ui::Platform {
 public:
  int Run(std::span<const std::string>, const char*,
          std::shared_ptr<ui::ApplicationDelegate>) override {
    return 0;
  }
  void ShowWindow(ui::Window&, const ui::FontCollection&) override {}
  void Announce(std::string_view text) override { heard += text.size(); }
  std::size_t heard = 0;
};

// One tap: the handler, the caption and the notice.
void Tap(benchmark::State& state) {
  Realised realised;
  ListeningPlatform platform;
  ui::Button& button = realised.page->CounterButton();
  AllocationsPerIteration allocations(state);
  for (auto _ : state) button.SendClicked();
  benchmark::DoNotOptimize(platform.heard);
}
BENCHMARK(Tap);

// One appearance switch on the realised page: every pair re-resolved and reported.
void AppearanceSwitch(benchmark::State& state) {
  Realised realised;
  std::size_t notices = 0;
  std::vector<ui::Subscription> listening;
  ui::ForEachInTree(realised.app, [&](ui::Element& e) {
    listening.push_back(e.PropertyChanged.Subscribe(
        [&](ui::Object&, const ui::PropertyChangedArgs&) { ++notices; }));
  });
  bool dark = false;
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    dark = !dark;
    realised.app.SetAppearance(dark ? ui::Appearance::Dark : ui::Appearance::Light);
  }
  state.counters["notices"] =
      benchmark::Counter(static_cast<double>(notices), benchmark::Counter::kAvgIterations);
  realised.app.SetAppearance(ui::Appearance::Light);
}
BENCHMARK(AppearanceSwitch);

}  // namespace
}  // namespace qh::bench

BENCHMARK_MAIN();
