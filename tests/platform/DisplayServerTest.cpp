#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "tests/platform/PageComparison.h"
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
    ASSERT_TRUE(program.waitForFinished(30000));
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

}  // namespace
}  // namespace qh::host
