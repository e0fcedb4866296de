/*
 * Paints three dots on a circle and turns them with an endless animation. FollowState alone
 * decides whether they turn, from the running flag, the visibility and the motion preference, and
 * is called after a change of any of these. The animation writes angle_, from which DotCentre
 * places the dots for painting and for PartPoint. While stopped nothing is painted; while running
 * with reduced motion the dots stand still.
 */
#include "platform/qt/views/handlers/ThemedBusyIndicator.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "framework/elements/BusyIndicator.h"
#include "platform/qt/appearance/MotionPreference.h"

namespace qh::host {
namespace {

constexpr int kSize = 40;      // the indicator's box
constexpr double kOrbit = 12;  // the dots' circle's radius
constexpr double kDot = 8;     // a dot's diameter
constexpr int kDots = 3;
constexpr int kTurnMs = 1200;  // one turn

// A busy indicator as assistive technology sees it: a progress bar with no value, busy while
// it runs, and not there at all while it is stopped (it shows nothing then).
class AccessibleBusyIndicator final : public QAccessibleWidget {
 public:
  explicit AccessibleBusyIndicator(ThemedBusyIndicator* indicator)
      : QAccessibleWidget(indicator, QAccessible::ProgressBar) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Indicator().Name();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.busy = Indicator().Running();
    // An indicator already invisible for another reason stays so while it runs.
    state.invisible = state.invisible || !Indicator().Running();
    return state;
  }

 private:
  ThemedBusyIndicator& Indicator() const { return *static_cast<ThemedBusyIndicator*>(widget()); }
};

}  // namespace

ThemedBusyIndicator::ThemedBusyIndicator(QWidget* parent) : ThemedControl(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  turn_.setStartValue(0.0);
  turn_.setEndValue(360.0);
  turn_.setDuration(kTurnMs);
  // -1 repeats until stop() is called. 360 degrees looks the same as 0, so the start of a new turn
  // does not show.
  turn_.setLoopCount(-1);
  QObject::connect(&turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    angle_ = value.toDouble();
    update();
  });
  // The preference is a shared instance; naming this widget as the context ends the connection
  // when the widget is destroyed.
  QObject::connect(&MotionPreference::Instance(), &MotionPreference::Changed, this,
                   [this] { FollowState(); });
}

void ThemedBusyIndicator::SetRunning(bool running) {
  if (running == running_) return;
  running_ = running;
  FollowState();
  // FollowState may start or stop nothing, as with reduced motion, yet the dots still have to
  // appear or vanish.
  update();
  if (QAccessible::isActive()) {
    // These flags say which states changed, not what they are now; the present ones come from
    // state().
    QAccessible::State changed;
    changed.busy = true;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
}

void ThemedBusyIndicator::SetColour(const QColor& colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

bool ThemedBusyIndicator::Turning() const {
  return turn_.state() == QAbstractAnimation::Running;
}

void ThemedBusyIndicator::FollowState() {
  // isVisible() is also false while a parent is hidden, so the animation does not run unseen.
  const bool turn = running_ && isVisible() && !MotionPreference::Instance().Reduced();
  if (turn && !Turning()) {
    turn_.start();
  } else if (!turn && Turning()) {
    turn_.stop();
  }
}

void ThemedBusyIndicator::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FollowState();
}

// Qt clears the visible flag before it sends this event, so FollowState finds the widget hidden
// and stops the turn.
void ThemedBusyIndicator::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  FollowState();
}

QSize ThemedBusyIndicator::sizeHint() const {
  return {kSize, kSize};
}

QAccessibleInterface* ThemedBusyIndicator::MakeAccessible() {
  return new AccessibleBusyIndicator(this);
}

QPointF ThemedBusyIndicator::DotCentre(int dot) const {
  // The -90 puts dot 0 at the top for an angle of 0, as y grows downwards; the others follow 120
  // degrees apart, clockwise. In the 40 by 40 box, dot 0 is then at (20, 8) and dot 1 at about
  // (30.4, 26).
  const double radians = (angle_ + dot * 360.0 / kDots - 90) * std::numbers::pi / 180;
  return QPointF(width() / 2.0 + kOrbit * std::cos(radians),
                 height() / 2.0 + kOrbit * std::sin(radians));
}

std::optional<QPoint> ThemedBusyIndicator::PartPoint(const ui::BindableProperty& property) const {
  if (&property != &ui::BusyIndicator::Color || !running_) return std::nullopt;
  const QPointF centre = DotCentre(0);
  // Rounding down names the pixel that holds the centre: 20.6 lies in pixel 20, where rounding to
  // the nearest would give 21.
  return QPoint(static_cast<int>(std::floor(centre.x())), static_cast<int>(std::floor(centre.y())));
}

void ThemedBusyIndicator::paintEvent(QPaintEvent*) {
  if (!running_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour_);
  // drawEllipse takes radii here, hence half of the diameter: 4.
  for (int dot = 0; dot < kDots; ++dot) painter.drawEllipse(DotCentre(dot), kDot / 2, kDot / 2);
}

}  // namespace qh::host
