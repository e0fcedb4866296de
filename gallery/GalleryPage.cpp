#include "gallery/GalleryPage.h"

#include <memory>
#include <string>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Button.h"
#include "framework/elements/CheckBox.h"
#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/Switch.h"
#include "framework/elements/VerticalStack.h"

namespace gallery {
namespace {

using ViewPtr = std::shared_ptr<ui::View>;

// clang-format off
constexpr Sample kLabels[] = {
    {"label-enabled",   "Enabled text"},
    {"label-disabled",  "Disabled text",  0, false},
};
constexpr Sample kButtons[] = {
    {"button-enabled",   "Enabled"},
    {"button-disabled",  "Disabled",  0, false},
};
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
constexpr Sample kImages[] = {
    {"image",  "A lighthouse at the mouth of a quiet harbour"},
};
// clang-format on

// What a sample's caption says of it, for a reader: the control and the state it starts in
// (a reader hears the state as it is now from the control itself).
std::string NameOf(std::string_view control, const Sample& sample) {
  std::string name(control);
  name.append(" starting ").append(sample.caption);
  // "Switch starting off": the caption's first letter in lower case, mid-sentence.
  const std::size_t first = name.size() - sample.caption.size();
  if (first < name.size() && name[first] >= 'A' && name[first] <= 'Z') name[first] += 'a' - 'A';
  return name;
}

// Each control's own maker: the element in the sample's state. A control whose text is its name
// (a label, a button) is captioned by it; any other has a caption beside it.
ViewPtr MakeLabel(const Sample& sample) {
  auto label = std::make_shared<ui::Label>();
  label->SetValue(ui::Label::Text, sample.caption);
  return label;
}
ViewPtr MakeButton(const Sample& sample) {
  auto button = std::make_shared<ui::Button>();
  button->SetValue(ui::Button::Text, sample.caption);
  return button;
}
ViewPtr MakeSwitch(const Sample& sample) {
  auto toggle = std::make_shared<ui::Switch>();
  toggle->SetIsToggled(sample.value != 0);
  return toggle;
}
ViewPtr MakeCheckBox(const Sample& sample) {
  auto box = std::make_shared<ui::CheckBox>();
  box->SetIsChecked(sample.value != 0);
  return box;
}
ViewPtr MakeImage(const Sample& sample) {
  auto image = std::make_shared<ui::Image>();
  image->SetValue(ui::Image::Source, ui::ImageSource::FromFile("lighthouse.svg"));
  image->SetValue(ui::VisualElement::Height, 96.0);
  image->SetValue(ui::Image::Fit, ui::FitMode::Contain);
  image->SetValue(ui::Accessibility::Description, sample.caption);
  return image;
}

// A control's part of the page: its heading, and how each of its samples is made.
struct Section {
  std::string_view heading;
  std::span<const Sample> samples;
  ViewPtr (*make)(const Sample&);
  bool captioned;  // a caption in words beside each sample, and a name from it
};

// clang-format off
constexpr Section kSections[] = {
    {"Label",   kLabels,   &MakeLabel,   false},
    {"Button",  kButtons,  &MakeButton,  false},
    {"Switch",     kSwitches,    &MakeSwitch,    true},
    {"Check box",  kCheckBoxes,  &MakeCheckBox,  true},
    {"Image",      kImages,      &MakeImage,     false},
};
// clang-format on

std::shared_ptr<ui::VerticalStack> Column(double spacing) {
  auto column = std::make_shared<ui::VerticalStack>();
  column->SetValue(ui::VerticalStack::Spacing, spacing);
  return column;
}

std::shared_ptr<ui::Label> Heading(std::string_view text, ui::HeadingLevel level, double size) {
  auto heading = std::make_shared<ui::Label>();
  heading->SetValue(ui::Label::Text, text);
  heading->SetValue(ui::Label::FontSize, size);
  heading->SetValue(ui::Accessibility::HeadingLevel, level);
  return heading;
}

// One sample, made in its state and named: its id, and its caption beside it where its text
// does not say it.
ViewPtr Cell(const Section& section, const Sample& sample) {
  ViewPtr control = section.make(sample);
  control->SetElementId(sample.id);
  control->SetValue(ui::VisualElement::IsEnabled, sample.enabled);
  if (!section.captioned) return control;
  control->SetValue(ui::Accessibility::Description, NameOf(section.heading, sample));
  control->SetValue(ui::View::HorizontalPlacement, ui::Placement::Start);
  auto cell = Column(4);
  auto caption = std::make_shared<ui::Label>();
  caption->SetValue(ui::Label::Text, sample.caption);
  cell->Add(caption);
  cell->Add(control);
  return cell;
}

}  // namespace

GalleryPage::GalleryPage() {
  auto page = Column(16);
  page->SetValue(ui::VerticalStack::Padding, ui::Thickness(20, 16));
  page->Add(Heading(kHeading, ui::HeadingLevel::Level1, 24));
  for (const Section& section : kSections) {
    page->Add(Heading(section.heading, ui::HeadingLevel::Level2, 20));
    auto samples = Column(10);
    for (const Sample& sample : section.samples) samples->Add(Cell(section, sample));
    page->Add(samples);
  }
  auto scroll = std::make_shared<ui::ScrollView>();
  scroll->SetContent(page);
  SetValue(Content, scroll);
}

}  // namespace gallery
