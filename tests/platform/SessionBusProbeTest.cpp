#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>

#include "platform/qt/appearance/SessionBusProbe.h"
#include "tests/platform/SilentPeers.h"

namespace qh::host {
namespace {

using std::chrono::milliseconds;

TEST(SessionBusProbe, ARealBusAnswers) {
  const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  if (daemon.isEmpty()) GTEST_SKIP() << "needs dbus-daemon (scripts/test installs dbus)";
  QProcess bus;
  bus.start(daemon, {"--session", "--nofork", "--print-address"});
  ASSERT_TRUE(bus.waitForReadyRead(10000));
  const std::string address = bus.readLine().trimmed().toStdString();
  EXPECT_TRUE(SessionBusAnswers(address, milliseconds(2000))) << address;
  // Among other entries.
  EXPECT_TRUE(SessionBusAnswers("tcp:host=localhost,port=1;" + address, milliseconds(2000)));
  bus.terminate();
  bus.waitForFinished();
}

TEST(SessionBusProbe, ABusThatDoesNotAnswerOrIsNotThereIsNotAsked) {
  QTemporaryDir dir;
  const std::string silent = QFile::encodeName(dir.filePath("silent")).toStdString();
  const int server = testing::SilentServer(silent);
  ASSERT_GE(server, 0);
  for (const std::string& address :
       {"unix:path=" + silent, "unix:path=" + silent + "-missing", std::string("unix:"),
        std::string("tcp:host=localhost,port=1"), std::string("unix:path=%zz"),
        std::string("garbage"), std::string("unix:abstract=") + std::string(200, 'a')}) {
    EXPECT_FALSE(SessionBusAnswers(address, milliseconds(300))) << address;
  }
  ::close(server);
}

}  // namespace
}  // namespace qh::host
