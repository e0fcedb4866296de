// How costs grow through the Qt host (offscreen): pages of 10 to 10,000 labels and buttons,
// and the same page hand-written in Qt Widgets, restyled for dark the two ways a Qt developer
// would: a style sheet on the window, and a palette. Times per element are `per_element`.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <chrono>
#include <memory>

#include "app/AppComposer.h"
#include "bench/AllocationCounter.h"
#include "bench/GeneratedPage.h"
#include "platform/qt/fonts/FontRegistry.h"
#include "platform/qt/views/HandlerTable.h"
#include "platform/qt/views/ViewHost.h"

namespace qh::bench {
namespace {

const host::FontRegistry& Fonts() {
  // Filled on the first call and kept until exit, so every page, the hand-written ones included,
  // draws on one registry and only the first caller pays for registration.
  static const host::FontRegistry fonts = [] {
    host::FontRegistry registry;
    ui::FontCollection collection;
    AppComposer::RegisterFonts(collection);
    registry.Register(collection, host::Bundle::Embedded());
    return registry;
  }();
  return fonts;
}

// Lets Qt do what its event loop does next: layouts, then the paint of what changed.
void Settle() {
  QCoreApplication::processEvents();
}

// A generated page shown in a phone-sized window through the host.
struct ShownPage {
  // Members are built in this order and destroyed in reverse. The host needs the bundle before it,
  // and the widgets in `top` go first, while the page, the host and the application still exist.
  ThemedApp themed;
  host::Bundle bundle = host::Bundle::Embedded();
  host::ViewHost host{bundle, Fonts(), host::ViewHandlerRows(),
                      [](const std::exception& e) { throw e; }};
  GeneratedPage generated;
  std::unique_ptr<QWidget> top;

  explicit ShownPage(std::size_t n) : generated(MakeGeneratedPage(n)) {
    // The page joins the application before its view is made, so the theme's implicit styles have
    // reached it by the time widgets are created from it.
    themed.app.SetMainPage(generated.page);
    // Created without a parent, so `top` is the widget's sole owner.
    top.reset(host.CreateView(*generated.page, nullptr));
    top->resize(390, 844);
    top->show();
    (void)top->grab();  // laid out and painted: the first frame
    Settle();           // shown on the (offscreen) screen: later changes are painted there
  }
};

// The manual time covers the theme, the page, its widgets and the first paint. Releasing them
// comes after the end is read and is left out of the time, though the allocation counter spans the
// whole loop.
void HostScaleFirstFrame(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto shown = std::make_unique<ShownPage>(n);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    shown.reset();
  }
  PerElement(state, n);
}
// The multiplier gives four sizes: 10, 100, 1,000 and 10,000.
BENCHMARK(HostScaleFirstFrame)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime();

void HostScaleAppearanceSwitch(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  ShownPage shown(n);
  bool dark = false;
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    // Flipped on each pass, so consecutive passes ask for different appearances instead of setting
    // the same one again.
    dark = !dark;
    shown.themed.app.SetAppearance(dark ? ui::Appearance::Dark : ui::Appearance::Light);
    Settle();
  }
  PerElement(state, n);
}
BENCHMARK(HostScaleAppearanceSwitch)->RangeMultiplier(10)->Range(10, 10000);

// Changes one button whatever the page size, so there is no time per element to report. The button
// exists because the smallest size is 10 and index 1 is already a button.
void HostScaleCaptionChange(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  ShownPage shown(n);
  const std::string captions[] = {"Pressed 1 time", "Pressed 2 times"};
  std::size_t i = 0;
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    // The increment comes first, so the passes show "Pressed 2 times", then "Pressed 1 time", and
    // so on; the text differs from one pass to the next.
    shown.generated.firstButton->SetText(captions[++i % 2]);
    Settle();
  }
}
BENCHMARK(HostScaleCaptionChange)->RangeMultiplier(10)->Range(10, 10000);

// The same page written by hand in Qt Widgets, as a Qt developer would.
struct PeerPage {
  std::unique_ptr<QWidget> top = std::make_unique<QWidget>();

  // Only `top` is owned by hand: the layouts, scroll area, content and rows end up under it
  // through Qt's parent links and are deleted with it.
  explicit PeerPage(std::size_t n) {
    auto* outer = new QVBoxLayout(top.get());
    outer->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(top.get());
    area->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setSpacing(8);
    const QFont font = Fonts().Font("HarborSans", 14);
    for (std::size_t i = 0; i < n; ++i) {
      // The cast gives both branches a common type; QLabel and QPushButton pointers alone would
      // not convert to each other.
      QWidget* view = i % 2 == 0
                          ? static_cast<QWidget*>(new QLabel(QStringLiteral("Row %1").arg(i)))
                          : new QPushButton(QStringLiteral("Button %1").arg(i));
      view->setFont(font);
      stack->addWidget(view);
    }
    // The stretch takes the spare height when a short page does not fill the viewport, so 10 rows
    // stay together at the top.
    stack->addStretch(1);
    area->setWidget(content);
    outer->addWidget(area);
    top->resize(390, 844);
    top->show();
    (void)top->grab();
  }
};

// The two sheets differ only in colours; radius and padding match, so a switch does not alter the
// buttons' metrics.
const QString kLightSheet = QStringLiteral(
    "QWidget { background: #FFFFFF; color: #000000; }"
    " QPushButton { background: #512BD4; color: #FFFFFF; border-radius: 8px; padding: 10px 14px; "
    "}");
const QString kDarkSheet = QStringLiteral(
    "QWidget { background: #1F1F1F; color: #FFFFFF; }"
    " QPushButton { background: #AC99EA; color: #242424; border-radius: 8px; padding: 10px 14px; "
    "}");

void PeerScaleStyleSheetSwitch(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  PeerPage peer(n);
  // The light sheet is applied and settled before the loop, so the first pass already measures
  // replacing one sheet with another.
  peer.top->setStyleSheet(kLightSheet);
  Settle();
  bool dark = false;
  for (auto _ : state) {
    dark = !dark;
    peer.top->setStyleSheet(dark ? kDarkSheet : kLightSheet);
    Settle();
  }
  PerElement(state, n);
}
BENCHMARK(PeerScaleStyleSheetSwitch)->RangeMultiplier(10)->Range(10, 10000);

void PeerScalePaletteSwitch(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  PeerPage peer(n);
  // Both palettes start as copies of the window's own, so roles that `fill` leaves alone are the
  // same in light and dark.
  QPalette light = peer.top->palette(), dark = light;
  const auto fill = [](QPalette& p, QColor window, QColor text, QColor button, QColor buttonText) {
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, buttonText);
  };
  fill(light, QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0), QColor(0x51, 0x2B, 0xD4),
       QColor(0xFF, 0xFF, 0xFF));
  fill(dark, QColor(0x1F, 0x1F, 0x1F), QColor(0xFF, 0xFF, 0xFF), QColor(0xAC, 0x99, 0xEA),
       QColor(0x24, 0x24, 0x24));
  bool isDark = false;
  for (auto _ : state) {
    isDark = !isDark;
    // Set on the top widget only; Qt passes the palette down to the children, which set none of
    // their own here.
    peer.top->setPalette(isDark ? dark : light);
    Settle();
  }
  PerElement(state, n);
}
BENCHMARK(PeerScalePaletteSwitch)->RangeMultiplier(10)->Range(10, 10000);

}  // namespace
}  // namespace qh::bench
