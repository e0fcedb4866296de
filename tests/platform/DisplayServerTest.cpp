#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "tests/platform/PageComparison.h"
#include "tests/platform/PrivateBus.h"
#include "tests/platform/SilentPeers.h"
#include "tests/platform/VirtualDisplay.h"

// The program as a client of real display servers: a Wayland compositor (Weston, headless)
// and an X server (Xvfb).
namespace qh::host {
namespace {

template <class Server>
QProcessEnvironment ClientOf(const Server& server, const QTemporaryDir& dir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  server.ClientEnvironment(env);
  env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
  return env;
}

// Under Wayland the page is what it is offscreen, in both appearances.
TEST(ProgramOnWayland, ThePageLooksAsItsReferencePictures) {
  testing::WaylandCompositor compositor;
  ASSERT_FALSE(compositor.Name().isEmpty()) << "no Weston (scripts/test installs weston)";
  for (const char* appearance : {"light", "dark"}) {
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("page.png"));
    QProcess program;
    program.setProcessEnvironment(ClientOf(compositor, dir));
    program.start(QStringLiteral(QUILLHARBOR_PROGRAM),
                  {"--appearance", appearance, "--taps", "3", "--screenshot", shot});
    if (!program.waitForFinished(30000)) {
      // Ended, so that what it printed before it stuck can be read.
      program.kill();
      program.waitForFinished(5000);
      FAIL() << "still running after 30 s in the " << appearance
             << " appearance; it printed: " << program.readAllStandardError().toStdString();
    }
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(testing::IsTheReferencePage(shot, appearance)) << "under Wayland";
  }
}

// The display server going away ends the program at once, with one line of its own and
// status 1, rather than Qt's words (and, under the sanitizers, a leak report of a process cut
// short).
template <class Server>
void EndsWithOneLineWhenItGoesAway(Server& server, const char* line) {
  QTemporaryDir dir;
  QProcess program;
  program.setProcessEnvironment(ClientOf(server, dir));
  program.start(QStringLiteral(QUILLHARBOR_PROGRAM), {"--appearance", "light", "--taps", "1"});
  ASSERT_TRUE(program.waitForReadyRead(20000)) << "the page never came up";
  server.End();
  ASSERT_TRUE(program.waitForFinished(10000)) << "the program outlived its display server";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_EQ(program.readAllStandardError().toStdString(),
            std::string("quillharbor: ") + line + "\n");
}

TEST(ProgramOnWayland, TheCompositorEndingEndsTheProgramWithOneLine) {
  testing::WaylandCompositor compositor;
  ASSERT_FALSE(compositor.Name().isEmpty()) << "no Weston (scripts/test installs weston)";
  EndsWithOneLineWhenItGoesAway(compositor, "the Wayland compositor went away; ending");
}

TEST(ProgramOnX11, TheXServerEndingEndsTheProgramWithOneLine) {
  testing::VirtualDisplay display;
  if (display.Name().isEmpty()) GTEST_SKIP() << "needs Xvfb (scripts/test installs it)";
  EndsWithOneLineWhenItGoesAway(display, "the X server went away; ending");
}

// A session bus address that leads with an entry that takes the connection and never answers:
// Qt asks the session bus from the UI thread as the window comes (the accessibility bridge,
// the desktop portal), and would wait on that entry. The window comes all the same, and the
// program ends after its first frame as asked.
template <class Server>
void TheWindowComesDespiteASilentBusEntry(const Server& server) {
  testing::PrivateBus bus;
  if (bus.Address().empty()) GTEST_SKIP() << "needs dbus-daemon (scripts/test installs dbus)";
  int port = 0;
  const int silentTcp = testing::SilentTcpServer(port);
  ASSERT_GE(silentTcp, 0);
  QTemporaryDir dir;
  QProcessEnvironment env = ClientOf(server, dir);
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
             QStringLiteral("tcp:host=127.0.0.1,port=%1;%2")
                 .arg(port)
                 .arg(QString::fromStdString(bus.Address())));
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(QUILLHARBOR_PROGRAM), {"--quit-after-first-frame"});
  // Qt waits 25 seconds for a bus's answer; the window comes well before one such wait ends.
  const bool finished = program.waitForFinished(20000);
  ::close(silentTcp);
  ASSERT_TRUE(finished) << "the window never came";
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

TEST(ProgramOnX11, TheWindowComesDespiteASilentSessionBusEntry) {
  testing::VirtualDisplay display;
  if (display.Name().isEmpty()) GTEST_SKIP() << "needs Xvfb (scripts/test installs it)";
  TheWindowComesDespiteASilentBusEntry(display);
}

TEST(ProgramOnWayland, TheWindowComesDespiteASilentSessionBusEntry) {
  testing::WaylandCompositor compositor;
  ASSERT_FALSE(compositor.Name().isEmpty()) << "no Weston (scripts/test installs weston)";
  TheWindowComesDespiteASilentBusEntry(compositor);
}

}  // namespace
}  // namespace qh::host
