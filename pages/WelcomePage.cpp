/*
 * Builds the welcome screen in code and counts taps on its button. InitializeContent makes the
 * elements, names the button, resolves the two heading styles from resources and hangs the tree
 * under the page. From then on OnCounterTapped runs on each click: it advances tapCount, writes
 * the new caption on the button and has the screen reader announce it.
 */
#include "pages/WelcomePage.h"

#include <charconv>
#include <string>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/VerticalStack.h"
#include "framework/hosting/ScreenReader.h"
#include "framework/resources/StaticResource.h"
#include "resources/StyleResources.h"

namespace qh {

WelcomePage::WelcomePage() {
  InitializeContent();
}

void WelcomePage::InitializeContent() {
  auto picture = std::make_shared<ui::Image>();
  ui::ResourceLookup headingStyle;
  auto heading = std::make_shared<ui::Label>();
  ui::ResourceLookup subheadingStyle;
  auto subheading = std::make_shared<ui::Label>();
  auto button = std::make_shared<ui::Button>();
  auto stack = std::make_shared<ui::VerticalStack>();
  auto scroll = std::make_shared<ui::ScrollView>();

  const std::shared_ptr<ui::NameScope> scope = TakeOrCreateNameScope();
  // Registered under its name, which also becomes its element id unless it already has one.
  scope->RegisterName(kCounterName, button);
  if (button->ElementId().empty()) button->SetElementId(kCounterName);
  // Kept as a member before Clicked is subscribed below; OnCounterTapped and CounterButton
  // dereference it without a check.
  counterButton = button;
  // A tap on the page is a tap on the counter.
  SetDefaultAction(button);

  stack->SetValue(ui::VerticalStack::Padding, ui::Thickness(30, 0));
  stack->SetValue(ui::VerticalStack::Spacing, 25.0);

  picture->SetValue(ui::Image::Source, ui::ImageSource::FromFile(kPictureFile));
  picture->SetValue(ui::VisualElement::Height, 185.0);
  picture->SetValue(ui::Image::Fit, ui::FitMode::Contain);
  picture->SetValue(ui::Accessibility::Description, kPictureDescription);
  stack->Add(picture);

  // Both headings take their look from keyed styles of the application's resources.
  static const ui::MemberInfo* const kStyleMember = ui::VisualElement::kType.FindMember("Style");
  const ui::ScopeRun scopes[] = {{scope.get(), 5}};
  // The parents are listed by hand, from the label outwards to the page, because the tree is not
  // joined yet: a label is added to the stack after its style is set, and the stack enters the
  // scroll view at the end.
  const auto styleOf = [&](ui::ResourceLookup& lookup, ui::Label& label, ui::SourcePosition at) {
    ui::Object* const parents[] = {&label, stack.get(), scroll.get(), this};
    return ui::ResolveStatic(lookup, {.parents = parents,
                                      .property = kStyleMember,
                                      .scopes = scopes,
                                      .module = *kType.module,
                                      .position = at});
  };

  heading->SetValue(ui::Label::Text, kHeading);
  // The key has to be in the lookup before styleOf resolves it on the next line.
  headingStyle.SetKey(HeadingStyle);
  heading->SetStyle(styleOf(headingStyle, *heading, ui::At(18, 17)));
  heading->SetValue(ui::Accessibility::HeadingLevel, ui::HeadingLevel::Level1);
  stack->Add(heading);

  subheading->SetValue(ui::Label::Text, kSubheading);
  subheadingStyle.SetKey(SubheadingStyle);
  subheading->SetStyle(styleOf(subheadingStyle, *subheading, ui::At(23, 17)));
  subheading->SetValue(ui::Accessibility::HeadingLevel, ui::HeadingLevel::Level2);
  subheading->SetValue(ui::Accessibility::Description, kSubheadingDescription);
  stack->Add(subheading);

  button->SetValue(ui::Button::Text, kCounterText);
  button->SetValue(ui::Accessibility::Hint, kCounterHint);
  button->Clicked.Subscribe(this, &WelcomePage::OnCounterTapped);
  button->SetValue(ui::View::HorizontalPlacement, ui::Placement::Fill);
  stack->Add(button);

  scroll->SetContent(stack);
  SetValue(Content, scroll);
}

void WelcomePage::OnCounterTapped(ui::Object&, const ui::EventArgs&) {
  ui::Button& button = *counterButton;
  // Wraps at the top of the 32-bit range: the addition is done unsigned, where it is defined.
  tapCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(tapCount) + 1u);
  // Only exactly 1 takes the singular; 0 and negative counts, reached after a wrap, take the
  // plural.
  const std::string_view suffix = tapCount == 1 ? kSingularSuffix : kPluralSuffix;

  // The longest count, -2147483648, has 11 characters, so the conversion always fits and `ec`
  // needs no check.
  char digits[12];
  const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), tapCount);
  std::string caption;
  // Exact size, for a single allocation at most: for a count of 2 it is 8 + 1 + 6 = 15, "Pressed 2
  // times".
  caption.reserve(kCaptionPrefix.size() + static_cast<std::size_t>(end - digits) + suffix.size());
  caption.append(kCaptionPrefix).append(digits, end).append(suffix);

  button.SetText(caption);
  ui::ScreenReader::Announce(button.GetText());
}

}  // namespace qh
