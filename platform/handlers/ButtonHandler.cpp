/*
 * Shows a button element as a Qt push button and sends the user's input back to it. Create makes
 * the widget and wires clicks and pointer crossings to the element; Apply copies the element's
 * text, look and state onto the widget. Calls into the element from Qt events pass through
 * ViewHost::Guard, so an exception they raise does not reach Qt's event loop.
 */
#include <QEnterEvent>
#include <QPushButton>

#include "framework/elements/Button.h"
#include "platform/Theming.h"
#include "platform/ViewHost.h"
#include "platform/handlers/Handlers.h"

namespace qh::host {
namespace {

// A push button that tells its element where the pointer is.
class ThemedButton final : public QPushButton {
 public:
  ThemedButton(ui::Button& element, ViewHost& host, QWidget* parent)
      : QPushButton(parent), element_(element), host_(host) {}

 protected:
  // Guard stops a failure in the element's reaction, so Qt's own enter handling below still runs.
  void enterEvent(QEnterEvent* event) override {
    host_.Guard([this] { element_.SetPointerOver(true); });
    QPushButton::enterEvent(event);
  }
  void leaveEvent(QEvent* event) override {
    host_.Guard([this] { element_.SetPointerOver(false); });
    QPushButton::leaveEvent(event);
  }

 private:
  // Both are plain references used from event handlers, so the element and the host must outlive
  // the widget.
  ui::Button& element_;
  ViewHost& host_;
};

}  // namespace

// The cast is unchecked: the element passed in must really be a ui::Button.
QWidget* ButtonHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  auto& source = static_cast<ui::Button&>(element);
  auto* button = new ThemedButton(source, host, parent);
  button->setObjectName(QString::fromStdString(source.ElementId()));
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::StrongFocus);
  // Mouse, touch and keyboard activation all end in clicked().
  QObject::connect(button, &QPushButton::clicked, button,
                   [&source, &host] { host.Guard([&source] { source.SendClicked(); }); });
  return button;
}

void ButtonHandler::Apply(ui::Element& element, QWidget& widget, ViewHost& host) const {
  auto& source = static_cast<ui::Button&>(element);
  auto& button = static_cast<QPushButton&>(widget);
  button.setText(QString::fromStdString(source.GetText()));
  const auto& padding = source.Get<ui::Thickness>(ui::Button::Padding);
  const QColor background = ColorOf(source, ui::VisualElement::BackgroundColor);
  // The first arg call fills %1 and %2 together, and each later one fills the lowest marker left,
  // so the chain's order matters. Padding goes top, right, bottom, left as CSS wants. The border
  // reuses %1, the background colour.
  const QString sheet =
      QStringLiteral(
          "QPushButton { background-color: %1; color: %2; border: %3px solid %1;"
          " border-radius: %4px; padding: %5px %6px %7px %8px; }")
          .arg(Css(background), Css(ColorOf(source, ui::Button::TextColor, Qt::black)))
          .arg(Px(source.Get<double>(ui::Button::BorderWidth)))
          .arg(source.Get<std::int32_t>(ui::Button::CornerRadius))
          .arg(Px(padding.top))
          .arg(Px(padding.right))
          .arg(Px(padding.bottom))
          .arg(Px(padding.left));
  // A new caption leaves the look alone: restyling is the expensive part, so only on change.
  if (button.styleSheet() != sheet) button.setStyleSheet(sheet);
  button.setFont(host.Fonts().Font(source.Get<std::string>(ui::Button::FontFamily),
                                   source.Get<double>(ui::Button::FontSize)));
  // Qt refuses negative minimum sizes, so a Px result of -1 becomes 0 while 44 stays 44.
  button.setMinimumSize(std::max(0, Px(source.Get<double>(ui::VisualElement::MinimumWidth))),
                        std::max(0, Px(source.Get<double>(ui::VisualElement::MinimumHeight))));
  button.setEnabled(source.Get<bool>(ui::VisualElement::IsEnabled));
  // The caption is read back from the widget, so setText has to come before this.
  ApplyAccessibility(source, button, button.text());
}

}  // namespace qh::host
