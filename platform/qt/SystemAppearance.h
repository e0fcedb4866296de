#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "framework/core/ThemedValue.h"

namespace qh::host {

// The desktop's colour-scheme preference, read from the freedesktop settings portal over
// D-Bus, and followed while the program runs.
class SystemAppearance final : public QObject {
  Q_OBJECT

 public:
  using Listener = std::function<void(ui::Appearance)>;

  explicit SystemAppearance(QObject* parent = nullptr) : QObject(parent) {}

  // Asks the portal for the preference now, without waiting: `listener` hears the answer, if
  // one comes (within half a second). Nothing is asked where no session bus is running: a bus
  // is never launched for this.
  void RequestCurrent(Listener listener);
  // The appearance the portal's "color-scheme" value stands for (1 prefers dark).
  static ui::Appearance FromPortalValue(const QVariant& value);

  // Calls `listener` whenever the preference changes; returns false when it cannot be watched.
  bool Watch(Listener listener);

 private slots:
  void OnSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  Listener listener_;
  Listener answer_;
};

}  // namespace qh::host
