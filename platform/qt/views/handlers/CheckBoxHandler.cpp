/*
 * Paints a check box and keeps it in step with its element. Values flow from the element through
 * the mapping table into the widget, which repaints; input goes the other way, through the
 * reactions that Create builds around the element's Toggle. The checked state is kept by
 * ToggleWidget and read here with IsChecked, while the colours are kept in a Look. Painting and
 * PartPoint share Box, so that a reported point lies on what is drawn.
 */
#include "platform/qt/views/handlers/CheckBoxHandler.h"

#include <QPainter>
#include <QPainterPath>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/handlers/ToggleWidget.h"

namespace qh::host {
namespace {

ui::CheckBox& AsCheckBox(ui::Element& element) {
  return static_cast<ui::CheckBox&>(element);
}

class CheckBoxWidget final : public ToggleWidget {
 public:
  struct Look {
    QColor box;   // the theme's Color in the current state
    QColor mark;  // the theme has none: black or white, whichever reads on the box
    friend bool operator==(const Look&, const Look&) = default;
  };

  CheckBoxWidget(Reactions reactions, QWidget* parent)
      : ToggleWidget(QAccessible::CheckBox, std::move(reactions), parent) {}

  void SetLook(const Look& look) {
    // An equal look costs no repaint.
    if (look == look_) return;
    look_ = look;
    update();
  }

  // Unchecked, the colour is the outline's; checked, the fill's, away from the mark.
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override {
    // The property is recognised by its address, not by its value.
    if (&property != &ui::CheckBox::Color) return std::nullopt;
    const QRect box = Box();
    // With the box at (0, 0), the checked point is (3, 3), clear of the tick, and the unchecked
    // one is (1, 9), inside the two pixels of the left edge.
    return IsChecked() ? box.topLeft() + QPoint(kBorder + 1, kBorder + 1)
                       : QPoint(box.left() + kBorder / 2, box.center().y());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect box = Box();
    if (IsChecked()) {
      painter.fillRect(box, look_.box);
      painter.setRenderHint(QPainter::Antialiasing);
      QPainterPath mark;
      // The tick is laid out in fractions of the box: at 20 pixels a side it runs from (4.4, 10.4)
      // over (8.4, 14.4) to (15.6, 6).
      mark.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
      mark.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
      mark.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
      painter.setPen(QPen(look_.mark, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(mark);
    } else {
      // Whole pixels, so that the outline is its colour, not a blend.
      painter.fillRect(QRect(box.topLeft(), QSize(box.width(), kBorder)), look_.box);
      // QRect::bottom() is the last row inside, top + height - 1, hence the + 1: for rows 0 to 19
      // the strip starts at 18 and covers 18 and 19.
      painter.fillRect(QRect(box.left(), box.bottom() - kBorder + 1, box.width(), kBorder),
                       look_.box);
      painter.fillRect(QRect(box.topLeft(), QSize(kBorder, box.height())), look_.box);
      painter.fillRect(QRect(box.right() - kBorder + 1, box.top(), kBorder, box.height()),
                       look_.box);
    }
    if (FocusRingShown()) PaintFocusRing(painter, QRectF(box).adjusted(-5, -5, 5, 5), look_.box);
  }

 private:
  static constexpr int kSide = 20, kBorder = 2;

  // Worked out from the current size at each call, so that the box stays centred after a resize.
  QRect Box() const { return QRect((width() - kSide) / 2, (height() - kSide) / 2, kSide, kSide); }

  Look look_;
};

void MapChecked(ui::Element& element, QWidget& widget, ViewHost&) {
  static_cast<CheckBoxWidget&>(widget).SetChecked(AsCheckBox(element).GetIsChecked());
}

void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::CheckBox& source = AsCheckBox(element);
  const ui::ColorPtr colour = source.Get(ui::CheckBox::Color);
  // The mark needs a colour to stand out from even when the property holds null; black is then
  // taken, the same fallback as the box's.
  static_cast<CheckBoxWidget&>(widget).SetLook({
      .box = ColorOf(source, ui::CheckBox::Color, Qt::black),
      .mark = ToQColor(*ui::ReadableOn(colour ? *colour : *ui::Colors::Black)),
  });
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::CheckBox::IsChecked,             &MapChecked},
    {&ui::CheckBox::Color,                 &MapLook},
    {&ui::VisualElement::MinimumWidth,     &MapMinimumSize},
    {&ui::VisualElement::MinimumHeight,    &MapMinimumSize},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::CheckBox::kType);

}  // namespace

QWidget* CheckBoxHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  ui::CheckBox& source = AsCheckBox(element);
  auto* widget = new CheckBoxWidget(ReactionsFor(source, host, &ui::CheckBox::Toggle), parent);
  widget->setObjectName(ToQString(source.ElementId()));
  return widget;
}

std::span<const PropertyMapping> CheckBoxHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
