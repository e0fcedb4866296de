/*
 * Shows a ui::Label as a QLabel: Create makes the bare widget, and the table returned by Mappings
 * pairs each property with the function that copies its value from element to widget. The
 * functions keep no state and read the element afresh, so properties that end in one Qt setting
 * share a function.
 */
#include "platform/qt/handlers/LabelHandler.h"

#include <QLabel>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Label.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ViewHost.h"
#include "platform/qt/handlers/CommonMappings.h"

namespace qh::host {
namespace {

ui::Label& AsLabel(ui::Element& element) {
  return static_cast<ui::Label&>(element);
}

void MapText(ui::Element& element, QWidget& widget, ViewHost&) {
  auto& label = static_cast<QLabel&>(widget);
  label.setText(ToQString(AsLabel(element).Get(ui::Label::Text)));
  // Read back after setText, so the accessible name is the new text; in the other order it would
  // be the previous one.
  label.setAccessibleName(label.text());
}

void MapAlignment(ui::Element& element, QWidget& widget, ViewHost&) {
  // setAlignment replaces both axes at once, so the vertical flag has to be given again each time.
  static_cast<QLabel&>(widget).setAlignment(
      ToAlignment(AsLabel(element).Get(ui::Label::TextAlignment)) | Qt::AlignVCenter);
}

void MapColours(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::Label& source = AsLabel(element);
  // A new style sheet replaces the old one whole, so a change of either colour writes both.
  widget.setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                           .arg(Css(ColorOf(source, ui::Label::TextColor, Qt::black)),
                                Css(ColorOf(source, ui::VisualElement::BackgroundColor))));
}

void MapFont(ui::Element& element, QWidget& widget, ViewHost& host) {
  const ui::Label& source = AsLabel(element);
  widget.setFont(
      host.Fonts().Font(source.Get(ui::Label::FontFamily), source.Get(ui::Label::FontSize)));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Label::Text,                     &MapText},
    {&ui::Label::TextAlignment,            &MapAlignment},
    {&ui::Label::TextColor,                &MapColours},
    {&ui::VisualElement::BackgroundColor,  &MapColours},
    {&ui::Label::FontFamily,               &MapFont},
    {&ui::Label::FontSize,                 &MapFont},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on

}  // namespace

QWidget* LabelHandler::Create(ui::Element&, ViewHost&, QWidget* parent) const {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  // QLabel would otherwise guess the format from the content: "<b>x</b>" now shows its tags as
  // typed.
  label->setTextFormat(Qt::PlainText);
  return label;
}

std::span<const PropertyMapping> LabelHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
