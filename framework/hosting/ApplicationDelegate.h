#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/hosting/AppBuilder.h"
#include "framework/hosting/Window.h"

namespace ui {

// The events the platform reports about the application process.
enum class LifecycleEvent {
  WillFinishLaunching,
  DidFinishLaunching,
  DidBecomeActive,
  WillResignActive,
  DidEnterBackground,
  WillEnterForeground,
  WillTerminate,
  SignificantTimeChange,
};

enum class ApplicationState { NotRunning, Launching, Active, Inactive, Background, Terminated };

enum class FetchResult { NewData, NoData, Failed };

std::string_view LifecycleEventName(LifecycleEvent event);

class Platform;

// Receives the platform's application events. An application derives from it and answers one
// question, the creation hook: which framework application to run. The base class does the
// rest: on launch it creates the application object and its window and shows it.
class ApplicationDelegate : public Object {
  UI_OBJECT(ApplicationDelegate, Object)

 public:
  // The creation hook.
  virtual std::shared_ptr<FrameworkApp> CreateApplication() = 0;

  virtual bool WillFinishLaunching();
  virtual bool DidFinishLaunching();
  virtual void DidBecomeActive();
  virtual void WillResignActive();
  virtual void DidEnterBackground();
  virtual void WillEnterForeground();
  virtual void WillTerminate();
  virtual void SignificantTimeChange();
  // Requests the application does not serve: each is declined.
  virtual bool OpenUrl(std::string_view url);
  virtual bool ContinueUserActivity(std::string_view activityType);
  virtual void PerformActionForShortcutItem(std::string_view shortcutType,
                                            const std::function<void(bool handled)>& done);
  virtual void PerformFetch(const std::function<void(FetchResult)>& done);

  // Delivers `event` to its handler; what platforms call.
  void Deliver(LifecycleEvent event);
  // Launches: will finish, did finish, became active.
  void Launch();

  ApplicationState State() const { return state_; }
  const std::shared_ptr<FrameworkApp>& GetFrameworkApp() const { return frameworkApp_; }
  const std::shared_ptr<Application>& GetApplication() const { return application_; }
  const std::shared_ptr<Window>& GetWindow() const { return window_; }
  // The platform that shows this delegate's window; set before its main loop starts.
  void SetPlatform(Platform* platform) { platform_ = platform; }
  void SetWindow(std::shared_ptr<Window> window) { window_ = std::move(window); }

  // Told of every event after its handler ran; for the platform's and tests' eyes.
  void SetEventObserver(std::function<void(LifecycleEvent)> observer) {
    observer_ = std::move(observer);
  }

 private:
  // Through the platform, which may give the step a task of its own; at once without one.
  void RunStep(std::function<void()> step);
  void Notify(LifecycleEvent event) {
    if (observer_) observer_(event);
  }

  ApplicationState state_ = ApplicationState::NotRunning;
  Platform* platform_ = nullptr;
  std::shared_ptr<FrameworkApp> frameworkApp_;
  std::shared_ptr<Application> application_;
  std::shared_ptr<Window> window_;
  std::function<void(LifecycleEvent)> observer_;
};

}  // namespace ui
