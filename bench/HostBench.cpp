// Benchmarks through the Qt host on the offscreen platform: what a user's tap costs once Qt
// has to show it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/AppEntry.h"
#include "bench/AllocationCounter.h"
#include "framework/hosting/Window.h"
#include "pages/WelcomePage.h"
#include "platform/qt/program/QtPlatform.h"
#include "platform/qt/views/ViewHost.h"

namespace qh::bench {
namespace {

// The application launched on the Qt platform, shown and painted once.
struct ShownApp {
  host::QtPlatform platform{[] {
    host::QtPlatform::Settings settings;
    settings.options.appearance = host::AppearanceChoice::Light;
    settings.runEventLoop = false;
    return settings;
  }()};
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
