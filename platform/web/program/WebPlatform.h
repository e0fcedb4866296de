#pragma once

#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/hosting/Platform.h"
#include "platform/web/views/DomHost.h"

namespace qh::web {

// The framework's platform in a browser: the page's DOM as the window, the browser's event
// loop as the main loop, the phone's light or dark preference as the appearance, web fonts,
// and an aria-live region for the screen reader's notices.
class WebPlatform final : public ui::Platform {
 public:
  // `views`: the handlers of the views the app's pages have (DomHandlerRows(): every one).
  explicit WebPlatform(DomHandlerTable views) : views_(views) {}
  ~WebPlatform() override;

  // The browser runs the loop: this launches the application and returns.
  int Run(std::span<const std::string> args, const char* principalClass,
          std::shared_ptr<ui::ApplicationDelegate> delegate) override;
  void ShowWindow(ui::Window& window, const ui::FontCollection& fonts) override;
  // On a page rendered at build time, each step in a task of its own; else at once.
  void RunStep(std::function<void()> step) override;
  // Sets the text of the page's polite live region, which screen readers speak.
  void Announce(std::string_view text) override;

  // From the page: the colour-scheme preference changed; a DOM event on an element's node.
  void SetDark(bool dark);
  void Dispatch(int id, const std::string& type);

 private:
  // Takes over the page rendered at build time: the window's nodes are already there.
  void TakeOverPage();
  // Sets the appearance the phone prefers and shows the window through a new host; its node.
  emscripten::val Show(ui::Window& window, bool adopt);
  // The page is the module's: the notices, the colour scheme and the early taps follow.
  void Started(emscripten::val& app);
  // Shows `failure` on the page, in words, and logs it.
  void Fail(const std::exception& failure);

  DomHandlerTable views_;
  std::shared_ptr<ui::ApplicationDelegate> delegate_;
  std::unique_ptr<DomHost> host_;
  ui::Window* window_ = nullptr;  // the delegate's, for the take-over; lives as long as it
  bool pageRendered_ = false;     // the page's first frame was rendered at build time
};

}  // namespace qh::web
