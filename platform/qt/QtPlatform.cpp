/*
 * Drives the application on Qt. Run launches the delegate, connects desktop and lifecycle events
 * to it and enters the event loop; ShowWindow builds the widgets through a ViewHost and sets a
 * watcher for the first paint. That paint leads to AfterFirstFrame, which reports and quits, taps
 * a button or saves a screenshot as the options ask. Failures caught by the host's Guard end in
 * Fail, and exitStatus_ carries them out of the loop. State changes and quitting use host_, so
 * ShowWindow must have run before they occur.
 */
#include "platform/qt/QtPlatform.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "framework/elements/Button.h"
#include "framework/elements/TreeSearch.h"
#include "platform/qt/Accessibility.h"

namespace qh::host {
namespace {

// Tells the platform when a widget of its window has painted for the first time.
class FirstPaintWatcher final : public QObject {
 public:
  FirstPaintWatcher(QWidget* window, std::function<void()> onFirstPaint)
      : QObject(window), window_(window), onFirstPaint_(std::move(onFirstPaint)) {
    // The filter sits on the application because the first paint may go to a child widget, which a
    // filter on the window alone would not see.
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false on each path lets the event go on to its receiver.
    if (event->type() != QEvent::Paint || !onFirstPaint_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) return false;
    // Let this paint finish, then report.
    QTimer::singleShot(0, window_, std::exchange(onFirstPaint_, nullptr));
    QCoreApplication::instance()->removeEventFilter(this);
    return false;
  }

