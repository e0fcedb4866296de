/*
 * Checks how Slider and ProgressBar keep a number inside a range. Out-of-range places, infinities
 * included, are clamped to the nearest end, while NaN, or an end that is not finite, is refused
 * with a PropertyError that leaves the state as it was. The slider tests drive the value, its two
 * ends and its style layers through the property system, with WithRange setting up the range and
 * ValueLog recording the events raised. The order of the calls inside a test matters, because
 * clamping depends on the range at that moment and a set value once clamped stays clamped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/core/Errors.h"
#include "framework/elements/ProgressBar.h"
#include "framework/elements/Slider.h"

namespace ui {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN is neither below nor above any number, so comparing it with the two ends cannot place it.
// That is why it has refusal cases where the infinities have clamping ones.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every ValueChanged a slider raises, in order.
struct ValueLog {
  // The handler captures this, so a log has to stay at the address where it was built: a copy's
  // subscription would still write to the original.
  explicit ValueLog(Slider& slider)
      : subscription(slider.ValueChanged.Subscribe(
            [this](Object&, const ValueChangedEventArgs& args) { changes.push_back(args); })) {}
  // Declared before the subscription, so the vector exists before the handler can run and is
  // destroyed after the subscription.
  std::vector<ValueChangedEventArgs> changes;
  Subscription subscription;
};

// Sets the maximum first. A minimum above the current maximum would drag the maximum along, so for
// 10..20 on a new slider the maximum goes to 20 before the minimum goes to 10. The slider itself
// is returned, so a call can be chained onto it.
Slider& WithRange(Slider& slider, double minimum, double maximum) {
  slider.SetValue(Slider::Maximum, maximum);
  slider.SetValue(Slider::Minimum, minimum);
  return slider;
}

TEST(SliderValue, IsClampedToItsRangeOrRefusedWithTheProperty) {
  struct Case {
    const BindableProperty& property;
    double asked;
    double value;         // the slider's value after
    const char* refusal;  // the error's words, or null when taken
  } cases[] = {
      {Slider::Value, 15, 10, nullptr},
      {Slider::Value, -3, 0, nullptr},
      {Slider::Value, kInf, 10, nullptr},
      {Slider::Value, -kInf, 0, nullptr},
      {Slider::Value, kNaN, 4,
       "Slider.Value does not take this value: a place on a range is a number, not NaN"},
      {Slider::Minimum, kNaN, 4,
       "Slider.Minimum does not take this value: an end of a range is a finite number"},
      {Slider::Maximum, kInf, 4,
       "Slider.Maximum does not take this value: an end of a range is a finite number"},
      {Slider::Minimum, -kInf, 4,
       "Slider.Minimum does not take this value: an end of a range is a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property.FullName() + " = " + std::to_string(c.asked));
    Slider slider;
    // 4 differs from both ends, so a refused case that still reads 4 shows that nothing was
    // clamped or reset on the way to the error.
    WithRange(slider, 0, 10).SetValue(4.0);
    if (c.refusal == nullptr) {
      slider.SetValue(c.property, c.asked);
    } else {
      try {
        slider.SetValue(c.property, c.asked);
        // Reached only if the set did not throw. It records the failure and lets the checks below
        // run as well.
        ADD_FAILURE() << "taken";
      } catch (const PropertyError& error) {
        EXPECT_STREQ(error.what(), c.refusal);
      }
    }
    // Checked on both paths: a refused end must leave the value and both ends untouched, and a
    // value that is taken must not move the ends.
    EXPECT_EQ(slider.GetValue(), c.value);
    EXPECT_EQ(slider.Get(Slider::Minimum), 0);
    EXPECT_EQ(slider.Get(Slider::Maximum), 10);
  }
}

TEST(SliderValue, BoundsSetInEitherOrderGiveTheRangeAsked) {
  struct Case {
    double minimum, maximum;
  } cases[] = {{10, 20}, {-10, -5}, {-3, 3}, {7, 7}};
  for (const Case& c : cases) {
    for (const bool minimumFirst : {true, false}) {
      SCOPED_TRACE(std::to_string(c.minimum) + ".." + std::to_string(c.maximum) +
                   (minimumFirst ? ", minimum first" : ", maximum first"));
      Slider slider;
      // The minimum is set either here or after the maximum, so one pass sets each end exactly
      // once.
      if (minimumFirst) slider.SetValue(Slider::Minimum, c.minimum);
      slider.SetValue(Slider::Maximum, c.maximum);
      if (!minimumFirst) slider.SetValue(Slider::Minimum, c.minimum);
      EXPECT_EQ(slider.Get(Slider::Minimum), c.minimum);
      EXPECT_EQ(slider.Get(Slider::Maximum), c.maximum);
      EXPECT_GE(slider.GetValue(), c.minimum);
      EXPECT_LE(slider.GetValue(), c.maximum);
    }
  }
}

TEST(SliderValue, ChangesAreRaisedOncePerChangeWithTheOldAndNewValue) {
  Slider slider;
  // Subscribed before the range is set, so an event raised by moving the ends alone would be
  // caught.
  ValueLog log(slider);
  WithRange(slider, 0, 10);
  EXPECT_TRUE(log.changes.empty());  // the value 0 stands in the new range
  slider.SetValue(8.0);
  slider.SetValue(8.0);  // the same again
  slider.SetValue(12.0);
  slider.SetValue(13.0);  // clamped to where it already is
  // Four sets give two changes, 0 to 8 and 8 to 10. An unchanged value is recognised after
  // clamping, so 13 becomes 10 and raises nothing. The size is asserted because the lines below
  // index into the log.
  ASSERT_EQ(log.changes.size(), 2u);
  EXPECT_EQ(log.changes[0].oldValue, 0);
  EXPECT_EQ(log.changes[0].newValue, 8);
  EXPECT_EQ(log.changes[1].newValue, 10);

  // The range moves past the value: it follows, once.
  slider.SetValue(Slider::Maximum, 5.0);
  ASSERT_EQ(log.changes.size(), 3u);
  EXPECT_EQ(log.changes[2].oldValue, 10);
  EXPECT_EQ(log.changes[2].newValue, 5);
  // A minimum above the maximum carries both the maximum and the value along, once.
  slider.SetValue(Slider::Minimum, 20.0);
  EXPECT_EQ(slider.Get(Slider::Maximum), 20);
  ASSERT_EQ(log.changes.size(), 4u);
  EXPECT_EQ(log.changes[3].newValue, 20);
  // A range that still holds the value leaves it alone.
  slider.SetValue(Slider::Maximum, 30.0);
  EXPECT_EQ(log.changes.size(), 4u);
}

TEST(SliderValue, EveryLayerIsHeldInTheRangeAndPrecedenceStands) {
  Slider slider;
  // A lower layer is clamped even while another hides it. The maximum of 0.5 cuts both the 1 set
  // on top and this 0.8, so clearing the upper value uncovers 0.5, and widening the range to 1
  // does not bring 0.8 back.
  slider.SetValue(Slider::Value, 0.8, ValueLayer::ImplicitStyle);
  slider.SetValue(Slider::Value, 7.0);  // clamped to 1
  EXPECT_EQ(slider.GetValue(), 1);
  slider.SetValue(Slider::Maximum, 0.5);
  EXPECT_EQ(slider.GetValue(), 0.5);
  slider.ClearValue(Slider::Value);  // the style's value, clamped too
  EXPECT_EQ(slider.GetValue(), 0.5);
  slider.SetValue(Slider::Maximum, 1.0);
  EXPECT_EQ(slider.GetValue(), 0.5);  // a clamped value does not return

  // With no value set, the default is held in the range: at its nearest end.
  Slider unset;
  WithRange(unset, 10, 20);
  EXPECT_EQ(unset.GetValue(), 10);
  // ... which nobody set: every layer still says so.
  for (const ValueLayer layer : {ValueLayer::ImplicitStyle, ValueLayer::ExplicitStyle,
                                 ValueLayer::VisualState, ValueLayer::Local}) {
    EXPECT_FALSE(unset.IsSet(Slider::Value, layer));
  }
  unset.SetValue(Slider::Value, 15.0, ValueLayer::ExplicitStyle);
  EXPECT_EQ(unset.GetValue(), 15);  // a style outranks the held default
  unset.ClearValue(Slider::Value, ValueLayer::ExplicitStyle);
  EXPECT_EQ(unset.GetValue(), 10);
  // A style set and cleared below the held default leaves it held; the range widened, the
  // default needs no holding.
  unset.SetValue(Slider::Value, 12.0, ValueLayer::ImplicitStyle);
  EXPECT_EQ(unset.GetValue(), 12);
  unset.ClearValue(Slider::Value, ValueLayer::ImplicitStyle);
  EXPECT_EQ(unset.GetValue(), 10);
  EXPECT_FALSE(unset.IsSet(Slider::Value, ValueLayer::ImplicitStyle));
  // Unlike the clamped style value above, the default was never overwritten: once the range
  // reaches down to 0 again, the value reads 0 and not the 10 it was held at.
  unset.SetValue(Slider::Minimum, 0.0);
  EXPECT_EQ(unset.GetValue(), 0);
}

TEST(SliderValue, KeysAndDraggingMoveItWithinTheRange) {
  Slider slider;
  WithRange(slider, -100, 100);
  ValueLog log(slider);
  // On this range, 200 wide, the small step moves the value by 2 and the large one by 20: 0, 2,
  // then -18. A fraction counts from the minimum, so 0.25 is -100 + 0.25 * 200 = -50.
  slider.StepBy(Slider::kSmallStep);
  EXPECT_DOUBLE_EQ(slider.GetValue(), 2);
  slider.StepBy(-Slider::kLargeStep);
  EXPECT_DOUBLE_EQ(slider.GetValue(), -18);
  slider.SetFraction(0.25);
  EXPECT_DOUBLE_EQ(slider.GetValue(), -50);
  EXPECT_DOUBLE_EQ(slider.Fraction(), 0.25);
  slider.SetFraction(1.5);  // dragged past the end
  EXPECT_EQ(slider.GetValue(), 100);
  slider.StepBy(Slider::kLargeStep);  // at the end already
  // The four changes are to 2, -18, -50 and 100. The last step is clamped back to 100 and raises
  // nothing.
  EXPECT_EQ(log.changes.size(), 4u);

  // A range of no width would make the fraction 0 / 0, which is NaN. It has to read 0 instead, and
  // setting any fraction leaves the value at the one place there is.
  Slider empty;
  WithRange(empty, 3, 3);
  EXPECT_EQ(empty.Fraction(), 0);
  empty.SetFraction(0.7);
  EXPECT_EQ(empty.GetValue(), 3);
}

TEST(SliderValue, IsToldToTheStepsPrecision) {
  const struct {
    double minimum, maximum, value;
    const char* text;
  } cases[] = {
      {0, 1, 0.372, "0.37"},
      {0, 100, 37.4, "37"},
      {-1, 0, -0.001, "0.00"},
      {0, 1e6, 1e6, "1000000"},
  };
  for (const auto& c : cases) {
    Slider slider;
    WithRange(slider, c.minimum, c.maximum).SetValue(c.value);
    EXPECT_EQ(slider.ValueText(), c.text);
  }
}

TEST(ProgressBarProgress, IsClampedToNothingDoneToAllDoneAndNaNIsRefused) {
  const struct {
    double asked, stored;
  } cases[] = {{0.4, 0.4}, {2, 1}, {-1, 0}, {kInf, 1}, {-kInf, 0}};
  for (const auto& c : cases) {
    ProgressBar bar;
    int changes = 0;
    auto subscription =
        bar.PropertyChanged.Subscribe([&](Object&, const PropertyChangedArgs&) { ++changes; });
    bar.SetProgress(c.asked);
    // Setting the same number again must add no event, also when it was clamped: 2 is stored as 1,
    // and the second 2 compares equal to that.
    bar.SetProgress(c.asked);
    EXPECT_EQ(bar.GetProgress(), c.stored) << c.asked;
    EXPECT_EQ(changes, c.stored != 0 ? 1 : 0) << c.asked;  // 0 is where it starts
  }
  ProgressBar bar;
  bar.SetProgress(0.5);
  // EXPECT_THROW checks only the type and swallows the exception, so the message is compared in an
  // inner catch.
  EXPECT_THROW(
      {
        try {
          bar.SetProgress(kNaN);
        } catch (const PropertyError& error) {
          EXPECT_STREQ(error.what(),
                       "ProgressBar.Progress does not take this value: a place on a range is a "
                       "number, not NaN");
          // Passes the same error on to EXPECT_THROW, which would otherwise report that nothing
          // was thrown.
          throw;
        }
      },
      PropertyError);
  EXPECT_EQ(bar.GetProgress(), 0.5);
}

}  // namespace
}  // namespace ui
