/*
 * Shows an element as a filled rectangle, with no input of its own. Colour and opacity go through
 * one mapping into SetFill, so that a change of either sends both and the widget repaints once.
 * Its size comes from the limits that MapSize sets on the widget, which sizeHint then follows.
 */
#include "platform/qt/views/handlers/ColorBoxHandler.h"

#include <QAccessibleWidget>
#include <QPainter>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/ControlWidget.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

// A graphic when it is named; otherwise decoration, which a reader passes over.
class AccessibleColorBox final : public QAccessibleWidget {
 public:
  explicit AccessibleColorBox(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Asked anew at each query, so a name that is set or cleared later counts without further
    // work.
    if (widget()->accessibleName().isEmpty()) state.invisible = true;
    return state;
  }
};

class ColorBoxWidget final : public QWidget, public ControlWidget {
 public:
  explicit ColorBoxWidget(QWidget* parent) : QWidget(parent) {
    // Fixed makes the hint's height the actual height in a layout; the width may still grow or
    // shrink.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

  void SetFill(const QColor& fill, qreal opacity) {
    if (fill == fill_ && opacity == opacity_) return;
    fill_ = fill;
    opacity_ = opacity;
    update();
  }

  QSize sizeHint() const override {
    const int side = Px(ui::ColorBox::kDefaultSize);
    // The limits override the default side, the maximum last. When MapSize has set minimum and
    // maximum height to 10, the hint is 10 high whatever the default is.
    return QSize(side, side).expandedTo(minimumSize()).boundedTo(maximumSize());
  }
  QAccessibleInterface* MakeAccessible() override { return new AccessibleColorBox(this); }
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override {
    // No point is given where no fill can be seen: a fully transparent colour, no opacity or an
    // empty widget.
    if (&property != &ui::VisualElement::BackgroundColor || fill_.alpha() == 0 || opacity_ <= 0 ||
        rect().isEmpty()) {
      return std::nullopt;
    }
    return rect().center();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Multiplies with the colour's own alpha: a half transparent fill at opacity 0.5 covers a
    // quarter.
    painter.setOpacity(opacity_);
    painter.fillRect(rect(), fill_);
  }

 private:
  // Transparent until the first mapping, so an early paint shows nothing.
  QColor fill_ = Qt::transparent;
  qreal opacity_ = 1;
};

void MapFill(ui::Element& element, QWidget& widget, ViewHost&) {
  static_cast<ColorBoxWidget&>(widget).SetFill(ColorOf(element, ui::VisualElement::BackgroundColor),
                                               OpacityOf(element));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::VisualElement::BackgroundColor,  &MapFill},
    {&ui::VisualElement::Opacity,          &MapFill},
    {&ui::VisualElement::Height,           &MapSize},
    {&ui::VisualElement::MinimumWidth,     &MapSize},
    {&ui::VisualElement::MinimumHeight,    &MapSize},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::ColorBox::kType);

}  // namespace

QWidget* ColorBoxHandler::Create(ui::Element& element, ViewHost&, QWidget* parent) const {
  auto* box = new ColorBoxWidget(parent);
  box->setObjectName(ToQString(element.ElementId()));
  return box;
}

std::span<const PropertyMapping> ColorBoxHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
