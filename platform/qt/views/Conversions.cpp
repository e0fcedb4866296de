/*
 * Stateless conversions from framework values to Qt's, which also settle what a missing colour or
 * a NaN opacity becomes.
 */
#include "platform/qt/views/Conversions.h"

#include <algorithm>
#include <cmath>

#include "framework/elements/VisualElement.h"

namespace qh::host {

QColor ToQColor(const ui::Color& color) {
  const std::uint32_t argb = color.ToArgb32();
  // Alpha sits in the top byte, then red, green and blue: 0x80FF0000 gives red 255 and alpha 128.
  const auto channel = [argb](int shift) { return static_cast<int>((argb >> shift) & 0xFFu); };
  return QColor::fromRgb(channel(16), channel(8), channel(0), channel(24));
}

QColor ColorOf(const ui::BindableObject& object, const ui::BindableProperty& property,
               QColor fallback) {
  auto color = object.GetValue(property).As<ui::Color>();
  return color ? ToQColor(*color) : fallback;
}

qreal OpacityOf(const ui::BindableObject& object) {
  const double opacity = object.Get<double>(ui::VisualElement::Opacity);
  // NaN needs its own test, because clamp's comparisons are both false for it and would let it
  // through.
  return std::isnan(opacity) ? 1.0 : std::clamp(opacity, 0.0, 1.0);
}

int Px(double length) {
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return static_cast<int>(std::lround(length));
}

QMargins ToMargins(const ui::Thickness& t) {
  return {Px(t.left), Px(t.top), Px(t.right), Px(t.bottom)};
}

// Fill matches no case and returns no flags, which a Qt layout takes as leave to fill the cell.
Qt::Alignment ToAlignment(const ui::Placement& placement, Qt::Orientation axis) {
  const bool across = axis == Qt::Vertical;
  if (placement == ui::Placement::Start) return across ? Qt::AlignTop : Qt::AlignLeft;
  if (placement == ui::Placement::Center) return across ? Qt::AlignVCenter : Qt::AlignHCenter;
  if (placement == ui::Placement::End) return across ? Qt::AlignBottom : Qt::AlignRight;
  return {};
}

Qt::Alignment ToAlignment(ui::TextAlignment alignment) {
  switch (alignment) {
    case ui::TextAlignment::Center:
      return Qt::AlignHCenter;
    case ui::TextAlignment::End:
      return Qt::AlignRight;
    case ui::TextAlignment::Start:
      break;
  }
  return Qt::AlignLeft;
}

QString ToQString(std::string_view text) {
  // The length goes along because a string_view need not end in a null.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace qh::host
