/*
 * Draws a row of page dots and turns presses and keys into requests for another page. The row
 * never changes its own position: input goes through a callback to the element, and the dots move
 * only when a property change runs MapLook, which hands the row a fresh Look. Painting, size, hit
 * testing and the accessible slider all read that one Look. Pages count from 0 in the code and
 * from 1 for a screen reader.
 */
#include "platform/qt/views/handlers/PageIndicatorHandler.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/pictures/PictureRaster.h"
#include "platform/qt/views/ControlWidget.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

constexpr int kDot = 8;                    // a dot's diameter
constexpr int kPitch = 16;                 // from one dot's centre to the next
constexpr int kHeight = 44;                // a target a finger can find
// 256 dots. Size, painting and PartPoint share this limit; the accessible range still uses the
// full count.
constexpr int kMostDrawn = 4096 / kPitch;  // dots past a wide screen's worth are not drawn

class DotRow final : public QWidget, public ControlWidget {
 public:
  struct Look {
    int count = 0, position = 0;
    QColor dot, selected;
    QString text;  // "Page 2 of 5"
    friend bool operator==(const Look&, const Look&) = default;
  };

  explicit DotRow(std::function<void(int)> move, QWidget* parent)
      : QWidget(parent), move_(std::move(move)) {
    // The row is exactly as large as its hint, so a dot's place depends on its index alone.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Takes focus by Tab and by click, which the key handling relies on.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
  }

  const Look& Current() const { return look_; }
  void SetLook(const Look& look);

  QSize sizeHint() const override {
    // Five dots make 80 by 44. With none, the row is still one pitch wide, so its width is never
    // 0.
    return {std::max(kPitch, std::min(look_.count, kMostDrawn) * kPitch), kHeight};
  }
  QAccessibleInterface* MakeAccessible() override;
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override {
    const int drawn = std::min(look_.count, kMostDrawn);
    // A selected page past the drawn dots has no point.
    if (&property == &ui::PageIndicator::SelectedDotColor && look_.position < drawn) {
      return Centre(look_.position);
    }
    // Needs a second dot, since a lone one may be the selected one. The first dot serves, or the
    // second when the first is selected.
    if (&property == &ui::PageIndicator::DotColor && drawn >= 2) {
      return Centre(look_.position == 0 ? 1 : 0);
    }
    return std::nullopt;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < std::min(look_.count, kMostDrawn); ++i) {
      painter.setBrush(i == look_.position ? look_.selected : look_.dot);
      // Half a pixel is added to centre the circle on the middle of that pixel: dot 0 is drawn
      // around (8.5, 22.5).
      painter.drawEllipse(QPointF(Centre(i)) + QPointF(0.5, 0.5), kDot / 2.0, kDot / 2.0);
    }
    if (hasFocus()) {
      // The theme gives no focus colour: black or white, whichever stands out from the page.
      const std::optional<QRgb> backdrop = SolidBackdrop(*this);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(backdrop && qGray(*backdrop) < 128 ? Qt::white : Qt::black, 2));
      painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // Each dot owns a column 16 wide and the full height, so the gaps count too: x = 37 asks for
    // position 2.
    move_(static_cast<int>(event->position().x()) / kPitch);
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Kept at 0 when there are no pages, so that End does not ask for -1.
    const int last = std::max(0, look_.count - 1);
    switch (event->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        // The step is sent as it is, without a range check here: on the first page the callback
        // receives -1.
        move_(look_.position - 1);
        break;
      case Qt::Key_Right:
      case Qt::Key_Down:
        move_(look_.position + 1);
        break;
      case Qt::Key_Home:
        move_(0);
        break;
      case Qt::Key_End:
        move_(last);
        break;
      default:
        QWidget::keyPressEvent(event);
    }
  }

 private:
  // Inverse of the division in mousePressEvent: dot 2 has its centre at (40, 22), within the
  // column from 32 to 47.
  static QPoint Centre(int i) { return {i * kPitch + kPitch / 2, kHeight / 2}; }

  std::function<void(int)> move_;
  Look look_;
};

// A slider whose value is the page's number, read as "Page 2 of 5"; named by its description.
// Its range starts at 0, not 1: a reader that works out a percentage as the value over the
// range's width (Orca 48 does) then says the last page is 100 percent, not 133.
class AccessibleDotRow final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleDotRow(DotRow* row) : QAccessibleWidget(row, QAccessible::Slider) {}
  // Qt finds the value interface through this cast; without it the slider would have no value to
  // report.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Row().Current().text;
    return QAccessibleWidget::text(t);
  }
  // From the 0-based position to the page number a reader speaks.
  QVariant currentValue() const override { return Row().Current().position + 1; }
  void setCurrentValue(const QVariant&) override {}
  // At least 1, so the range keeps a width even with no pages.
  QVariant maximumValue() const override { return std::max(1, Row().Current().count); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  // The cast holds because the constructor accepts nothing but a DotRow.
  const DotRow& Row() const { return *static_cast<const DotRow*>(widget()); }
};

// Defined here because it needs the complete AccessibleDotRow, which in turn needs the complete
// DotRow.
QAccessibleInterface* DotRow::MakeAccessible() {
  return new AccessibleDotRow(this);
}

void DotRow::SetLook(const Look& look) {
  if (look == look_) return;
  // Both flags compare with the old look, so they are worked out before it is replaced.
  const bool moved = look.position != look_.position || look.count != look_.count;
  const bool resized = look.count != look_.count;
  // Stored before the notifications below, because sizeHint and the accessible value read it when
  // asked.
  look_ = look;
  if (resized) updateGeometry();
  update();
  // A change of colour alone is not announced. The value sent has the same 1-based form as
  // currentValue.
  if (moved && QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, look_.position + 1);
    QAccessible::updateAccessibility(&event);
  }
}

ui::PageIndicator& AsIndicator(ui::Element& element) {
  return static_cast<ui::PageIndicator&>(element);
}

// Position and text come from the element's own methods rather than the raw property, so the drawn
// dot and the spoken text have one source.
void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::PageIndicator& indicator = AsIndicator(element);
  static_cast<DotRow&>(widget).SetLook({
      .count = indicator.Get(ui::PageIndicator::Count),
      .position = indicator.ShownPosition(),
      .dot = ColorOf(indicator, ui::PageIndicator::DotColor, Qt::gray),
      .selected = ColorOf(indicator, ui::PageIndicator::SelectedDotColor, Qt::black),
      .text = ToQString(indicator.PositionText()),
  });
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::PageIndicator::Count,             &MapLook},
    {&ui::PageIndicator::Position,          &MapLook},
    {&ui::PageIndicator::DotColor,          &MapLook},
    {&ui::PageIndicator::SelectedDotColor,  &MapLook},
    {&ui::VisualElement::IsEnabled,         &MapEnabled},
    {&ui::Accessibility::Description,       &MapAccessibleTexts},
    {&ui::Accessibility::Hint,              &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,        &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::PageIndicator::kType);

}  // namespace

QWidget* PageIndicatorHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  ui::PageIndicator& indicator = AsIndicator(element);
  // The callback refers to the element and the host instead of owning them, hence the WhileAlive
  // wrapper tied to the element. The position is sent inside the host's Guard.
  auto* row = new DotRow(WhileAlive(element,
                                    [&indicator, &host](int position) {
                                      host.Guard([&] { indicator.SendPosition(position); });
                                    }),
                         parent);
  row->setObjectName(ToQString(indicator.ElementId()));
  return row;
}

std::span<const PropertyMapping> PageIndicatorHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
