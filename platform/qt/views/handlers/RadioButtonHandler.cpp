/*
 * Paints a radio button by hand and ties it to its element. Input goes to the element: the
 * reactions given to RadioWidget call Choose on it, or on its neighbour for an arrow key, and
 * MapChecked brings the resulting state back to the widget. Text, colours and font take the same
 * way through the mapping table. Painting and PartPoint both take the circle from Ring(), so the
 * point given for the text colour lies where that colour is painted.
 */
#include "platform/qt/views/handlers/RadioButtonHandler.h"

#include <QPainter>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Accessibility.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/handlers/ToggleWidget.h"

namespace qh::host {
namespace {

ui::RadioButton& AsRadio(ui::Element& element) {
  return static_cast<ui::RadioButton&>(element);
}

class RadioWidget final : public ToggleWidget {
 public:
  struct Look {
    QColor text;        // the theme's TextColor; the ring and the dot take it too
    QColor background;  // the theme's BackgroundColor
    friend bool operator==(const Look&, const Look&) = default;
  };

  RadioWidget(Reactions reactions, QWidget* parent)
      : ToggleWidget(QAccessible::RadioButton, std::move(reactions), parent) {}

  QString ShownText() const override { return text_; }

  // The same text returns early, so no layout pass and no name change is announced for nothing. A
  // new one alters the width sizeHint gives, which is why the layout is told as well as the
  // painter.
  void SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    update();
    TellNameChanged(*this);
  }
  // Colours do not change the size, so a repaint is enough here.
  void SetLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
  }

  QSize sizeHint() const override {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, text_);
    // A text 60 wide and 17 high gives 8 + 20 + 8 + 60 + 8 = 104 by 17, then 104 by 44. expandedTo
    // takes the larger of each dimension, so a minimum size set on the widget can raise the hint
    // but not lower it.
    return QSize(kMargin + kRing + kGap + text.width() + kMargin, text.height())
        .expandedTo(QSize(44, 44))
        .expandedTo(minimumSize());
  }

  // The dot while checked, the ring's edge otherwise; the background at the far corner.
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override {
    const QRectF ring = Ring();
    if (&property == &ui::RadioButton::TextColor) {
      // Unchecked, the ring's centre is hollow, so the point sits in the middle of its left
      // stroke: x = 8 + 2 / 2 = 9.
      return IsChecked() ? ring.center().toPoint()
                         : QPointF(ring.left() + kStroke / 2, ring.center().y()).toPoint();
    }
    if (&property == &ui::VisualElement::BackgroundColor && look_.background.alpha() > 0) {
      return QPoint(width() - 1, height() - 1);
    }
    return std::nullopt;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (look_.background.alpha() > 0) painter.fillRect(rect(), look_.background);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = Ring();
    painter.setPen(QPen(look_.text, kStroke));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on the path it follows, so the ellipse is drawn in by half the stroke: 1 on
    // each side keeps the line inside the 20 wide ring.
    painter.drawEllipse(ring.adjusted(kStroke / 2, kStroke / 2, -kStroke / 2, -kStroke / 2));
    if (IsChecked()) {
      // The ring's pen is still set; left on, it would make the 10 wide dot 12 wide.
      painter.setPen(Qt::NoPen);
      painter.setBrush(look_.text);
      painter.drawEllipse(ring.center(), kDot / 2, kDot / 2);
    }
    // The ring ends at 8 + 20 = 28, so the text begins at 36. In a widget 104 wide that leaves 104
    // - 28 - 8 - 8 = 60, the width sizeHint allowed for; in a narrower one the text is cut with an
    // ellipsis.
    const QRect text(static_cast<int>(ring.right()) + kGap, 0,
                     width() - static_cast<int>(ring.right()) - kGap - kMargin, height());
    painter.setPen(look_.text);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text_, Qt::ElideRight, text.width()));
    if (FocusRingShown())
      PaintFocusRing(painter, QRectF(rect()).adjusted(1, 1, -1, -1), look_.text);
  }

 private:
  static constexpr int kMargin = 8, kGap = 8;
  static constexpr qreal kRing = 20, kStroke = 2, kDot = 10;

  QRectF Ring() const { return QRectF(kMargin, (height() - kRing) / 2, kRing, kRing); }

  QString text_;
  Look look_;
};

void MapChecked(ui::Element& element, QWidget& widget, ViewHost&) {
  static_cast<RadioWidget&>(widget).SetChecked(AsRadio(element).GetIsChecked());
}

void MapText(ui::Element& element, QWidget& widget, ViewHost&) {
  static_cast<RadioWidget&>(widget).SetText(ToQString(AsRadio(element).GetContent()));
}

// SetLook replaces the whole look, so both colours are sent whichever of them changed.
void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::RadioButton& source = AsRadio(element);
  static_cast<RadioWidget&>(widget).SetLook({
      .text = ColorOf(source, ui::RadioButton::TextColor, Qt::black),
      .background = ColorOf(source, ui::VisualElement::BackgroundColor),
  });
}

void MapFont(ui::Element& element, QWidget& widget, ViewHost& host) {
  const ui::RadioButton& source = AsRadio(element);
  widget.setFont(host.Fonts().Font(source.Get(ui::RadioButton::FontFamily),
                                   source.Get(ui::RadioButton::FontSize)));
  // sizeHint measures the text in the widget's font, so the layout has to ask for it again.
  widget.updateGeometry();
}

// The group is the framework's; the web's browser needs it named, the desktop does not.
void MapNothing(ui::Element&, QWidget&, ViewHost&) {}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::RadioButton::IsChecked,          &MapChecked},
    {&ui::RadioButton::GroupName,          &MapNothing},
    {&ui::RadioButton::Content,            &MapText},
    {&ui::RadioButton::TextColor,          &MapLook},
    {&ui::VisualElement::BackgroundColor,  &MapLook},
    {&ui::RadioButton::FontFamily,         &MapFont},
    {&ui::RadioButton::FontSize,           &MapFont},
    {&ui::VisualElement::MinimumWidth,     &MapMinimumSize},
    {&ui::VisualElement::MinimumHeight,    &MapMinimumSize},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::RadioButton::kType);

// An arrow key checks the next enabled radio button of the group, up and left going back, and
// takes the focus there, as the keyboard would.
bool MoveInGroup(ui::RadioButton& source, ViewHost& host, int key) {
  const int step = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
  ui::RadioButton* next = source.Neighbour(step);
  // With no neighbour to go to, nothing is chosen and the caller learns that the key did nothing.
  if (next == nullptr) return false;
  host.Guard([next] { next->Choose(); });
  // The focus follows the choice. A neighbour without a ToggleWidget is still chosen, and the key
  // still counts as used; the focus then stays where it is.
  if (auto* widget = dynamic_cast<ToggleWidget*>(host.WidgetFor(*next))) {
    widget->FocusFromKeyboard();
  }
  return true;
}

}  // namespace

QWidget* RadioButtonHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  ui::RadioButton& source = AsRadio(element);
  ToggleWidget::Reactions reactions = ReactionsFor(source, host, &ui::RadioButton::Choose);
  // The lambda holds a bare reference to the element, so the token is tested first: once the
  // element is gone, the answer is false and MoveInGroup is not reached. The reaction is set
  // before the widget takes the whole set over.
  reactions.arrow = [alive = element.LifetimeToken(), &source, &host](int key) {
    return !alive.expired() && MoveInGroup(source, host, key);
  };
  auto* widget = new RadioWidget(std::move(reactions), parent);
  widget->setObjectName(ToQString(source.ElementId()));
  return widget;
}

std::span<const PropertyMapping> RadioButtonHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
