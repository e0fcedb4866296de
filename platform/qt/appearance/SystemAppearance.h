#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <string>

#include "framework/core/ThemedValue.h"

namespace qh::host {

// The desktop's colour-scheme and motion preferences, read from the freedesktop settings
// portal over D-Bus, and followed while the program runs.
class SystemAppearance final : public QObject {
  Q_OBJECT

 public:
  using Listener = std::function<void(ui::Appearance)>;
  using MotionListener = std::function<void(bool reduced)>;

  explicit SystemAppearance(QObject* parent = nullptr) : QObject(parent) {}
  ~SystemAppearance() override;

  // Asks the portal on `bus` (the session bus entry that answered, SessionBusSearch) for the
  // preference, and follows its changes: `listener` hears the answer, if one comes (within
  // half a second), and every change after it. Nothing here waits on the UI thread: the
  // connection is made off it; the UI thread only ever asks a bus that has answered. Nothing is
  // asked without a bus: one is never launched for this.
  void Follow(Listener listener, const std::optional<std::string>& bus);
  // Follows the desktop's motion preference as well, the same way (MotionPreference says which
  // settings say it); an empty listener of the appearance leaves the appearance alone. Call it
  // before Follow.
  void FollowMotion(MotionListener listener) { motionListener_ = std::move(listener); }
  // The appearance the portal's "color-scheme" value stands for (1 prefers dark).
  static ui::Appearance FromPortalValue(const QVariant& value);

 private slots:
  void OnSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void AskAndWatch(QDBusConnection bus);

  void Ask(QDBusConnection& bus, const QString& group, const QString& key);
  // A setting's value, asked or changed: to the listener it concerns, if any.
  void Heard(const QString& group, const QString& key, const QVariant& value);

  Listener listener_;
  MotionListener motionListener_;
  QString connection_;  // the session bus connection asked, once there is one
};

}  // namespace qh::host
