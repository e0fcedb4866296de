#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "framework/hosting/Platform.h"
#include "platform/qt/appearance/SystemAppearance.h"
#include "platform/qt/fonts/FontConfiguration.h"
#include "platform/qt/fonts/FontRegistry.h"
#include "platform/qt/program/Bundle.h"
#include "platform/qt/program/Options.h"
#include "platform/qt/views/ViewHost.h"

namespace qh::host {

// The framework's platform on Qt Widgets: the window, the main loop, fonts, appearance,
// accessibility and the screen reader's notices.
class QtPlatform final : public ui::Platform {
 public:
  struct Settings {
    // The handlers of the views the app's pages have (ViewHandlerRows(): every one).
    ViewHandlerTable views;
    Options options;
    Bundle bundle = Bundle::Embedded();
    // Where what a start can skip the next time is kept (the pictures' first renderings);
    // none by default.
    std::shared_ptr<const CacheFolder> cache;
    // How fontconfig was started, to be completed after the first frame; none by default
    // (fontconfig starts by itself).
    std::shared_ptr<FontConfigurationStart> fontStart;
    // The session bus entry that answered as the program started; none without one.
    std::optional<std::string> sessionBus;
    // Tests complete the font configuration themselves, to see the page before and after.
    bool completeFontsAfterFirstFrame = true;
    // Tests drive the running application themselves instead of entering the main loop.
    bool runEventLoop = true;
  };

  explicit QtPlatform(Settings settings);
  ~QtPlatform() override;

  int Run(std::span<const std::string> args, const char* principalClass,
          std::shared_ptr<ui::ApplicationDelegate> delegate) override;
  void ShowWindow(ui::Window& window, const ui::FontCollection& fonts) override;

  QWidget* TopWindow() const { return topWindow_; }
  ViewHost* Host() const { return host_.get(); }
  ui::ApplicationDelegate* Delegate() const { return delegate_.get(); }
  // The status the program ends with: 0, or 1 after a failure.
  int ExitStatus() const { return exitStatus_; }

  // Reports `failure` as one line on standard error and ends the main loop with status 1.
  void Fail(const std::exception& failure);
  // Clicks `element`'s widget through Qt's input path, as a mouse would.
  void ClickThroughQt(const ui::Element& element);
  // Prints the notice as "announce: TEXT" and tells assistive technology.
  void Announce(std::string_view text) override;
  // After the first frame: the system's font configuration, if the start drew with the app's
  // fonts only, and how it draws them kept for the next start; the page is laid out again
  // when that differs from what the first frame was drawn with.
  void CompleteFonts();

 private:
  void AfterFirstFrame();
  void TapSlice();
  void SaveScreenshot();
  ui::Appearance InitialAppearance();

  Settings settings_;
  FontRegistry fonts_;
  std::unique_ptr<ViewHost> host_;
  std::shared_ptr<ui::ApplicationDelegate> delegate_;
  QPointer<QWidget> topWindow_;
  SystemAppearance systemAppearance_;
  int exitStatus_ = 0;
  std::int64_t tapsLeft_ = 0;
  bool firstFrameSeen_ = false;
};

}  // namespace qh::host
