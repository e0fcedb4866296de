/*
 * Runs an application without a screen by recording what it is given and passing input straight to
 * elements. Steps run at once or wait in a list until RunHeldSteps.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace ui {

HeadlessPlatform::~HeadlessPlatform() {
  // The application goes before the platform it ran on.
  if (delegate_) delegate_->Deliver(LifecycleEvent::WillTerminate);
  delegate_.reset();
}

int HeadlessPlatform::Run(std::span<const std::string> args, const char* principalClass,
                          std::shared_ptr<ApplicationDelegate> delegate) {
  arguments_.assign(args.begin(), args.end());
  hadPrincipalClass_ = principalClass != nullptr;
  delegate_ = std::move(delegate);
  // The delegate is stored first, so Delegate and Send already work during launch.
  delegate_->Launch();
  return 0;
}

void HeadlessPlatform::ShowWindow(Window& window, const FontCollection& fonts) {
  window_ = &window;
  fonts_ = fonts.Fonts();
}

void HeadlessPlatform::RunStep(std::function<void()> step) {
  if (holdingSteps_) {
    heldSteps_.push_back(std::move(step));
  } else {
    step();
  }
}

void HeadlessPlatform::RunHeldSteps() {
  holdingSteps_ = false;
  // Holding is off and the list is moved out before the loop, so a step that queues another runs
  // it at once without disturbing the iteration.
  auto steps = std::move(heldSteps_);
  heldSteps_.clear();
  for (auto& step : steps) step();
}

void HeadlessPlatform::Click(Button& button) {
  button.SendPressed();
  button.SendReleased();
}

}  // namespace ui
