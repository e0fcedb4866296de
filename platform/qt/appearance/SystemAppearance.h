#pragma once

#include <QDBusConnection>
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
  ~SystemAppearance() override;

  // Asks the portal for the preference, and follows its changes: `listener` hears the answer,
  // if one comes (within half a second), and every change after it. Nothing here waits on the
  // UI thread: the session bus is tried off it, within half a second, Hello included, and the
  // connection is made there too, to the very entry of the address that answered; the UI
  // thread only ever asks a bus that has. Nothing is asked where no session bus is running: a
  // bus is never launched for this.
  void Follow(Listener listener);
  // The appearance the portal's "color-scheme" value stands for (1 prefers dark).
  static ui::Appearance FromPortalValue(const QVariant& value);

 private slots:
  void OnSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void AskAndWatch(QDBusConnection bus);

  Listener listener_;
  QString connection_;  // the session bus connection asked, once there is one
};

}  // namespace qh::host
