#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <string>
#include <vector>

#include "tests/platform/SilentPeers.h"

extern char** environ;

// SIGTERM ends the program even when its main loop cannot answer.
namespace qh::host {
namespace {

// Waits for `pid` to end, at most `seconds`; its wait status, or -1 when it is still running
// (it is then killed).
int WaitAtMost(pid_t pid, int seconds) {
  QElapsedTimer clock;
  clock.start();
  int status = 0;
  while (clock.elapsed() < seconds * 1000) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    QThread::msleep(10);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return -1;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  return text;
}

// Standard output a pipe that nobody reads: once it is full, the program is held in a write;
// a signal still ends it, with one line and status 1.
TEST(Signals, EndTheProgramWhileItsOutputIsNotRead) {
  QTemporaryDir dir;
  int out[2], err[2];
  ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(err, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                  "XDG_CACHE_HOME=" + dir.path().toStdString()};
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string(*e).rfind("ASAN_", 0) == 0 || std::string(*e).rfind("LSAN_", 0) == 0 ||
        std::string(*e).rfind("UBSAN_", 0) == 0 || std::string(*e).rfind("HOME=", 0) == 0) {
      env.emplace_back(*e);
    }
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = QUILLHARBOR_PROGRAM, taps = "--taps", many = "100000000",
              screenshot = "--screenshot", file = dir.filePath("page.png").toStdString();
  char* argv[] = {program.data(),    taps.data(), many.data(),
                  screenshot.data(), file.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);

  // Full: within a line of the pipe's capacity, and no more coming.
  const int capacity = ::fcntl(out[0], F_GETPIPE_SZ);
  int queued = 0, before = -1;
  QElapsedTimer clock;
  clock.start();
  while ((queued < capacity - 4096 || queued != before) && clock.elapsed() < 30000) {
    before = queued;
    QThread::msleep(200);
    ::ioctl(out[0], FIONREAD, &queued);
  }
  ASSERT_GE(queued, capacity - 4096) << "the program never filled its output";
  ::kill(pid, SIGTERM);
  const int status = WaitAtMost(pid, 10);
  ASSERT_NE(status, -1) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(ReadAll(err[0]),
            "quillharbor: ended by a signal it could not answer in time (it was blocked)\n");
  ::close(out[0]);
  ::close(err[0]);
}

// An X server that takes the connection and never answers holds Qt's start; a signal there
// ends the program the same way, not by the signal's default (the handler is in place from
// the program's first moment).
TEST(Signals, EndTheProgramWhileQtWaitsForTheDisplay) {
  QString name;
  int server = -1;
  for (int number = 150; number < 200 && server < 0; ++number) {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    if (QFile::exists(QString::fromStdString(path))) continue;
    server = testing::SilentServer(path);
    if (server >= 0) name = QStringLiteral(":%1").arg(number);
  }
  ASSERT_FALSE(name.isEmpty()) << "no free display number";
  QTemporaryDir dir;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("DISPLAY"), name);
  env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.path());
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(QUILLHARBOR_PROGRAM), {"--appearance", "light"});
  ASSERT_TRUE(program.waitForStarted());
  QThread::msleep(500);
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  const bool ended = program.waitForFinished(10000);
  ::close(server);
  QFile::remove(QStringLiteral("/tmp/.X11-unix/X") + name.mid(1));
  ASSERT_TRUE(ended) << "the program did not end";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_EQ(program.readAllStandardError().toStdString(),
            "quillharbor: ended by a signal it could not answer in time (it was blocked)\n");
}

}  // namespace
}  // namespace qh::host
