#pragma once

#include "framework/elements/Shell.h"
#include "resources/QuillharborModule.h"

namespace qh {

// The navigation shell around the application's one page, the welcome page.
class RootShell final : public ui::Shell {
  UI_CREATABLE(RootShell, ui::Shell, kQuillharborModule)

 public:
  static constexpr std::string_view kTitle = "Quillharbor";
  static constexpr std::string_view kContentTitle = "Welcome";
  static constexpr std::string_view kContentRoute = "welcome";

  RootShell();

 private:
  void InitializeContent();
};

}  // namespace qh
