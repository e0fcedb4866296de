#include "platform/qt/handlers/ButtonHandler.h"

#include <QEnterEvent>
#include <QPushButton>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Button.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ViewHost.h"
#include "platform/qt/handlers/CommonMappings.h"

namespace qh::host {
namespace {

// A push button that tells its element where the pointer is.
class ThemedButton final : public QPushButton {
 public:
  ThemedButton(ui::Button& element, ViewHost& host, QWidget* parent)
      : QPushButton(parent),
        pointer_(WhileAlive(element, [&element, &host](bool over) {
          host.Guard([&element, over] { element.SetPointerOver(over); });
        })) {}

 protected:
  void enterEvent(QEnterEvent* event) override {
    pointer_(true);
    QPushButton::enterEvent(event);
  }
  void leaveEvent(QEvent* event) override {
    pointer_(false);
    QPushButton::leaveEvent(event);
  }

 private:
  std::function<void(bool)> pointer_;
};

ui::Button& AsButton(ui::Element& element) {
  return static_cast<ui::Button&>(element);
}

// The caption and the name assistive technology reads: all a tap changes.
void MapCaption(ui::Element& element, QWidget& widget, ViewHost&) {
  auto& button = static_cast<QPushButton&>(widget);
  const QString caption = ToQString(AsButton(element).GetText());
  button.setText(caption);
  button.setAccessibleName(caption);
}

void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::Button& source = AsButton(element);
  const ui::Thickness& padding = source.Get(ui::Button::Padding);
  const QColor background = ColorOf(source, ui::VisualElement::BackgroundColor);
  widget.setStyleSheet(
      QStringLiteral(
          "QPushButton { background-color: %1; color: %2; border: %3px solid %1;"
          " border-radius: %4px; padding: %5px %6px %7px %8px; }")
          .arg(Css(background), Css(ColorOf(source, ui::Button::TextColor, Qt::black)))
          .arg(Px(source.Get(ui::Button::BorderWidth)))
          .arg(source.Get(ui::Button::CornerRadius))
          .arg(Px(padding.top))
          .arg(Px(padding.right))
          .arg(Px(padding.bottom))
          .arg(Px(padding.left)));
}

void MapFont(ui::Element& element, QWidget& widget, ViewHost& host) {
  const ui::Button& source = AsButton(element);
  widget.setFont(host.Fonts().Font(source.Get(ui::Button::FontFamily),
                                   source.Get(ui::Button::FontSize)));
}

void MapMinimumSize(ui::Element& element, QWidget& widget, ViewHost&) {
  widget.setMinimumSize(std::max(0, Px(element.Get(ui::VisualElement::MinimumWidth))),
                        std::max(0, Px(element.Get(ui::VisualElement::MinimumHeight))));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Button::Text,                    &MapCaption},
    {&ui::Button::TextColor,               &MapLook},
    {&ui::VisualElement::BackgroundColor,  &MapLook},
    {&ui::Button::BorderWidth,             &MapLook},
    {&ui::Button::CornerRadius,            &MapLook},
    {&ui::Button::Padding,                 &MapLook},
    {&ui::Button::FontFamily,              &MapFont},
    {&ui::Button::FontSize,                &MapFont},
    {&ui::VisualElement::MinimumWidth,     &MapMinimumSize},
    {&ui::VisualElement::MinimumHeight,    &MapMinimumSize},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on

}  // namespace

QWidget* ButtonHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  ui::Button& source = AsButton(element);
  auto* button = new ThemedButton(source, host, parent);
  button->setObjectName(ToQString(source.ElementId()));
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::StrongFocus);
  // Mouse, touch and keyboard activation all end in clicked().
  QObject::connect(button, &QPushButton::clicked, button,
                   WhileAlive(element, [&source, &host](bool /*checked*/) {
                     host.Guard([&source] { source.SendClicked(); });
                   }));
  return button;
}

std::span<const PropertyMapping> ButtonHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
