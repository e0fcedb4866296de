#pragma once

#include <QColor>
#include <QMargins>
#include <QString>
#include <string_view>

#include "framework/core/BindableObject.h"
#include "framework/core/Color.h"
#include "framework/core/Value.h"
#include "framework/elements/Label.h"

// Conversions from the framework's values to what Qt draws with.
namespace qh::host {

QColor ToQColor(const ui::Color& color);
// The colour a property shows now, or `fallback` when it holds none.
QColor ColorOf(const ui::BindableObject& object, const ui::BindableProperty& property,
               QColor fallback = Qt::transparent);
// The element's opacity from 0 to 1; a value that is not a number is opaque.
qreal OpacityOf(const ui::BindableObject& object);
// A length in device-independent units, rounded to whole pixels.
int Px(double length);
// A thickness as layout margins.
QMargins ToMargins(const ui::Thickness& thickness);
// Qt's alignment for a placement along `axis` inside a layout; Fill stretches.
Qt::Alignment ToAlignment(const ui::Placement& placement, Qt::Orientation axis = Qt::Horizontal);
// Qt's horizontal alignment for text.
Qt::Alignment ToAlignment(ui::TextAlignment alignment);
QString ToQString(std::string_view text);

}  // namespace qh::host
