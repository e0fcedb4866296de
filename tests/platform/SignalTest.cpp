#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/SilentPeers.h"

extern char** environ;

// SIGINT and SIGTERM end the program: at once, with status 0, before its main loop runs
// (there is nothing to save yet); through the loop once it runs; and with one line and status 1
// when the loop cannot answer.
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

// The program, started with `args` and `variables` (and the sanitizers' settings and HOME from
// the test's own environment), its standard output and error to pipes of their own; SIGTERM
// held in its signal mask when `holdTerm`.
struct Spawned {
  pid_t pid = 0;
  int out = -1, err = -1;

  Spawned(std::vector<std::string> args, std::vector<std::string> variables, bool holdTerm) {
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0) return;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
      ::close(outPipe[0]);
      ::close(outPipe[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (holdTerm) {
      sigset_t held;
      sigemptyset(&held);
      sigaddset(&held, SIGTERM);
      posix_spawnattr_setsigmask(&attributes, &held);
      posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    }
    for (char** e = environ; *e != nullptr; ++e) {
      for (const char* kept : {"ASAN_", "LSAN_", "UBSAN_", "HOME="}) {
        if (std::string(*e).rfind(kept, 0) == 0) variables.emplace_back(*e);
      }
    }
    std::vector<char*> envp, argv;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), QUILLHARBOR_PROGRAM);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) {
      pid = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    out = outPipe[0];
    err = errPipe[0];
  }
  ~Spawned() {
    if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    for (const int fd : {out, err}) {
      if (fd >= 0) ::close(fd);
    }
  }
  Spawned(const Spawned&) = delete;
  Spawned& operator=(const Spawned&) = delete;
};

// Whether the main thread of `pid` is in a write to its standard output, as the kernel says of
// the system call it is in (to its parent); true where the kernel does not say.
bool WritingStandardOutput(pid_t pid) {
  QFile call(QStringLiteral("/proc/%1/syscall").arg(pid));
  if (!call.open(QIODevice::ReadOnly)) return true;
  return call.readAll().startsWith(QByteArray::number(SYS_write) + " 0x1 ");
}

// Standard output a pipe that nobody reads: once it is full, the program is held in a write;
// a signal still ends it, with one line and status 1.
TEST(Signals, EndTheProgramWhileItsOutputIsNotRead) {
  QTemporaryDir dir;
  const Spawned program(
      {"--taps", "100000000", "--screenshot", dir.filePath("page.png").toStdString()},
      {"QT_QPA_PLATFORM=offscreen", "XDG_CACHE_HOME=" + dir.path().toStdString()}, false);
  ASSERT_GT(program.pid, 0);

  // Held: the program's main thread sleeps in a write to its standard output, which can only be
  // for room, with the pipe full (less than a page left: the kernel fills the pipe by pages,
  // and a line that does not fit in the last one waits for a page of its own).
  const int capacity = ::fcntl(program.out, F_GETPIPE_SZ);
  constexpr int kPage = 4096;
  int queued = 0;
  QElapsedTimer clock;
  clock.start();
  while (!(queued > capacity - kPage && WritingStandardOutput(program.pid)) &&
         clock.elapsed() < 30000) {
    QThread::msleep(10);
    ::ioctl(program.out, FIONREAD, &queued);
  }
  ASSERT_GT(queued, capacity - kPage) << "the program was never held writing its output";
  ::kill(program.pid, SIGTERM);
  const int status = WaitAtMost(program.pid, 10);
  ASSERT_NE(status, -1) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(ReadAll(program.err),
            "quillharbor: ended by a signal it could not answer in time (it was blocked)\n");
}

// A start held before the main loop runs (slow, or waiting on a peer that does not answer), or
// a signal that came before the program's own code ran: SIGTERM ends it at once, with status 0
// and no line.
struct EarlySignal {
  const char* name;
  // Starts the program in `dir`; returns once the start is where the case holds it, false if
  // it never got there.
  std::function<bool(QTemporaryDir& dir, std::unique_ptr<Spawned>& program, int& peer)> start;
};

