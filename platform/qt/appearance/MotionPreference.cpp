/*
 * Keeps one motion flag for the process and interprets the desktop settings that bear on it.
 * ReducedFromSetting only judges a value; its result takes effect when passed to SetReduced, which
 * signals changes.
 */
#include "platform/qt/appearance/MotionPreference.h"

#include <QDBusVariant>

namespace qh::host {

MotionPreference& MotionPreference::Instance() {
  static MotionPreference preference;
  return preference;
}

void MotionPreference::SetReduced(bool reduced) {
  // Repeating the current value, such as false at the start, signals nothing.
  if (reduced == reduced_) return;
  reduced_ = reduced;
  emit Changed(reduced);
}

std::optional<bool> MotionPreference::ReducedFromSetting(const QString& group, const QString& key,
                                                         const QVariant& value) {
  QVariant v = value;
  while (v.userType() == qMetaTypeId<QDBusVariant>()) v = v.value<QDBusVariant>().variant();
  if (group == QLatin1String("org.freedesktop.appearance") &&
      key == QLatin1String("reduced-motion") && v.canConvert<uint>()) {
    bool ok = false;
    const uint setting = v.toUInt(&ok);
    // 1 gives true and any other number false; a value that does not convert falls through to no
    // answer.
    if (ok) return setting == 1;
  }
  if (group == QLatin1String("org.gnome.desktop.interface") &&
      key == QLatin1String("enable-animations") && v.userType() == QMetaType::Bool) {
    // Inverted, because this setting allows motion: false gives true. Only a real boolean counts,
    // not the text "false".
    return !v.toBool();
  }
  return std::nullopt;
}

}  // namespace qh::host
