/*
 * Reads the colour scheme from the desktop portal once and follows its changes. RequestCurrent and
 * Watch both look for a session bus before touching Qt's shared connection, and both paths turn
 * the value into an appearance with FromPortalValue. Each has its own listener, which a second
 * call replaces. Replies and signals arrive through the event loop, so nothing is heard until it
 * runs.
 */
#include "platform/qt/SystemAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFileInfo>

namespace qh::host {
namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Variants arrive wrapped once or twice in QDBusVariant.
QVariant Unwrap(QVariant v) {
  // A 1 wrapped twice takes two turns to come out; a bare value passes through unchanged.
  while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>()) {
    v = v.value<QDBusVariant>().variant();
  }
  return v;
}
}  // namespace

ui::Appearance SystemAppearance::FromPortalValue(const QVariant& value) {
  bool ok = false;
  const uint scheme = Unwrap(value).toUInt(&ok);
  // A scheme of 1 gives dark; 0, 2 or a value that is no number gives light.
  return ok && scheme == 1 ? ui::Appearance::Dark : ui::Appearance::Light;
}

namespace {
// A session bus is there to ask: named in the environment, or at its usual place. Without one,
// asking would make libdbus start a bus of its own.
bool SessionBusRunning() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // With XDG_RUNTIME_DIR at /run/user/1000 the socket looked for is /run/user/1000/bus.
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}
}  // namespace

void SystemAppearance::RequestCurrent(Listener listener) {
  // Stored before the checks, so an earlier listener is replaced even when nothing can be asked.
  answer_ = std::move(listener);
  if (!SessionBusRunning()) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
  call << kGroup << kKey;
  // This object is the watcher's parent and the connection's context, so an answer still pending
  // when it is destroyed calls nothing.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 500), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    // Deleted later, because the watcher is still emitting this signal.
    w->deleteLater();
    const QDBusMessage reply = w->reply();
    // A timeout or an absent portal arrives as an error message; the listener then hears nothing.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
    if (answer_) answer_(FromPortalValue(reply.arguments().first()));
  });
}

bool SystemAppearance::Watch(Listener listener) {
  listener_ = std::move(listener);
  if (!SessionBusRunning()) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  // The slot is looked up by this text at run time, so its name and parameter types must match the
  // declaration in the class.
  return bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(OnSettingChanged(QString, QString, QDBusVariant)));
}

void SystemAppearance::OnSettingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
  // The portal sends this signal for other settings too, so both group and key must match.
  if (group == kGroup && key == kKey && listener_) listener_(FromPortalValue(value.variant()));
}

}  // namespace qh::host
