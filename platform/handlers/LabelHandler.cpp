/*
 * Shows a label element as a word-wrapping QLabel. Create sets what does not depend on the
 * element; Apply copies its text, alignment, colours, font and enabled state onto the widget.
 */
#include <QLabel>

#include "framework/elements/Label.h"
#include "platform/Theming.h"
#include "platform/ViewHost.h"
#include "platform/handlers/Handlers.h"

namespace qh::host {
namespace {
Qt::Alignment ToAlignment(ui::TextAlignment alignment) {
  switch (alignment) {
    case ui::TextAlignment::Center:
      return Qt::AlignHCenter;
    case ui::TextAlignment::End:
      return Qt::AlignRight;
    case ui::TextAlignment::Start:
      break;
  }
  // Start lands here, and so does a number outside the enum, since Apply casts a stored value
  // without checking it.
  return Qt::AlignLeft;
}
}  // namespace

QWidget* LabelHandler::Create(ui::Element&, ViewHost&, QWidget* parent) const {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  // Left to guess the format, QLabel would render text such as "<b>Hi</b>" as markup instead of
  // showing it literally.
  label->setTextFormat(Qt::PlainText);
  return label;
}

void LabelHandler::Apply(ui::Element& element, QWidget& widget, ViewHost& host) const {
  auto& source = static_cast<ui::Label&>(element);
  auto& label = static_cast<QLabel&>(widget);
  label.setText(QString::fromStdString(source.Get<std::string>(ui::Label::Text)));
  const auto alignment =
      static_cast<ui::TextAlignment>(source.Get<ui::EnumValue>(ui::Label::TextAlignment).value);
  // ToAlignment covers the horizontal axis only; End, for example, becomes AlignRight |
  // AlignVCenter.
  label.setAlignment(ToAlignment(alignment) | Qt::AlignVCenter);
  const QString sheet = QStringLiteral("QLabel { color: %1; background-color: %2; }")
                            .arg(Css(ColorOf(source, ui::Label::TextColor, Qt::black)),
                                 Css(ColorOf(source, ui::VisualElement::BackgroundColor)));
  // Setting a style sheet makes Qt restyle the widget, so an unchanged one is skipped.
  if (label.styleSheet() != sheet) label.setStyleSheet(sheet);
  label.setFont(host.Fonts().Font(source.Get<std::string>(ui::Label::FontFamily),
                                  source.Get<double>(ui::Label::FontSize)));
  label.setEnabled(source.Get<bool>(ui::VisualElement::IsEnabled));
  ApplyAccessibility(source, label, label.text());
}

}  // namespace qh::host
