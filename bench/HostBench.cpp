// Benchmarks through the Qt host on the offscreen platform: what a user's tap costs once Qt
// has to show it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/AppEntry.h"
#include "bench/AllocationCounter.h"
#include "framework/elements/TreeSearch.h"
#include "framework/hosting/Window.h"
#include "gallery/GalleryDelegate.h"
#include "pages/WelcomePage.h"
#include "platform/qt/program/QtPlatform.h"
#include "platform/qt/views/HandlerTable.h"
#include "platform/qt/views/ViewHost.h"

namespace qh::bench {
namespace {

// The Qt platform in light, driven by the benchmark rather than a main loop.
host::QtPlatform::Settings Embedded() {
  host::QtPlatform::Settings settings;
  settings.views = host::ViewHandlerRows();
  settings.options.appearance = host::AppearanceChoice::Light;
  settings.runEventLoop = false;
  return settings;
}

// The application launched on the Qt platform, shown and painted once.
struct ShownApp {
  host::QtPlatform platform{Embedded()};
  int status = AppEntry::Main({});

  ShownApp() {
    QWidget* top = platform.TopWindow();
    if (top != nullptr) {
      top->grab();  // lays out and paints
      QCoreApplication::processEvents();
    }
  }
  WelcomePage& Page() const {
    return dynamic_cast<WelcomePage&>(*platform.Delegate()->GetWindow()->VisiblePage());
  }
};

// One tap through Qt's input path: the press and release events, the handler, the caption
// on the button widget and its accessible name, the notice.
void TapThroughQt(benchmark::State& state) {
  ShownApp shown;
  ui::Button& button = shown.Page().CounterButton();
  AllocationsPerIteration allocations(state);
  for (auto _ : state) shown.platform.ClickThroughQt(button);
}
BENCHMARK(TapThroughQt);

// The same with what the event loop does next, as a user waits for it: the layout and the
// paint of what changed.
void TapThroughQtShown(benchmark::State& state) {
  ShownApp shown;
  ui::Button& button = shown.Page().CounterButton();
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    shown.platform.ClickThroughQt(button);
    QCoreApplication::sendPostedEvents();
  }
}
BENCHMARK(TapThroughQtShown);

// The first frame of an app: the platform and the application made, the window shown, laid out
// and painted; then all of it undone. Beside the time, the time per element of the page, so
// that pages of different sizes compare.
template <class Launch>
void FirstFrame(benchmark::State& state, Launch launch) {
  std::size_t elements = 0;
  for (auto _ : state) {
    host::QtPlatform platform{Embedded()};
    benchmark::DoNotOptimize(launch());
    if (QWidget* top = platform.TopWindow()) top->grab();
    if (elements == 0) {
      ui::ForEachInTree(*platform.Delegate()->GetWindow()->VisiblePage(),
                        [&](ui::Element&) { ++elements; });
    }
  }
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["per_element"] = benchmark::Counter(
      static_cast<double>(elements),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void FirstFrameWelcome(benchmark::State& state) {
  FirstFrame(state, [] { return AppEntry::Main({}); });
}
BENCHMARK(FirstFrameWelcome)->Unit(benchmark::kMillisecond);
void FirstFrameGallery(benchmark::State& state) {
  FirstFrame(state,
             [] { return ui::ApplicationMain({}, nullptr, gallery::GalleryDelegate::kType); });
}
BENCHMARK(FirstFrameGallery)->Unit(benchmark::kMillisecond);

// The gallery, shown, switched between light and dark: every sample's colours resolved again,
// applied to its widget and painted.
void GalleryAppearanceSwitch(benchmark::State& state) {
  host::QtPlatform platform{Embedded()};
  ui::ApplicationMain({}, nullptr, gallery::GalleryDelegate::kType);
  QWidget* top = platform.TopWindow();
  top->grab();
  ui::Application& app = *platform.Delegate()->GetApplication();
  bool dark = false;
  for (auto _ : state) {
    dark = !dark;
    app.SetAppearance(dark ? ui::Appearance::Dark : ui::Appearance::Light);
    top->grab();  // lays out and paints what changed
  }
}
BENCHMARK(GalleryAppearanceSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qh::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qh::host::SkipOpaqueSiblingSearch();  // as the program does
  // Each tap prints its "announce:" line; the benchmark's report goes to standard error.
  int qtArgc = 1;
  QApplication qt(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
