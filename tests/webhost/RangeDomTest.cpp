// The range controls in the DOM: the nodes and attributes a reader's browser and assistive
// technology get, and what the reader's input does to the element.
#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/elements/Accessibility.h"
#include "framework/elements/BusyIndicator.h"
#include "framework/elements/ProgressBar.h"
#include "framework/elements/Slider.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/HandlerTable.h"

namespace qh::web {
namespace {

using emscripten::val;

// getAttribute gives null for an attribute that is absent but an empty string for one present
// without a value, so "(none)" and "" are different answers. The check of "disabled" on the slider
// depends on that difference.
std::string Attribute(const val& node, const char* name) {
  const val value = node.call<val>("getAttribute", std::string(name));
  return value.isNull() ? std::string("(none)") : value.as<std::string>();
}

// Finds a descendant by class, given without its dot. The parent is taken by non-const reference,
// so it must be a named val and not a temporary.
val Child(val& node, const char* className) {
  return node.call<val>("querySelector", std::string(".") + className);
}

// Everything set before CreateView must show in the first drawing; the disabling at the end then
// checks that a change after showing reaches the same nodes.
TEST(SliderInTheDom, IsANativeRangeInputOverTheThemesDrawing) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto slider = std::make_shared<ui::Slider>();
  // The range comes before the value: 25 within 0 to 100 gives the "25" of the attributes and the
  // 0.25 of the drawing.
  slider->SetValue(ui::Slider::Maximum, 100);
  slider->SetValue(25.0);
  slider->SetValue(ui::Slider::ThumbColor, ui::Colors::Black);
  slider->SetValue(ui::Accessibility::Description, "Volume");
  val node = host.CreateView(*slider);

  val input = Child(node, "slider-input");
  EXPECT_EQ(input["tagName"].as<std::string>(), "INPUT");
  EXPECT_EQ(Attribute(input, "type"), "range");
  EXPECT_EQ(Attribute(input, "step"), "any");  // arrows a hundredth, pages a tenth
  EXPECT_EQ(Attribute(input, "min"), "0");
  EXPECT_EQ(Attribute(input, "max"), "100");
  EXPECT_EQ(Attribute(input, "value"), "25");
  EXPECT_EQ(Attribute(input, "aria-valuetext"), "25");
  EXPECT_EQ(Attribute(input, "aria-label"), "Volume");
  EXPECT_EQ(Attribute(node, "aria-label"), "(none)");  // the input is named, not its frame
  // The drawing: one box per colour, hidden from assistive technology.
  for (const char* part : {"MinimumTrackColor", "MaximumTrackColor", "ThumbColor"}) {
    // Without this flag a part that was never drawn would pass unnoticed, since the loop checks
    // only the children it recognises.
    bool found = false;
    for (int i = 0; i < node["children"]["length"].as<int>(); ++i) {
      val child = node["children"][i];
      if (Attribute(child, "data-part") != part) continue;
      found = true;
      EXPECT_EQ(Attribute(child, "aria-hidden"), "true");
      // Only the thumb was given a colour by this test, so only its value can be stated here.
      if (std::string(part) == "ThumbColor") {
        EXPECT_EQ(
            child["styles"].call<val>("get", std::string("background-color")).as<std::string>(),
            "rgba(0, 0, 0, 1)");
      }
    }
    EXPECT_TRUE(found) << part;
  }
  // The share of the range covered, (25 - 0) / (100 - 0), handed to the styles as a custom
  // property.
  EXPECT_EQ(node["styles"].call<val>("get", std::string("--fraction")).as<std::string>(), "0.25");
  // The listener is recorded on the frame and not on the input itself: input events bubble, so the
  // frame hears them.
  EXPECT_EQ(node["listened"][0].as<std::string>(), "input");

