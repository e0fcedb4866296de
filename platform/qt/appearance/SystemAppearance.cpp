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

namespace qh::host {
namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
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

void SystemAppearance::AskAndWatch(QDBusConnection bus) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
  call << kGroup << kKey;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, int(kWait.count())), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    const QDBusMessage reply = w->reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
    if (listener_) listener_(FromPortalValue(reply.arguments().first()));
  });
  // QtDBus finds the slot's parameter types by name: QDBusVariant's must be known by then.
  qRegisterMetaType<QDBusVariant>();
  bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
              SLOT(OnSettingChanged(QString, QString, QDBusVariant)));
}

void SystemAppearance::OnSettingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
  if (group == kGroup && key == kKey && listener_) listener_(FromPortalValue(value.variant()));
}

}  // namespace qh::host