 private:
  QWidget* window_;
  std::function<void()> onFirstPaint_;
};

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Widened before multiplying: 12 s and 345 ns give 12,000,000,345, beyond 32 bits.
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

QtPlatform::QtPlatform(Settings settings) : settings_(std::move(settings)) {
  InstallAccessibleRoles();
}

QtPlatform::~QtPlatform() {
  // There is no delegate when Run was never called.
  if (delegate_) delegate_->Deliver(ui::LifecycleEvent::WillTerminate);
  // Deleted in the destructor's body, before any member goes, so host_ still exists while the
  // widgets are torn down.
  delete topWindow_.data();
}

ui::Appearance QtPlatform::InitialAppearance() {
  switch (settings_.options.appearance) {
    case AppearanceChoice::Light:
      return ui::Appearance::Light;
    case AppearanceChoice::Dark:
      return ui::Appearance::Dark;
    case AppearanceChoice::System:
      break;
  }
  return SystemAppearance::Current();
}

int QtPlatform::Run(std::span<const std::string>, const char*,
                    std::shared_ptr<ui::ApplicationDelegate> delegate) {
  delegate_ = std::move(delegate);
  try {
    delegate_->Launch();
  } catch (const std::exception& e) {
    // No loop runs yet, so the exit request inside Fail has no effect here; the status has to be
    // returned directly.
    Fail(e);
    return exitStatus_;
  }

  // Followed only for the System choice; otherwise a desktop change would override the light or
  // dark the user asked for.
  if (settings_.options.appearance == AppearanceChoice::System) {
    systemAppearance_.Watch([this](ui::Appearance appearance) {
      // Until ShowWindow has made the host there is nothing to guard with, and the change is
      // dropped.
      if (!host_) return;
      host_->Guard([&] { delegate_->GetApplication()->SetAppearance(appearance); });
    });
  }
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // The context object is a member, so the connection ends with the platform and its captured
  // pointer is not used afterwards. Each state other than active, hidden and suspended included,
  // is delivered as WillResignActive.
  QObject::connect(app, &QGuiApplication::applicationStateChanged, &systemAppearance_,
                   [this](Qt::ApplicationState state) {
                     host_->Guard([&] {
                       delegate_->Deliver(state == Qt::ApplicationActive
                                              ? ui::LifecycleEvent::DidBecomeActive
                                              : ui::LifecycleEvent::WillResignActive);
                     });
                   });
  QObject::connect(app, &QCoreApplication::aboutToQuit, &systemAppearance_, [this] {
    host_->Guard([&] { delegate_->Deliver(ui::LifecycleEvent::WillTerminate); });
  });

  if (!settings_.runEventLoop) return exitStatus_;
  const int status = QApplication::exec();
  // A failure recorded during the loop outranks the loop's own status.
  return exitStatus_ != 0 ? exitStatus_ : status;
}

void QtPlatform::ShowWindow(ui::Window& window, const ui::FontCollection& fonts) {
  // Appearance and fonts are settled before CreateView, because creating a view already runs its
  // mappings.
  window.GetApplication().SetAppearance(InitialAppearance());
  fonts_.Register(fonts, settings_.bundle);
  host_ = std::make_unique<ViewHost>(settings_.bundle, fonts_,
                                     [this](const std::exception& e) { Fail(e); });
  QWidget* top = host_->CreateView(*window.RootPage(), nullptr);
  topWindow_ = top;
  top->resize(settings_.options.width, settings_.options.height);
  // Made before show(), so the first paint cannot be missed; the window owns it as its parent.
  new FirstPaintWatcher(top, [this] { AfterFirstFrame(); });
  top->show();
}

void QtPlatform::AfterFirstFrame() {
  if (firstFrameSeen_) return;
  firstFrameSeen_ = true;
  const Options& o = settings_.options;
  if (o.quitAfterFirstFrame) {
    std::printf("first frame at %lld ns (monotonic)\n",
                static_cast<long long>(MonotonicNanoseconds()));
    std::fflush(stdout);
    // This option wins over the others: taps and screenshot are skipped.
    QCoreApplication::exit(exitStatus_);
    return;
  }
  if (o.taps > 0 || !o.screenshot.empty()) {
    host_->Guard([&] {
      auto* page = delegate_->GetWindow()->VisiblePage();
      auto* button = page != nullptr ? ui::FindFirst<ui::Button>(*page) : nullptr;
      // A click's failure may be caught and reported inside Qt's event handling, never reaching
      // this loop as an exception. Checking exitStatus_ each time stops the remaining taps: with 5
      // asked for and a failure reported in the second, three are not sent.
      for (std::int64_t i = 0; i < o.taps && button != nullptr && exitStatus_ == 0; ++i) {
        ClickThroughQt(*button);
      }
    });
    if (exitStatus_ != 0) return;
  }
  if (!o.screenshot.empty()) {
    // Comes after the taps, so the picture shows their result. Taps without a screenshot leave the
    // program running.
    const QPixmap shot = topWindow_->grab();
    if (!shot.save(QString::fromStdString(o.screenshot), "PNG")) {
      Fail(std::runtime_error("cannot write the screenshot to '" + o.screenshot + "'"));
      return;
    }
    QCoreApplication::exit(exitStatus_);
  }
}

void QtPlatform::ClickThroughQt(const ui::Element& element) {
  QWidget* widget = host_->WidgetFor(element);
  if (widget == nullptr) return;
  // The floating-point rectangle gives the true middle: (50, 20) for a widget of 100 by 40, where
  // QRect would round to (49, 19).
  const QPointF local = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(local);
  // The last button argument is the state after the event: left is held after the press, none
  // after the release.
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // sendEvent returns after the widget has handled the event, so the caller can check for a
  // failure straight away.
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
}

void QtPlatform::Announce(std::string_view text) {
  // A string_view need not end in a null byte, so the length is passed as the precision.
  std::printf("announce: %.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(stdout);
  QWidget* target =
      QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : topWindow_.data();
  // Skipped unless an assistive tool is using Qt's accessibility support; the printed line appears
  // either way.
  if (target != nullptr && QAccessible::isActive()) {
    QAccessibleEvent event(target, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void QtPlatform::Fail(const std::exception& failure) {
  std::fprintf(stderr, "quillharbor: %s\n", failure.what());
  std::fflush(stderr);
  // Kept as well as passed to exit(), which affects only a running loop.
  exitStatus_ = 1;
  QCoreApplication::exit(1);
}

}  // namespace qh::host
