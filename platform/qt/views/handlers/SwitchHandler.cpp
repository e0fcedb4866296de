#include "platform/qt/views/handlers/SwitchHandler.h"

#include <QPainter>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/handlers/ToggleWidget.h"

namespace qh::host {
namespace {

ui::Switch& AsSwitch(ui::Element& element) {
  return static_cast<ui::Switch&>(element);
}

// Qt has no role for a switch: it is a check box to assistive technology, checked when on, as
// it is on other desktops.
class SwitchWidget final : public ToggleWidget {
 public:
  struct Look {
    QColor track, thumb;  // the theme's OnColor and ThumbColor in the current state
    QColor thumbOutline;  // none, or where the thumb would not show on its track
    friend bool operator==(const Look&, const Look&) = default;
  };

  SwitchWidget(Reactions reactions, QWidget* parent)
      : ToggleWidget(QAccessible::CheckBox, std::move(reactions), parent) {}

  void SetLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
  }

  QSize sizeHint() const override { return QSize(60, 44).expandedTo(minimumSize()); }

  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override {
    // On, the track shows its colour beside the thumb; off, it is only an outline.
    if (&property == &ui::Switch::OnColor && IsChecked()) {
      return QPointF(Track().left() + kTrack.height() / 2, Track().center().y()).toPoint();
    }
    if (&property == &ui::Switch::ThumbColor) return Thumb().center().toPoint();
    return std::nullopt;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = Track();
    const qreal radius = track.height() / 2;
    if (IsChecked()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(look_.track);
    } else {
      // Off, the theme gives the track no colour: an outline in the thumb's.
      painter.setPen(QPen(look_.thumb, kOutline));
      painter.setBrush(Qt::NoBrush);
    }
    const qreal inset = IsChecked() ? 0 : kOutline / 2;
    painter.drawRoundedRect(track.adjusted(inset, inset, -inset, -inset), radius - inset,
                            radius - inset);
    const QRectF thumb = Thumb();
    if (look_.thumbOutline.isValid()) {
      painter.setPen(QPen(look_.thumbOutline, kOutline));
    } else {
      painter.setPen(Qt::NoPen);
    }
    painter.setBrush(look_.thumb);
    painter.drawEllipse(thumb);
    if (FocusRingShown()) PaintFocusRing(painter, track.adjusted(-4, -4, 4, 4), look_.thumb);
  }

 private:
  static constexpr QSizeF kTrack{44, 24};
  static constexpr qreal kThumb = 16, kOutline = 2;

  QRectF Track() const {
    return QRectF(QPointF((width() - kTrack.width()) / 2, (height() - kTrack.height()) / 2),
                  kTrack);
  }
  QRectF Thumb() const {
    const QRectF track = Track();
    const qreal inset = (track.height() - kThumb) / 2;
    const qreal x = IsChecked() ? track.right() - inset - kThumb : track.left() + inset;
    return QRectF(x, track.top() + inset, kThumb, kThumb);
  }

  Look look_;
};

void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::Switch& source = AsSwitch(element);
  const ui::ColorPtr outline = source.ThumbOutline();
  static_cast<SwitchWidget&>(widget).SetLook({
      .track = ColorOf(source, ui::Switch::OnColor, Qt::darkGray),
      .thumb = ColorOf(source, ui::Switch::ThumbColor, Qt::white),
      .thumbOutline = outline ? ToQColor(*outline) : QColor(),
  });
}

// Whether the thumb needs its outline follows the position too.
void MapPosition(ui::Element& element, QWidget& widget, ViewHost& host) {
  static_cast<SwitchWidget&>(widget).SetChecked(AsSwitch(element).GetIsToggled());
  MapLook(element, widget, host);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Switch::IsToggled,               &MapPosition},
    {&ui::Switch::OnColor,                 &MapLook},
    {&ui::Switch::ThumbColor,              &MapLook},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Switch::kType);

}  // namespace

QWidget* SwitchHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  ui::Switch& source = AsSwitch(element);
  auto* widget = new SwitchWidget(ReactionsFor(source, host, &ui::Switch::Toggle), parent);
  widget->setObjectName(ToQString(source.ElementId()));
  return widget;
}

std::span<const PropertyMapping> SwitchHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