const EarlySignal kEarlySignals[] = {
    // An X server that takes the connection and never answers holds Qt's start.
    {"WhileQtWaitsForTheDisplay",
     [](QTemporaryDir& dir, std::unique_ptr<Spawned>& program, int& peer) {
       std::string display;
       for (int number = 150; number < 200 && peer < 0; ++number) {
         const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
         if (QFile::exists(QString::fromStdString(path))) continue;
         peer = testing::SilentServer(path);
         // Appended, not ":" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
         if (peer >= 0) display = std::string(":").append(std::to_string(number));
       }
       if (peer < 0) return false;
       program = std::make_unique<Spawned>(
           std::vector<std::string>{"--appearance", "light"},
           std::vector<std::string>{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display,
                                    "XDG_CACHE_HOME=" + dir.filePath("cache").toStdString()},
           false);
       const bool connected = testing::ClientConnects(peer, 20000);
       QFile::remove(QStringLiteral("/tmp/.X11-unix/X") + QString::fromStdString(display).mid(1));
       return connected;
     }},
    // Fontconfig reads a configuration file that takes its time coming (a FIFO nobody writes):
    // a start as slow as a survey of many fonts, only longer.
    {"WhileFontconfigReadsItsConfiguration",
     [](QTemporaryDir& dir, std::unique_ptr<Spawned>& program, int& peer) {
       const std::string fifo = dir.filePath("slow.conf").toStdString();
       QFile conf(dir.filePath("fonts.conf"));
       if (::mkfifo(fifo.c_str(), 0600) != 0 || !conf.open(QIODevice::WriteOnly)) return false;
       conf.write(("<?xml version=\"1.0\"?>\n<fontconfig><include>/etc/fonts/fonts.conf</include>"
                   "<include>" +
                   fifo + "</include></fontconfig>\n")
                      .c_str());
       conf.close();
       program = std::make_unique<Spawned>(
           std::vector<std::string>{"--screenshot", dir.filePath("page.png").toStdString()},
           std::vector<std::string>{"QT_QPA_PLATFORM=offscreen",
                                    "FONTCONFIG_FILE=" + conf.fileName().toStdString(),
                                    "XDG_CACHE_HOME=" + dir.filePath("cache").toStdString()},
           false);
       // A writer can open the FIFO once the program opens it to read; then it is held there.
       QElapsedTimer clock;
       clock.start();
       while ((peer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 &&
              clock.elapsed() < 20000) {
         QThread::msleep(10);
       }
       return peer >= 0;
     }},
    // Started with SIGTERM held and already sent: it comes the moment the program lets it in.
    {"ThatCameBeforeTheProgramsOwnCode",
     [](QTemporaryDir& dir, std::unique_ptr<Spawned>& program, int&) {
       program = std::make_unique<Spawned>(
           std::vector<std::string>{"--taps", "100000000", "--screenshot",
                                    dir.filePath("page.png").toStdString()},
           std::vector<std::string>{"QT_QPA_PLATFORM=offscreen",
                                    "XDG_CACHE_HOME=" + dir.filePath("cache").toStdString()},
           true);
       return program->pid > 0;
     }},
};

void PrintTo(const EarlySignal& c, std::ostream* out) {
  *out << c.name;
}

class SignalsBeforeTheMainLoop : public ::testing::TestWithParam<EarlySignal> {};

TEST_P(SignalsBeforeTheMainLoop, EndTheProgramAtOnceWithStatusZero) {
  QTemporaryDir dir;
  std::unique_ptr<Spawned> program;
  int peer = -1;
  const bool held = GetParam().start(dir, program, peer);
  ASSERT_TRUE(program && program->pid > 0) << "the program did not start";
  ASSERT_TRUE(held) << "the start never got where the case holds it";
  ::kill(program->pid, SIGTERM);
  const int status = WaitAtMost(program->pid, 10);
  if (peer >= 0) ::close(peer);
  ASSERT_NE(status, -1) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadAll(program->err), "");
  EXPECT_FALSE(QFile::exists(dir.filePath("page.png")));
}

INSTANTIATE_TEST_SUITE_P(Program, SignalsBeforeTheMainLoop, ::testing::ValuesIn(kEarlySignals),
                         [](const ::testing::TestParamInfo<EarlySignal>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qh::host
