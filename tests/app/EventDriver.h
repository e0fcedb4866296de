/*
 * Launches the application, draws random events from a seed and applies each one twice: to the
 * headless platform or the button, and to a small model of the expected page. After each event the
 * two are compared, and the first difference records a failure and ends the run. The model never
 * reads the page, so a mistake in the page cannot leak into what is expected of it. An optional
 * start count is written straight into the page before the first event, which puts the 32-bit
 * limit within reach.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "framework/core/Color.h"
#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/Shell.h"
#include "framework/elements/VerticalStack.h"
#include "tests/app/LaunchedApp.h"
#include "tests/app/PageParts.h"

// Drives the launched application with long seeded sequences of user and system events and
// checks it after every step against a model written from what the page should do, not from
// the code: the count and its wording, the notice, the visual state and every colour shown.

namespace qh::testing {

// The values run from 0 without gaps because the driver draws a number and casts it. kCount must
// stay last: it is the number of real events, 14, and is never drawn. A new event goes before it
// and needs its own case in Drive; failure messages print the number, so 2 means Release.
enum class Event {
  Click,
  Press,
  Release,
  Enable,
  Disable,
  PointerEnter,
  PointerLeave,
  Light,
  Dark,
  Resign,
  Background,
  Foreground,
  Activate,
  TimeChange,
  kCount,
};

// What the page should show, kept independently of the implementation.
struct Model {
  std::int64_t taps = 0;  // never wraps; the page shows it modulo 2^32, as a signed number
  bool enabled = true;
  bool pointerOver = false;
  bool pressed = false;
  bool dark = false;
  std::string lastNotice;
  std::size_t notices = 0;

  std::int64_t ShownCount() const {
    // The remainder of a negative number is negative in C++, so 2^32 is added and the remainder
    // taken again to land in 0 to 2^32-1. The upper half then maps to negative numbers: 2147483648
    // taps give 2147483648 - 4294967296 = -2147483648.
    const std::int64_t m = ((taps % 4294967296LL) + 4294967296LL) % 4294967296LL;
    return m >= 2147483648LL ? m - 4294967296LL : m;
  }
  std::string Caption() const {
    // Tests the true number of taps, not the shown one: a count that had wrapped round to 0 would
    // read "Pressed 0 times", not the opening caption.
    if (taps == 0) return "Tap to count";
    const std::int64_t n = ShownCount();
    // Only exactly 1 is singular, so -1 reads "Pressed -1 times".
    return "Pressed " + std::to_string(n) + (n == 1 ? " time" : " times");
  }
  void Tap() {
    // Counts first, so that the notice carries the new number.
    ++taps;
    lastNotice = Caption();
    ++notices;
  }
  std::string State() const {
    // Disabled hides the pointer's state without forgetting it: enter, disable, enable ends in
    // PointerOver. A press has no visual state of its own here.
    if (!enabled) return "Disabled";
    return pointerOver ? "PointerOver" : "Normal";
  }
  // The theme's colours, as the design gives them.
  std::string ButtonText() const {
    if (!enabled) return dark ? "#C8C8C8" : "#141414";
    return dark ? "#242424" : "#FFFFFF";
  }
  std::string ButtonBackground() const {
    if (!enabled) return dark ? "#404040" : "#C8C8C8";
    return dark ? "#AC99EA" : "#512BD4";
  }
  std::string Heading() const { return dark ? "#FFFFFF" : "#190649"; }
  std::string Page() const { return dark ? "#1F1F1F" : "#FFFFFF"; }
};

inline std::string Hex(const ui::BindableObject& o, const ui::BindableProperty& p) {
  auto color = o.GetValue(p).As<ui::Color>();
  // A property that holds no colour gives "none", which equals no expected code, so the comparison
  // fails instead of dereferencing null.
  return color ? color->ToHex() : "none";
}

inline std::uint64_t SeedFromEnvironment(std::uint64_t fallback) {
  const char* text = std::getenv("QH_SEED");
  // Text that is not a number reads as seed 0, not as the fallback.
  return text != nullptr ? std::strtoull(text, nullptr, 10) : fallback;
}

// Runs `steps` events from `seed`; returns at the first broken invariant.
inline void Drive(std::uint64_t seed, std::int64_t steps, std::int32_t startCount) {
  SCOPED_TRACE("seed " + std::to_string(seed) + " (rerun with QH_SEED=" + std::to_string(seed) +
               ")");
  LaunchedApp launched;
  auto& platform = launched.platform;
  WelcomePage& page = launched.Page();
  ui::Button& button = launched.Counter();
  const PageParts parts = FindParts(page);
  ui::Label* heading = parts.heading;
  ui::Label* subheading = parts.subheading;
  ui::Image* picture = parts.picture;
  ui::VerticalStack* column = parts.column;
  // Taken before any event, so the later check catches parts added to or removed from the column
  // during the run.
  const std::size_t columnParts = column->ChildCount();
  ui::Element& shell = *platform.App().MainPage();

  Model model;
  if (startCount != 0) {
    // Writes the field alone: no caption is rebuilt and no notice is sent. The model takes over
    // the count but not a notice, and the caption goes unchecked until a tap has rewritten it.
    WelcomePageTestAccess::SeedTapCount(page, startCount);
    model.taps = startCount;
    model.lastNotice.clear();
  }
  // Before the first tap after seeding, the caption still reads as built.
  bool captionFromModel = startCount == 0;

  // The generator's output is fixed by the standard but the distribution's is not, so a seed
  // repeats a run only with the same standard library.
  std::mt19937_64 random(seed);
  // Both bounds are inclusive, hence the -1 that keeps kCount out.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(Event::kCount) - 1);
  for (std::int64_t step = 0; step < steps; ++step) {
    const auto event = static_cast<Event>(pick(random));
    switch (event) {
      case Event::Click:
        platform.Click(button);  // a whole press and release: it also ends any earlier press
        // The comma puts both actions under the one condition; a semicolon would mark the caption
        // as checkable even when a disabled button ignored the click.
        if (model.enabled) model.Tap(), captionFromModel = true;
        model.pressed = false;
        break;
      case Event::Press:
        platform.Press(button);
        // A press on a disabled button is not remembered, so enabling it and then releasing counts
        // nothing.
        if (model.enabled) model.pressed = true;
        break;
      case Event::Release:
        platform.Release(button);
        // Counts when the press began on an enabled button and the button is enabled now.
        // Disabling in between does not cancel the press: press, disable, enable, release is one
        // tap.
        if (model.pressed && model.enabled) model.Tap(), captionFromModel = true;
        model.pressed = false;
        break;
      case Event::Enable:
        button.SetValue(ui::VisualElement::IsEnabled, true);
        model.enabled = true;
        break;
      case Event::Disable:
        button.SetValue(ui::VisualElement::IsEnabled, false);
        model.enabled = false;
        break;
      case Event::PointerEnter:
        platform.PointerEnter(button);
        model.pointerOver = true;
        break;
      case Event::PointerLeave:
        platform.PointerLeave(button);
        model.pointerOver = false;
        break;
      case Event::Light:
        platform.SetAppearance(ui::Appearance::Light);
        model.dark = false;
        break;
      case Event::Dark:
        platform.SetAppearance(ui::Appearance::Dark);
        model.dark = true;
        break;
      case Event::Resign:
        // The lifecycle events leave the model alone, so the checks below demand that they change
        // nothing on the page. They come in any order, even ones a real system would not send.
        platform.Send(ui::LifecycleEvent::WillResignActive);
        break;
      case Event::Background:
        platform.Send(ui::LifecycleEvent::DidEnterBackground);
        break;
      case Event::Foreground:
        platform.Send(ui::LifecycleEvent::WillEnterForeground);
        break;
      case Event::Activate:
        platform.Send(ui::LifecycleEvent::DidBecomeActive);
        break;
      case Event::TimeChange:
        platform.Send(ui::LifecycleEvent::SignificantTimeChange);
        break;
      case Event::kCount:
        break;
    }

    // Returns nothing, so that "return fail(...)" both records the failure and leaves Drive; later
    // steps would only repeat the same difference.
    const auto fail = [&](const char* what) {
      ADD_FAILURE() << what << " after step " << step << " (event " << static_cast<int>(event)
                    << ")";
    };
    if (page.TapCount() != model.ShownCount()) return fail("tap count");
    if (captionFromModel && button.GetText() != model.Caption()) return fail("caption");
    if (platform.Announcements().size() != model.notices) return fail("notice count");
    // The count is compared before the text, so the record is known to be non-empty when its last
    // entry is read.
    if (model.notices > 0 && platform.Announcements().back() != model.lastNotice) {
      return fail("notice text");
    }
    if (button.CurrentState() != model.State()) return fail("visual state");
    if (Hex(button, ui::Button::TextColor) != model.ButtonText()) return fail("button text");
    if (Hex(button, ui::VisualElement::BackgroundColor) != model.ButtonBackground()) {
      return fail("button background");
    }
    if (Hex(*heading, ui::Label::TextColor) != model.Heading()) return fail("heading colour");
    if (Hex(*subheading, ui::Label::TextColor) != model.Heading()) return fail("subheading");
    if (Hex(page, ui::VisualElement::BackgroundColor) != model.Page()) return fail("page colour");
    // The shell's bar has no colour of its own in the model: it must match the page in both
    // appearances.
    if (Hex(shell, ui::Shell::ChromeBackgroundColor) != model.Page()) return fail("bar colour");
    if (heading->Get(ui::Label::Text) != WelcomePage::kHeading ||
        subheading->Get(ui::Label::Text) != WelcomePage::kSubheading ||
        picture->Get(ui::VisualElement::Height) != 185.0 || column->ChildCount() != columnParts) {
      return fail("the rest of the page changed");
    }
    // Drop old notices so that a long run does not grow its own record.
    if (platform.Announcements().size() > 1024) {
      // The record and the model's count are emptied together, or the next count check would fail.
      // With the count at 0 the notice text is skipped until another tap sends one.
      platform.ClearAnnouncements();
      model.notices = 0;
      model.lastNotice.clear();
    }
  }
}

}  // namespace qh::testing
