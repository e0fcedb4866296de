#include "platform/qt/appearance/SystemAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/qt/appearance/MotionPreference.h"

namespace qh::host {
namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
// The settings that say whether the reader asked for reduced motion: the portal's own, and
// GNOME's, which desktops whose portal does not carry the former still answer.
const std::pair<QString, QString> kMotionSettings[] = {
    {QStringLiteral("org.freedesktop.appearance"), QStringLiteral("reduced-motion")},
    {QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")},
};
// How long the portal has to answer.
constexpr std::chrono::milliseconds kWait{500};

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

SystemAppearance::~SystemAppearance() {
  if (!connection_.isEmpty()) QDBusConnection::disconnectFromBus(connection_);
}

void SystemAppearance::Follow(Listener listener, const std::optional<std::string>& bus) {
  listener_ = std::move(listener);
  if (!bus) return;
  // A connection of its own, whatever other followers there are and whichever bus they found.
  static std::atomic<int> followers{0};
  const QString name = QStringLiteral("appearance-follower-%1").arg(++followers);
  auto promise = std::make_shared<QPromise<bool>>();
  auto* watcher = new QFutureWatcher<bool>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, name] {
    watcher->deleteLater();
    if (watcher->future().resultCount() > 0 && watcher->result()) {
      connection_ = name;
      AskAndWatch(QDBusConnection(name));
    }
  });
  watcher->setFuture(promise->future());
  promise->start();
  // Qt's connection says Hello again, and waits for it: off the UI thread, to a bus that has
  // just answered the search's.
  QThreadPool::globalInstance()->start([promise, entry = QString::fromStdString(*bus), name] {
    const bool connected = QDBusConnection::connectToBus(entry, name).isConnected();
    if (!connected) QDBusConnection::disconnectFromBus(name);
    promise->addResult(connected);
    promise->finish();
  });
}

void SystemAppearance::Ask(QDBusConnection& bus, const QString& group, const QString& key) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
  call << group << key;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, int(kWait.count())), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, group, key](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusMessage reply = w->reply();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
            Heard(group, key, reply.arguments().first());
          });
}

void SystemAppearance::Heard(const QString& group, const QString& key, const QVariant& value) {
  if (group == kGroup && key == kKey) {
    if (listener_) listener_(FromPortalValue(value));
  } else if (const std::optional<bool> reduced =
                 MotionPreference::ReducedFromSetting(group, key, value)) {
    if (motionListener_) motionListener_(*reduced);
  }
}

void SystemAppearance::AskAndWatch(QDBusConnection bus) {
  if (listener_) Ask(bus, kGroup, kKey);
  if (motionListener_) {
    for (const auto& [group, key] : kMotionSettings) Ask(bus, group, key);
  }
  // QtDBus finds the slot's parameter types by name: QDBusVariant's must be known by then.
  qRegisterMetaType<QDBusVariant>();
  bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
              SLOT(OnSettingChanged(QString, QString, QDBusVariant)));
}

void SystemAppearance::OnSettingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
  Heard(group, key, value.variant());
}

}  // namespace qh::host
