#include "platform/qt/program/QtPlatform.h"

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "framework/elements/Button.h"
#include "framework/elements/Page.h"
#include "framework/hosting/Window.h"
#include "platform/qt/appearance/MotionPreference.h"
#include "platform/qt/program/Files.h"
#include "platform/qt/program/ProgramIdentity.h"
#include "platform/qt/program/StandardOutput.h"
#include "platform/qt/views/Accessibility.h"

namespace qh::host {
namespace {

// Tells the platform when a widget of its window has painted for the first time.
class FirstPaintWatcher final : public QObject {
 public:
  FirstPaintWatcher(QWidget* window, std::function<void()> onFirstPaint)
      : QObject(window), window_(window), onFirstPaint_(std::move(onFirstPaint)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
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

// Tells when the native window of `window` is destroyed from outside the program: Qt's X11
// platform hears of it (DestroyNotify) but does nothing about it.
class NativeWindowWatcher final : public QObject, public QAbstractNativeEventFilter {
 public:
  NativeWindowWatcher(QWidget* window, std::function<void()> onDestroyed)
      : QObject(window), window_(window), onDestroyed_(std::move(onDestroyed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~NativeWindowWatcher() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || !window_ || !onDestroyed_) return false;
    // The X protocol's DestroyNotify: code 17, then (after 2 bytes of padding and sequence)
    // the window whose structure is watched and the window destroyed, 32 bits each.
    const auto* bytes = static_cast<const unsigned char*>(message);
    constexpr unsigned char kDestroyNotify = 17;
    if ((bytes[0] & 0x7F) != kDestroyNotify) return false;
    std::uint32_t destroyed = 0;
    std::memcpy(&destroyed, bytes + 8, sizeof destroyed);
    if (destroyed == static_cast<std::uint32_t>(window_->internalWinId())) {
      QTimer::singleShot(0, this, std::exchange(onDestroyed_, nullptr));
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  std::function<void()> onDestroyed_;
};

constexpr int kDefaultPixelSize = 14;

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The first widget in the window's tab order that Tab can reach, else the window itself.
QWidget& FirstTabStop(QWidget& window) {
  for (QWidget* w = window.nextInFocusChain(); w != nullptr && w != &window;
       w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() && w->isVisibleTo(&window)) {
      return *w;
    }
  }
  return window;
}

}  // namespace

QtPlatform::QtPlatform(Settings settings) : settings_(std::move(settings)) {
  InstallAccessibleRoles();
}

QtPlatform::~QtPlatform() {
  if (delegate_) delegate_->Deliver(ui::LifecycleEvent::WillTerminate);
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
  // The first frame does not wait for the desktop's answer: light until it comes (Run asks).
  return ui::Appearance::Light;
}

int QtPlatform::Run(std::span<const std::string>, const char*,
                    std::shared_ptr<ui::ApplicationDelegate> delegate) {
  delegate_ = std::move(delegate);
  try {
    delegate_->Launch();
  } catch (const std::exception& e) {
    Fail(e);
    return exitStatus_;
  }

  // The desktop's preferences, asked without blocking, then followed: its motion always, its
  // colour scheme unless the options chose one.
  SystemAppearance::Listener follow;
  if (settings_.options.appearance == AppearanceChoice::System) {
    follow = [this](ui::Appearance appearance) {
      if (!host_) return;
      host_->Guard([&] { delegate_->GetApplication()->SetAppearance(appearance); });
    };
  }
  systemAppearance_.FollowMotion(
      [](bool reduced) { MotionPreference::Instance().SetReduced(reduced); });
  systemAppearance_.Follow(follow, settings_.sessionBus);
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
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
  return exitStatus_ != 0 ? exitStatus_ : status;
}

void QtPlatform::ShowWindow(ui::Window& window, const ui::FontCollection& fonts) {
  window.GetApplication().SetAppearance(InitialAppearance());
  fonts_.Register(fonts, settings_.bundle);
  if (settings_.fontStart) settings_.fontStart->SetAppFaces(fonts_.Fingerprint());
  // The app's own font is the default too, so that no other font is loaded (and no system
  // font looked up) for the widgets the theme does not dress.
  QApplication::setFont(fonts_.DefaultFont(kDefaultPixelSize));
  host_ = std::make_unique<ViewHost>(settings_.bundle, fonts_, settings_.views,
                                     [this](const std::exception& e) { Fail(e); });
  host_->KeepPicturesIn(settings_.cache);
  QWidget* top = host_->CreateView(*window.RootPage(), nullptr);
  topWindow_ = top;
  // The window is the size asked for, whatever its content would like: the page scrolls.
  if (QLayout* layout = top->layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
  top->setMinimumSize(kMinSide, kMinSide);
  // The focus starts on the first tab stop, so that a screen reader says where the user is as
  // the window appears; the window holds it where there is none.
  top->setFocusPolicy(Qt::ClickFocus);
  FirstTabStop(*top).setFocus(Qt::OtherFocusReason);
  top->resize(settings_.options.width, settings_.options.height);
  new FirstPaintWatcher(top, [this] { AfterFirstFrame(); });
  new NativeWindowWatcher(top, [] {
    // Destroyed from outside (a window manager, xdotool): end as if closed.
    QCoreApplication::quit();
  });
  top->show();
}

void QtPlatform::AfterFirstFrame() {
  if (firstFrameSeen_) return;
  firstFrameSeen_ = true;
  const Options& o = settings_.options;
  if (o.quitAfterFirstFrame) {
    host_->Guard([] {
      WriteStandardOutput("first frame at " + std::to_string(MonotonicNanoseconds()) +
                          " ns (monotonic)\n");
    });
    // Nothing more is drawn. A start under the system's configuration still keeps how it
    // draws the app's faces, so that the next start can draw its first frame without it.
    if (settings_.fontStart && !settings_.fontStart->AppFontsFirst()) {
      settings_.fontStart->Keep();
    }
    QCoreApplication::exit(exitStatus_);
    return;
  }
  if (settings_.completeFontsAfterFirstFrame) CompleteFonts();
  tapsLeft_ = o.taps;
  TapSlice();
}

void QtPlatform::CompleteFonts() {
  FontConfigurationStart* start = settings_.fontStart.get();
  if (start == nullptr) return;
  host_->Guard([&] {
    if (start->AppFontsFirst()) {
      start->LoadSystem();
      // Qt filled its font database from the first configuration: it fills it again from
      // the system's, and the app's fonts are registered anew in that one.
      QFontDatabase::removeAllApplicationFonts();
      fonts_.RegisterAgain();
    }
    if (start->Keep() && topWindow_) {
      // The system draws the app's faces otherwise than the first frame did (its
      // configuration changed since the last start): laid out and painted again.
      QEvent fontChange(QEvent::FontChange);
      QCoreApplication::sendEvent(topWindow_, &fontChange);
      for (QWidget* widget : topWindow_->findChildren<QWidget*>()) {
        QCoreApplication::sendEvent(widget, &fontChange);
      }
    }
  });
}

void QtPlatform::TapSlice() {
  // Taps run in slices from the event loop, so that painting, signals and closing the window
  // go on between them.
  constexpr qint64 kSliceNanoseconds = 4'000'000;
  QElapsedTimer slice;
  slice.start();
  if (tapsLeft_ > 0) {
    host_->Guard([&] {
      // What the page shown names as its default action, asked again each slice: a tap may
      // change the page.
      const ui::Page* page = delegate_->GetWindow()->VisiblePage();
      const std::shared_ptr<ui::Button> button =
          page != nullptr ? page->GetDefaultAction() : nullptr;
      if (button == nullptr) {
        throw std::runtime_error("--taps: the page shown names no default action to tap");
      }
      if (host_->WidgetFor(*button) == nullptr) {
        throw std::runtime_error("--taps: the page's default action is not shown on it");
      }
      while (tapsLeft_ > 0 && exitStatus_ == 0 && slice.nsecsElapsed() < kSliceNanoseconds) {
        ClickThroughQt(*button);
        --tapsLeft_;
      }
    });
  }
  if (exitStatus_ != 0) return;
  if (tapsLeft_ > 0) {
    QTimer::singleShot(0, topWindow_, [this] { TapSlice(); });
    return;
  }
  if (!settings_.options.screenshot.empty()) SaveScreenshot();
}

void QtPlatform::SaveScreenshot() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QImage shot = topWindow_->grab().toImage();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (shot.isNull() || !QImageWriter(&buffer, "png").write(shot)) {
    Fail(std::runtime_error("cannot make the screenshot"));
    return;
  }
  try {
    WriteFileAtomically(settings_.options.screenshot, png);
  } catch (const std::exception& e) {
    Fail(std::runtime_error("the screenshot: " + std::string(e.what())));
    return;
  }
  QCoreApplication::exit(exitStatus_);
}

void QtPlatform::ClickThroughQt(const ui::Element& element) {
  QWidget* widget = host_->WidgetFor(element);
  if (widget == nullptr) return;
  const QPointF local = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
}

void QtPlatform::Announce(std::string_view text) {
  std::string line = "announce: ";
  line.append(text).append("\n");
  WriteStandardOutput(line);
  AnnounceToAssistiveTechnology(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QtPlatform::Fail(const std::exception& failure) {
  SayOnStandardError(failure.what());
  std::fflush(stderr);
  exitStatus_ = 1;
  QCoreApplication::exit(1);
}

}  // namespace qh::host
