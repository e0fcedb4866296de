#include "platform/qt/SystemAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

namespace qh::host {
namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Variants arrive wrapped once or twice in QDBusVariant.
QVariant Unwrap(QVariant v) {
  while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>()) {
    v = v.value<QDBusVariant>().variant();
  }
  return v;
}
}  // namespace

ui::Appearance SystemAppearance::FromPortalValue(const QVariant& value) {
  bool ok = false;
  const uint scheme = Unwrap(value).toUInt(&ok);
  return ok && scheme == 1 ? ui::Appearance::Dark : ui::Appearance::Light;
}

ui::Appearance SystemAppearance::Current() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return ui::Appearance::Light;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
  call << kGroup << kKey;
  const QDBusMessage reply = bus.call(call, QDBus::Block, 500);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    return ui::Appearance::Light;
  }
  return FromPortalValue(reply.arguments().first());
}

bool SystemAppearance::Watch(Listener listener) {
  listener_ = std::move(listener);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  return bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(OnSettingChanged(QString, QString, QDBusVariant)));
}

void SystemAppearance::OnSettingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
  if (group == kGroup && key == kKey && listener_) listener_(FromPortalValue(value.variant()));
}

}  // namespace qh::host
