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
#include "tests/platform/PrivateBus.h"
#include "tests/platform/SilentPeers.h"

namespace qh::host {
namespace {

using std::chrono::milliseconds;

// The entry to connect to is the first where a bus answers, Hello included, whatever comes
// before it; none where no entry answers in time.
TEST(SessionBusProbe, TheEntryToConnectToIsTheFirstWhereABusAnswers) {
  testing::PrivateBus bus;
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

// An address that leads with an entry that never answers: the search settles on the entry that
// answers and names just that one to the rest of the program (Qt's own users of the bus); the
// preferences come over it (colour scheme and motion), and their changes follow.
TEST(SessionBusProbe, ThePreferencesComeOverTheEntryThatAnswers) {
  testing::PrivateBus bus;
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
  const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS",
          QByteArray::fromStdString("tcp:host=127.0.0.1,port=" + std::to_string(port) + ";" +
                                    bus.Address()));
  SessionBusSearch search;
  search.Begin(milliseconds(1000));
  const std::optional<std::string> answering = search.Settle();
  EXPECT_EQ(answering, bus.Address());
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString(), bus.Address());

  std::vector<ui::Appearance> heard;
  std::vector<bool> reducedMotion;
  SystemAppearance appearance;
  appearance.FollowMotion([&](bool reduced) { reducedMotion.push_back(reduced); });
  appearance.Follow([&](ui::Appearance a) { heard.push_back(a); }, answering);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.empty() && !reducedMotion.empty(); }, 10000))
      << "no answer came";
  EXPECT_EQ(heard[0], ui::Appearance::Dark);
  // The portal's reduced-motion answers 1; GNOME's enable-animations, a number, is no answer.
  EXPECT_EQ(reducedMotion, std::vector<bool>{true});

  QDBusMessage changed = QDBusMessage::createSignal(
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
  changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
          << QVariant::fromValue(QDBusVariant(0u));
  portalSide.send(changed);
  ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }, 10000)) << "no change came";
  EXPECT_EQ(heard[1], ui::Appearance::Light);
  QDBusMessage animations = QDBusMessage::createSignal(
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
  animations << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("enable-animations")
             << QVariant::fromValue(QDBusVariant(true));
  portalSide.send(animations);
  ASSERT_TRUE(QTest::qWaitFor([&] { return reducedMotion.size() == 2; }, 10000))
      << "no change came";
  EXPECT_FALSE(reducedMotion[1]);
  EXPECT_EQ(heard.size(), 2u);  // the colour scheme heard nothing of it
  QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
  ::close(silentTcp);
  qputenv("DBUS_SESSION_BUS_ADDRESS", before);
}

// Where no entry answers, or none is named, the environment is left naming an address that
// fails at once, rather than one Qt would wait on, or none, for which libdbus launches a bus.
TEST(SessionBusProbe, WithoutAnAnsweringBusTheEnvironmentNamesNone) {
  int port = 0;
  const int silentTcp = testing::SilentTcpServer(port);
  ASSERT_GE(silentTcp, 0);
  const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  for (const std::string& address :
       {"tcp:host=127.0.0.1,port=" + std::to_string(port), std::string("unix:path=/nonexistent")}) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(address));
    SessionBusSearch search;
    search.Begin(milliseconds(200));
    EXPECT_EQ(search.Settle(), std::nullopt) << address;
    EXPECT_FALSE(QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                               QStringLiteral("none"))
                     .isConnected())
        << address;
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
  }
  ::close(silentTcp);
  qputenv("DBUS_SESSION_BUS_ADDRESS", before);
}

}  // namespace
}  // namespace qh::host
