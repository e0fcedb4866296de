#include <gtest/gtest.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/appearance/SessionBusProbe.h"
#include "platform/qt/appearance/SystemAppearance.h"
#include "tests/platform/SilentPeers.h"

namespace qh::host {
namespace {

using std::chrono::milliseconds;

// A session bus of the test's own (dbus-daemon), for the length of a test.
class PrivateBus {
 public:
  PrivateBus() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) return;
    daemon_.start(daemon, {"--session", "--nofork", "--print-address"});
    if (daemon_.waitForReadyRead(10000)) address_ = daemon_.readLine().trimmed().toStdString();
  }
  ~PrivateBus() {
    daemon_.terminate();
    daemon_.waitForFinished();
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Its address, as dbus-daemon writes it; empty without one.
  const std::string& Address() const { return address_; }

 private:
  QProcess daemon_;
  std::string address_;
};

// The entry to connect to is the first where a bus answers, Hello included, whatever comes
// before it; none where no entry answers in time.
TEST(SessionBusProbe, TheEntryToConnectToIsTheFirstWhereABusAnswers) {
  PrivateBus bus;
  if (bus.Address().empty()) GTEST_SKIP() << "needs dbus-daemon (scripts/test installs dbus)";
  QTemporaryDir dir;
  const std::string silent = QFile::encodeName(dir.filePath("silent")).toStdString();
  const std::string authenticating = QFile::encodeName(dir.filePath("auth")).toStdString();
  const int silentServer = testing::SilentServer(silent);
  const testing::BusThatOnlyAuthenticates onlyAuthenticates(authenticating);
  int port = 0;
  const int silentTcp = testing::SilentTcpServer(port);
  ASSERT_TRUE(silentServer >= 0 && silentTcp >= 0 && onlyAuthenticates.Listening());
  const std::string tcp = "tcp:host=127.0.0.1,port=" + std::to_string(port);

  const std::optional<std::string> none;
  const struct {
    std::string address;
    std::optional<std::string> entry;
  } cases[] = {
      {bus.Address(), bus.Address()},
      {tcp + ";" + bus.Address(), bus.Address()},
      {"unix:path=" + silent + ";" + bus.Address(), bus.Address()},
      {"unix:path=" + authenticating + ";" + bus.Address(), bus.Address()},
      {"unix:path=" + silent, none},
      {"unix:path=" + authenticating, none},
      {tcp, none},
      {"unix:path=" + silent + "-missing", none},
      {"unix:", none},
      {"unix:path=%zz", none},
      {"garbage", none},
      {"unix:abstract=" + std::string(200, 'a'), none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnsweringSessionBus(c.address, milliseconds(1000)), c.entry) << c.address;
  }
  ::close(silentServer);
  ::close(silentTcp);
}

// The desktop's settings portal, answering with `scheme` (1 prefers dark).
class SettingsPortal final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() != QLatin1String("Read")) return false;
    connection.send(message.createReply(
        QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(scheme))))));
    return true;
  }
  uint scheme = 1;
};

// An address that leads with an entry that never answers: the preference comes over the entry
// that does, and its changes follow.
TEST(SessionBusProbe, ThePreferenceComesOverTheEntryThatAnswers) {
  PrivateBus bus;
  if (bus.Address().empty()) GTEST_SKIP() << "needs dbus-daemon (scripts/test installs dbus)";
  int port = 0;
  const int silentTcp = testing::SilentTcpServer(port);
  ASSERT_GE(silentTcp, 0);
  QDBusConnection portalSide =
      QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), "portal");
  SettingsPortal portal;
  ASSERT_TRUE(portalSide.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
  ASSERT_TRUE(
      portalSide.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal));
  qputenv("DBUS_SESSION_BUS_ADDRESS",
          QByteArray::fromStdString("tcp:host=127.0.0.1,port=" + std::to_string(port) + ";" +
                                    bus.Address()));

  std::vector<ui::Appearance> heard;
  SystemAppearance appearance;
  appearance.Follow([&](ui::Appearance a) { heard.push_back(a); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.empty(); }, 10000)) << "no answer came";
  EXPECT_EQ(heard[0], ui::Appearance::Dark);

  QDBusMessage changed = QDBusMessage::createSignal(
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
  changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
          << QVariant::fromValue(QDBusVariant(0u));
  portalSide.send(changed);
  ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }, 10000)) << "no change came";
  EXPECT_EQ(heard[1], ui::Appearance::Light);
  QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
  ::close(silentTcp);
}

}  // namespace
}  // namespace qh::host