  // A boolean attribute counts by being present, so the expected value is empty and not "true".
  slider->SetValue(ui::VisualElement::IsEnabled, false);
  EXPECT_EQ(Attribute(input, "disabled"), "");
}

TEST(SliderInTheDom, TheReadersInputSetsTheValueOnceClampedAndNonsenseIsIgnored) {
  // An error handed to this callback fails the test, so text that is no number must be ignored
  // quietly, not reported.
  DomHost host(DomHandlerRows(), [](const std::exception& e) { FAIL() << e.what(); });
  auto slider = std::make_shared<ui::Slider>();
  slider->SetValue(ui::Slider::Maximum, 10);
  val node = host.CreateView(*slider);
  std::vector<double> changes;
  // Setting the same value twice leaves GetValue unchanged, so only a log of the events can show
  // that the repeat was not announced.
  ui::Subscription log =
      slider->ValueChanged.Subscribe([&](ui::Object&, const ui::ValueChangedEventArgs& args) {
        changes.push_back(args.newValue);
      });
  val input = Child(node, "slider-input");
  const int id = host.IdOf(*slider);

  const struct {
    const char* typed;
    double value;
  } inputs[] = {{"2.5", 2.5}, {"2.5", 2.5}, {"abc", 2.5}, {"", 2.5}, {"NaN", 2.5}, {"40", 10}};
  // The rows run in order on one slider, so each builds on the last: 2.5 is taken, its repeat and
  // the three unusable texts leave it at 2.5, and 40 is brought down to the maximum, 10.
  for (const auto& in : inputs) {
    // Dispatch carries only an id and an event name, so the typed text has to be in the node
    // before the event is sent.
    input.set("value", std::string(in.typed));
    host.Dispatch(id, "input");
    EXPECT_EQ(slider->GetValue(), in.value) << in.typed;
  }
  // Six inputs but two changes: the first 2.5, and the 40 that became 10.
  EXPECT_EQ(changes, (std::vector<double>{2.5, 10}));
  // The last text typed was "40", so a "10" here can only have been written back by the host.
  EXPECT_EQ(Attribute(input, "value"), "10");  // shows where the element put it
}

TEST(ProgressBarInTheDom, IsAProgressbarWithAPercentageAndAFillInTheThemesColour) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto bar = std::make_shared<ui::ProgressBar>();
  bar->SetValue(ui::ProgressBar::ProgressColor, ui::Colors::Black);
  bar->SetValue(ui::Accessibility::Description, "Download");
  val node = host.CreateView(*bar);
  // Set after the node exists, so the readings below are of an update. The 2 is held to 1, which
  // gives 100 for both the value and the width.
  bar->SetProgress(2);  // clamped: all done
  EXPECT_EQ(Attribute(node, "role"), "progressbar");
  EXPECT_EQ(Attribute(node, "aria-valuemin"), "0");
  EXPECT_EQ(Attribute(node, "aria-valuemax"), "100");
  EXPECT_EQ(Attribute(node, "aria-valuenow"), "100");
  EXPECT_EQ(Attribute(node, "aria-label"), "Download");
  val fill = Child(node, "progress-fill");
  EXPECT_EQ(Attribute(fill, "data-part"), "ProgressColor");
  EXPECT_EQ(fill["styles"].call<val>("get", std::string("width")).as<std::string>(), "100%");
  EXPECT_EQ(fill["styles"].call<val>("get", std::string("background-color")).as<std::string>(),
            "rgba(0, 0, 0, 1)");
  // A full bar can go back: 0.25 of 100 is 25.
  bar->SetProgress(0.25);
  EXPECT_EQ(Attribute(node, "aria-valuenow"), "25");
}

// In ARIA a progressbar without aria-valuenow is one whose progress is unknown, which is why the
// absence of that attribute is checked and not some value.
TEST(BusyIndicatorInTheDom, IsABusyProgressbarWithNoValueWhileRunningAndHiddenWhenStopped) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto busy = std::make_shared<ui::BusyIndicator>();
  busy->SetValue(ui::BusyIndicator::Color, ui::Colors::Black);
  busy->SetValue(ui::Accessibility::Description, "Loading");
  val node = host.CreateView(*busy);
  EXPECT_EQ(Attribute(node, "role"), "progressbar");
  EXPECT_EQ(Attribute(node, "aria-valuenow"), "(none)");  // no value: it only says work goes on
  EXPECT_EQ(Attribute(node, "aria-label"), "Loading");
  EXPECT_EQ(Attribute(node, "data-running"), "(none)");  // stopped: hidden, by the rules
  EXPECT_EQ(node["styles"].call<val>("get", std::string("color")).as<std::string>(),
            "rgba(0, 0, 0, 1)");
  // The wheel is hidden from assistive technology because the outer node already carries the role
  // and the label.
  val wheel = Child(node, "busy-wheel");
  EXPECT_EQ(Attribute(wheel, "aria-hidden"), "true");
  EXPECT_EQ(Attribute(wheel["children"][0], "data-part"), "Color");

  busy->SetIsRunning(true);
  EXPECT_EQ(Attribute(node, "data-running"), "true");
  EXPECT_EQ(Attribute(node, "aria-busy"), "true");
  // Stopping removes aria-busy altogether; it is not left behind as "false".
  busy->SetIsRunning(false);
  EXPECT_EQ(Attribute(node, "aria-busy"), "(none)");
}

}  // namespace
}  // namespace qh::web
