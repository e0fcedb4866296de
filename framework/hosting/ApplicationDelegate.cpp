/*
 * Turns platform lifecycle events into state changes and runs the launch. Deliver filters an event
 * by the current state, calls its virtual handler and then tells the observer. DidFinishLaunching
 * asks the creation hook for the framework application, then chains two steps: create the
 * application object, then create and show its window. With a platform set, both steps go through
 * it and may run later than the call that asked for them.
 */
#include "framework/hosting/ApplicationDelegate.h"

#include "framework/hosting/Platform.h"

namespace ui {

std::string_view LifecycleEventName(LifecycleEvent event) {
  switch (event) {
    case LifecycleEvent::WillFinishLaunching:
      return "will-finish-launching";
    case LifecycleEvent::DidFinishLaunching:
      return "did-finish-launching";
    case LifecycleEvent::DidBecomeActive:
      return "did-become-active";
    case LifecycleEvent::WillResignActive:
      return "will-resign-active";
    case LifecycleEvent::DidEnterBackground:
      return "did-enter-background";
    case LifecycleEvent::WillEnterForeground:
      return "will-enter-foreground";
    case LifecycleEvent::WillTerminate:
      return "will-terminate";
    case LifecycleEvent::SignificantTimeChange:
      return "significant-time-change";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "unknown";
}

bool ApplicationDelegate::WillFinishLaunching() {
  state_ = ApplicationState::Launching;
  return true;
}

bool ApplicationDelegate::DidFinishLaunching() {
  frameworkApp_ = CreateApplication();
  // The application (its resources) and then its window are the launch's next steps, each of
  // which the platform may give a task of its own. By then this delegate may have gone, or the
  // application ended.
  auto showWindow = [this, alive = LifetimeToken()] {
    // The token is tested first because state_ belongs to the delegate, which may already be
    // destroyed.
    if (alive.expired() || state_ == ApplicationState::Terminated) return;
    window_ = std::make_shared<Window>(application_);
    window_->Activate();
    if (platform_ != nullptr) platform_->ShowWindow(*window_, frameworkApp_->Fonts());
  };
  auto createApplication = [this, alive = LifetimeToken(), showWindow = std::move(showWindow)] {
    if (alive.expired() || state_ == ApplicationState::Terminated) return;
    application_ = frameworkApp_->CreateApplication();
    // Requested only now, so that the window step finds application_ set.
    RunStep(showWindow);
  };
  RunStep(std::move(createApplication));
  // Set without waiting for steps the platform has put off; DidBecomeActive later moves it to
  // Active.
  state_ = ApplicationState::Inactive;
  return true;
}

void ApplicationDelegate::RunStep(std::function<void()> step) {
  if (platform_ != nullptr) {
    platform_->RunStep(std::move(step));
  } else {
    step();
  }
}

void ApplicationDelegate::DidBecomeActive() {
  state_ = ApplicationState::Active;
}
void ApplicationDelegate::WillResignActive() {
  state_ = ApplicationState::Inactive;
}
void ApplicationDelegate::DidEnterBackground() {
  state_ = ApplicationState::Background;
}
void ApplicationDelegate::WillEnterForeground() {
  state_ = ApplicationState::Inactive;
}
void ApplicationDelegate::WillTerminate() {
  state_ = ApplicationState::Terminated;
}
void ApplicationDelegate::SignificantTimeChange() {}

bool ApplicationDelegate::OpenUrl(std::string_view) {
  return false;
}
bool ApplicationDelegate::ContinueUserActivity(std::string_view) {
  return false;
}
void ApplicationDelegate::PerformActionForShortcutItem(std::string_view,
                                                       const std::function<void(bool)>& done) {
  // Answers the callback, if there is one, so that the caller is not left waiting.
  if (done) done(false);
}
void ApplicationDelegate::PerformFetch(const std::function<void(FetchResult)>& done) {
  if (done) done(FetchResult::NoData);
}

void ApplicationDelegate::Deliver(LifecycleEvent event) {
  // Nothing reaches an application that has ended, or one that has not launched yet.
  if (state_ == ApplicationState::Terminated) return;
  // Taken from application_, not from state_: the application object exists only once the first
  // launch step has run.
  const bool launched = application_ != nullptr;
  switch (event) {
    case LifecycleEvent::WillFinishLaunching:
      // The base handler moves the state on to Launching, so a repeat is ignored.
      if (state_ == ApplicationState::NotRunning) WillFinishLaunching();
      break;
    case LifecycleEvent::DidFinishLaunching:
      if (!launched) DidFinishLaunching();
      break;
    case LifecycleEvent::DidBecomeActive:
      if (launched) DidBecomeActive();
      break;
    case LifecycleEvent::WillResignActive:
      if (launched) WillResignActive();
      break;
    case LifecycleEvent::DidEnterBackground:
      if (launched) DidEnterBackground();
      break;
    case LifecycleEvent::WillEnterForeground:
      if (launched) WillEnterForeground();
      break;
    case LifecycleEvent::WillTerminate:
      // Needs no launched application. Launch steps still pending then see Terminated and do
      // nothing.
      WillTerminate();
      break;
    case LifecycleEvent::SignificantTimeChange:
      SignificantTimeChange();
      break;
  }
  // Runs even when the handler was skipped above, and for WillTerminate itself, because the
  // Terminated test came before its handler.
  Notify(event);
}

void ApplicationDelegate::Launch() {
  Deliver(LifecycleEvent::WillFinishLaunching);
  Deliver(LifecycleEvent::DidFinishLaunching);
  Deliver(LifecycleEvent::DidBecomeActive);
}

}  // namespace ui
