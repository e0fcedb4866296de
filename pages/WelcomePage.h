#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/elements/Button.h"
#include "framework/elements/ContentPage.h"
#include "resources/QuillharborModule.h"

namespace qh {

// The application's one screen: a picture, a heading, a subheading and a button that counts
// its taps.
class WelcomePage final : public ui::ContentPage {
  UI_CREATABLE(WelcomePage, ui::ContentPage, kQuillharborModule)

 public:
  // The caption after a tap is prefix, count, suffix; the suffix for exactly one tap is one
  // character shorter than the other.
  static constexpr std::string_view kCaptionPrefix = "Pressed ";
  static constexpr std::string_view kSingularSuffix = " time";
  static constexpr std::string_view kPluralSuffix = " times";
  static_assert(kCaptionPrefix.size() + kSingularSuffix.size() == 13);
  static_assert(kCaptionPrefix.size() + kPluralSuffix.size() == 14);

  static constexpr std::string_view kCounterName = "TapCounter";
  static constexpr std::string_view kPictureFile = "lighthouse.svg";
  static constexpr std::string_view kPictureDescription =
      "A lighthouse at the mouth of a quiet harbour";
  static constexpr std::string_view kHeading = "Welcome to Quillharbor";
  static constexpr std::string_view kSubheading = "A calm place to begin";
  static constexpr std::string_view kSubheadingDescription = "Quillharbor welcomes you aboard";
  static constexpr std::string_view kCounterText = "Tap to count";
  static constexpr std::string_view kCounterHint = "Counts every tap you make";

  WelcomePage();

  // Counts the tap and shows the new count on the button.
  void OnCounterTapped(ui::Object& sender, const ui::EventArgs& args);

  std::int32_t TapCount() const { return tapCount; }
  ui::Button& CounterButton() const { return *counterButton; }

 private:
  friend class WelcomePageTestAccess;  // seeds the count near its limit

  void InitializeContent();

  std::shared_ptr<ui::Button> counterButton;
  std::int32_t tapCount = 0;
};

}  // namespace qh
