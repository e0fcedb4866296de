/*
 * Builds the gallery page from constant tables. A row of kSections ties a control's heading to its
 * samples, its maker function and its way of being named; the constructor walks the rows in order
 * and adds a heading and a grid for each. Samples lays out the grid and asks Cell for its entries.
 * Cell calls the section's maker, then applies what the controls have in common: the id, the
 * enabled state and, for captioned ones, the spoken name and the caption above. A maker therefore
 * sets only what is particular to its control.
 */
#include "gallery/GalleryPage.h"

#include <memory>
#include <string>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Border.h"
#include "framework/elements/BusyIndicator.h"
#include "framework/elements/Button.h"
#include "framework/elements/CheckBox.h"
#include "framework/elements/ColorBox.h"
#include "framework/elements/Frame.h"
#include "framework/elements/Grid.h"
#include "framework/elements/Image.h"
#include "framework/elements/ImageButton.h"
#include "framework/elements/Label.h"
#include "framework/elements/PageIndicator.h"
#include "framework/elements/ProgressBar.h"
#include "framework/elements/RadioButton.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/Slider.h"
#include "framework/elements/Switch.h"
#include "framework/elements/VerticalStack.h"

namespace gallery {
namespace {

using ViewPtr = std::shared_ptr<ui::View>;

// Shared by the image and the picture button, so both show the same file.
constexpr std::string_view kPicture = "lighthouse.svg";

// clang-format off
constexpr Sample kLabels[] = {
    {"label-enabled",   "Enabled text"},
    {"label-disabled",  "Disabled text",  0, false},
};
constexpr Sample kButtons[] = {
    {"button-enabled",   "Enabled"},
    {"button-disabled",  "Disabled",  0, false},
};
// The value is the starting state and the flag after it is `enabled`; the captions repeat both in
// words, so a changed entry needs its caption changed too.
constexpr Sample kSwitches[] = {
    {"switch-on",            "On",             1},
    {"switch-off",           "Off",            0},
    {"switch-on-disabled",   "On, disabled",   1, false},
    {"switch-off-disabled",  "Off, disabled",  0, false},
};
constexpr Sample kCheckBoxes[] = {
    {"checkbox-checked",             "Checked",              1},
    {"checkbox-unchecked",           "Unchecked",            0},
    {"checkbox-checked-disabled",    "Checked, disabled",    1, false},
    {"checkbox-unchecked-disabled",  "Unchecked, disabled",  0, false},
};
// The enabled pair is one group and the disabled pair another: one checked in each.
constexpr Sample kRadioButtons[] = {
    {"radio-checked",             "Checked",              1},
    {"radio-unchecked",           "Unchecked",            0},
    {"radio-checked-disabled",    "Checked, disabled",    1, false},
    {"radio-unchecked-disabled",  "Unchecked, disabled",  0, false},
};
// Values of 0 to 100.
constexpr Sample kSliders[] = {
    {"slider-min",       "Value 0",             0},
    {"slider-mid",       "Value 50 of 100",     50},
    {"slider-max",       "Value 100",           100},
    {"slider-disabled",  "Value 30, disabled",  30, false},
};
// Fractions of 1, passed to SetProgress unchanged, unlike the sliders' values.
constexpr Sample kProgressBars[] = {
    {"progress-empty",     "No progress",        0},
    {"progress-half",      "Half done",          0.5},
    {"progress-full",      "Done",               1},
    {"progress-disabled",  "A third, disabled",  0.3, false},
};
// MakeBusyIndicator runs the indicator for a value other than 0.
constexpr Sample kBusyIndicators[] = {
    {"busy-running",  "Running",  1},
    {"busy-stopped",  "Stopped",  0},
};
// The dot shown as selected, of four.
constexpr Sample kPageIndicators[] = {
    {"pageindicator-first",  "Page 1 of 4",  0},
    {"pageindicator-last",   "Page 4 of 4",  3},
};
// No value is given, as MakeColorBox ignores its sample; Cell still uses the id and the caption.
constexpr Sample kColorBoxes[] = {
    {"colorbox",  "The theme's colour"},
};
constexpr Sample kBorders[] = {
    {"border",  "Around a label"},
};
// The value switches the shadow: the first entry leaves it at the default 0, so its frame has
// none.
constexpr Sample kFrames[] = {
    {"frame",         "Around a label"},
    {"frame-shadow",  "With a shadow",  1},
};
constexpr Sample kImageButtons[] = {
    {"imagebutton-enabled",   "Enabled"},
    {"imagebutton-disabled",  "Disabled",  0, false},
};
// This caption is not shown above the picture; MakeImage turns it into the picture's description.
constexpr Sample kImages[] = {
    {"image",  "A lighthouse at the mouth of a quiet harbour"},
};
// clang-format on

// What a sample is called for a reader: the control and the state it starts in, mid-sentence
// ("Switch starting off, disabled"); the reader hears the state it is in now from the control.
std::string NameOf(std::string_view control, const Sample& sample) {
  // For "Switch" and "Off, disabled" the joined text is "Switch starting Off, disabled", 29
  // characters long.
  std::string name(control);
  name.append(" starting ").append(sample.caption);
  // Where the caption begins, counted back from the end: 29 - 13 = 16 in that example, the index
  // of the "O".
  const std::size_t first = name.size() - sample.caption.size();
  // The bound check covers an empty caption, where `first` equals the size. Only the letters A to
  // Z are lowered; a caption that begins with something else stays as written.
  if (first < name.size() && name[first] >= 'A' && name[first] <= 'Z') name[first] += 'a' - 'A';
  return name;
}

std::shared_ptr<ui::Label> Text(std::string_view text) {
  auto label = std::make_shared<ui::Label>();
  label->SetValue(ui::Label::Text, text);
  return label;
}

// Each control's own maker: the element in the sample's state, given the name a reader hears.
ViewPtr MakeLabel(const Sample& sample, const std::string&) {
  // The caption is the label's visible text, which is why the section is marked OwnText and gets
  // no second caption.
  return Text(sample.caption);
}
ViewPtr MakeButton(const Sample& sample, const std::string&) {
  auto button = std::make_shared<ui::Button>();
  button->SetValue(ui::Button::Text, sample.caption);
  return button;
}
ViewPtr MakeSwitch(const Sample& sample, const std::string&) {
  auto toggle = std::make_shared<ui::Switch>();
  // A sample's value is a double for every control; the toggles read it as on when it is not 0.
  toggle->SetIsToggled(sample.value != 0);
  return toggle;
}
ViewPtr MakeCheckBox(const Sample& sample, const std::string&) {
  auto box = std::make_shared<ui::CheckBox>();
  box->SetIsChecked(sample.value != 0);
  return box;
}
ViewPtr MakeRadioButton(const Sample& sample, const std::string& name) {
  auto radio = std::make_shared<ui::RadioButton>();
  // The group follows the enabled flag. Buttons in one group exclude each other, so a name shared
  // by both pairs could not keep a checked sample in each.
  radio->SetValue(ui::RadioButton::GroupName,
                  sample.enabled ? "gallery-choices" : "gallery-choices-disabled");
  // The one maker that uses the name: the whole phrase, such as "Radio button starting checked",
  // becomes the visible content, because Cell adds neither caption nor description to an OwnText
  // control.
  radio->SetContent(name);
  radio->SetIsChecked(sample.value != 0);
  return radio;
}
ViewPtr MakeSlider(const Sample& sample, const std::string&) {
  auto slider = std::make_shared<ui::Slider>();
  // The maximum goes in before the value, so that 50 or 100 already lies within the range when it
  // is set.
  slider->SetValue(ui::Slider::Maximum, 100.0);
  slider->SetValue(sample.value);
  return slider;
}
ViewPtr MakeProgressBar(const Sample& sample, const std::string&) {
  auto bar = std::make_shared<ui::ProgressBar>();
  bar->SetProgress(sample.value);
  return bar;
}
ViewPtr MakeBusyIndicator(const Sample& sample, const std::string&) {
  auto busy = std::make_shared<ui::BusyIndicator>();
  busy->SetIsRunning(sample.value != 0);
  return busy;
}
ViewPtr MakePageIndicator(const Sample& sample, const std::string&) {
  auto dots = std::make_shared<ui::PageIndicator>();
  dots->SetValue(ui::PageIndicator::Count, 4);
  // Positions count from 0: the sample captioned "Page 4 of 4" holds 3, the last of the four dots
  // set above. A larger sample value would need a larger count.
  dots->SetValue(ui::PageIndicator::Position, static_cast<std::int32_t>(sample.value));
  return dots;
}
ViewPtr MakeColorBox(const Sample&, const std::string&) {
  return std::make_shared<ui::ColorBox>();
}
ViewPtr MakeBorder(const Sample&, const std::string&) {
  auto border = std::make_shared<ui::Border>();
  border->SetValue(ui::Border::Padding, ui::Thickness(12, 8));
  border->SetContent(Text("Inside the border"));
  return border;
}
ViewPtr MakeFrame(const Sample& sample, const std::string&) {
  auto frame = std::make_shared<ui::Frame>();
  frame->SetValue(ui::Frame::HasShadow, sample.value != 0);
  frame->SetContent(Text("Inside the frame"));
  return frame;
}
ViewPtr MakeImageButton(const Sample&, const std::string&) {
  auto button = std::make_shared<ui::ImageButton>();
  // The button has no text of its own; what a reader hears is the description Cell gives it.
  button->SetValue(ui::ImageButton::Source, ui::ImageSource::FromFile(kPicture));
  button->SetValue(ui::VisualElement::Height, 64.0);
  return button;
}
ViewPtr MakeImage(const Sample& sample, const std::string&) {
  auto image = std::make_shared<ui::Image>();
  image->SetValue(ui::Image::Source, ui::ImageSource::FromFile(kPicture));
  image->SetValue(ui::VisualElement::Height, 96.0);
  image->SetValue(ui::Image::Fit, ui::FitMode::Contain);
  // Set here because Cell returns early for OwnText controls and would leave the image without a
  // description.
  image->SetValue(ui::Accessibility::Description, sample.caption);
  return image;
}

// How a control says who it is: by its own text (a label, a button, a radio button's content,
// a picture's description), or by a caption in words above it and a name from it.
enum class Naming { OwnText, Captioned };

// A control's part of the page: its heading, its samples in a grid of `columns`, and how each
// sample is made.
struct Section {
  // Serves twice: as the heading on the page and as the control's name at the start of the phrase
  // NameOf builds.
  std::string_view heading;
  // A view, not a copy: the sample arrays must live as long as the table, which they do as
  // constants at namespace scope.
  std::span<const Sample> samples;
  // A plain function pointer, so that the table can be constexpr. The second argument is the name
  // from NameOf, which a maker may ignore.
  ViewPtr (*make)(const Sample&, const std::string&);
  Naming naming;
  // Must be at least 1, since Samples divides by it.
  int columns;
};

// clang-format off
constexpr Section kSections[] = {
    {"Label",           kLabels,          &MakeLabel,          Naming::OwnText,    2},
    {"Button",          kButtons,         &MakeButton,         Naming::OwnText,    2},
    {"Switch",          kSwitches,        &MakeSwitch,         Naming::Captioned,  2},
    {"Check box",       kCheckBoxes,      &MakeCheckBox,       Naming::Captioned,  2},
    {"Radio button",    kRadioButtons,    &MakeRadioButton,    Naming::OwnText,    1},
    {"Slider",          kSliders,         &MakeSlider,         Naming::Captioned,  1},
    {"Progress bar",    kProgressBars,    &MakeProgressBar,    Naming::Captioned,  1},
    {"Busy indicator",  kBusyIndicators,  &MakeBusyIndicator,  Naming::Captioned,  2},
    {"Page indicator",  kPageIndicators,  &MakePageIndicator,  Naming::Captioned,  2},
    {"Colour box",      kColorBoxes,      &MakeColorBox,       Naming::Captioned,  2},
    {"Border",          kBorders,         &MakeBorder,         Naming::Captioned,  2},
    {"Frame",           kFrames,          &MakeFrame,          Naming::Captioned,  2},
    {"Picture button",  kImageButtons,    &MakeImageButton,    Naming::Captioned,  2},
    {"Image",           kImages,          &MakeImage,          Naming::OwnText,    2},
};
// clang-format on

std::shared_ptr<ui::VerticalStack> Column(double spacing) {
  auto column = std::make_shared<ui::VerticalStack>();
  column->SetValue(ui::VerticalStack::Spacing, spacing);
  return column;
}

std::shared_ptr<ui::Label> Heading(std::string_view text, ui::HeadingLevel level, double size) {
  auto heading = Text(text);
  heading->SetValue(ui::Label::FontSize, size);
  heading->SetValue(ui::Accessibility::HeadingLevel, level);
  return heading;
}

// One sample, made in its state and named: its id, and its caption above it where its own text
// does not say it.
ViewPtr Cell(const Section& section, const Sample& sample) {
  // Made before the control because a maker may need it as content, as the radio buttons do.
  const std::string name = NameOf(section.heading, sample);
  ViewPtr control = section.make(sample, name);
  // The id goes on the control itself and not on the column around it, so looking it up gives the
  // control.
  control->SetElementId(sample.id);
  // Applied here for all sections, so makers need not look at the flag. The caption lies outside
  // the control and does not get it.
  control->SetValue(ui::VisualElement::IsEnabled, sample.enabled);
  // Controls with their own text go into the grid bare; a description here would replace or repeat
  // what they already say.
  if (section.naming == Naming::OwnText) return control;
  control->SetValue(ui::Accessibility::Description, name);
  // Placed at the start of the cell, under the beginning of its caption.
  control->SetValue(ui::View::HorizontalPlacement, ui::Placement::Start);
  auto cell = Column(4);
  cell->Add(Text(sample.caption));
  cell->Add(control);
  return cell;
}

// A section's samples, row by row in its columns.
std::shared_ptr<ui::Grid> Samples(const Section& section) {
  auto grid = std::make_shared<ui::Grid>();
  grid->SetValue(ui::Grid::ColumnSpacing, 12.0);
  grid->SetValue(ui::Grid::RowSpacing, 12.0);
  const auto columns = static_cast<std::size_t>(section.columns);
  // Equal shares of the width, one per column.
  grid->SetColumns(ui::GridLengths(columns, ui::GridLength::Star(1)));
  // Rows are rounded up so that a last, partly filled row is counted: 4 samples in 2 columns give
  // (4 + 1) / 2 = 2 rows, 1 sample gives (1 + 1) / 2 = 1.
  grid->SetRows(
      ui::GridLengths((section.samples.size() + columns - 1) / columns, ui::GridLength::Auto()));
  for (std::size_t i = 0; i < section.samples.size(); ++i) {
    // Fills left to right, then down: with 2 columns, sample 3 goes to row 3 / 2 = 1, column 3 % 2
    // = 1.
    grid->Add(Cell(section, section.samples[i]), static_cast<std::int32_t>(i / columns),
              static_cast<std::int32_t>(i % columns));
  }
  return grid;
}

}  // namespace

GalleryPage::GalleryPage() {
  auto page = Column(16);
  page->SetValue(ui::VerticalStack::Padding, ui::Thickness(20, 16));
  page->Add(Heading(kHeading, ui::HeadingLevel::Level1, 24));
  // The order of the table is the order on the page, and a new control needs only its samples, a
  // maker and a row there.
  for (const Section& section : kSections) {
    page->Add(Heading(section.heading, ui::HeadingLevel::Level2, 20));
    page->Add(Samples(section));
  }
  auto scroll = std::make_shared<ui::ScrollView>();
  scroll->SetContent(page);
  // The page receives its content once the tree is complete.
  SetValue(Content, scroll);
}

}  // namespace gallery
