#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/elements/Button.h"
#include "framework/hosting/Platform.h"

namespace ui {

// A platform without a screen, for tests and measurements: Run launches the application and
// returns at once, leaving it running for the caller to drive with events.
class HeadlessPlatform final : public Platform {
 public:
  HeadlessPlatform() = default;
  ~HeadlessPlatform() override;

  int Run(std::span<const std::string> args, const char* principalClass,
          std::shared_ptr<ApplicationDelegate> delegate) override;
  void ShowWindow(Window& window, const FontCollection& fonts) override;
  void Announce(std::string_view text) override { announcements_.emplace_back(text); }
  // Runs each step at once, or keeps it for RunHeldSteps after HoldSteps, as a platform that
  // gives each step a task of its own would.
  void RunStep(std::function<void()> step) override;
  void HoldSteps() { holdingSteps_ = true; }
  void RunHeldSteps();

  // What the last Run and ShowWindow received.
  const std::vector<std::string>& Arguments() const { return arguments_; }
  bool HadPrincipalClass() const { return hadPrincipalClass_; }
  ApplicationDelegate* Delegate() const { return delegate_.get(); }
  Window* ShownWindow() const { return window_; }
  const std::vector<FontCollection::Font>& RegisteredFonts() const { return fonts_; }
  Application& App() const { return window_->GetApplication(); }

  // Input, as a user would give it.
  void Click(Button& button);
  void Press(Button& button) { button.SendPressed(); }
  void Release(Button& button) { button.SendReleased(); }
  void PointerEnter(VisualElement& element) { element.SetPointerOver(true); }
  void PointerLeave(VisualElement& element) { element.SetPointerOver(false); }
  void SetAppearance(Appearance appearance) { App().SetAppearance(appearance); }
  void Send(LifecycleEvent event) { delegate_->Deliver(event); }

  // Every screen-reader notice, in order.
  const std::vector<std::string>& Announcements() const { return announcements_; }
  void ClearAnnouncements() { announcements_.clear(); }

 private:
  std::vector<std::string> arguments_;
  bool hadPrincipalClass_ = false;
  std::shared_ptr<ApplicationDelegate> delegate_;
  Window* window_ = nullptr;
  std::vector<FontCollection::Font> fonts_;
  std::vector<std::string> announcements_;
  bool holdingSteps_ = false;
  std::vector<std::function<void()>> heldSteps_;
};

}  // namespace ui
