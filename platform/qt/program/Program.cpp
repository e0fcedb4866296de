#include "platform/qt/program/Program.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/hosting/Platform.h"
#include "platform/qt/appearance/SessionBusProbe.h"
#include "platform/qt/fonts/FontConfiguration.h"
#include "platform/qt/program/CacheFolder.h"
#include "platform/qt/program/Files.h"
#include "platform/qt/program/ProgramIdentity.h"
#include "platform/qt/program/QtPlatform.h"
#include "platform/qt/program/Quoted.h"
#include "platform/qt/program/StandardOutput.h"
#include "platform/qt/program/Utf8Locale.h"
#include "platform/qt/views/ViewHost.h"

namespace qh::host {
namespace {

int gSignalPipe[2] = {-1, -1};
timer_t gWatchdog{};
bool gWatchdogMade = false;
// Whether the main loop runs, to answer a signal.
std::atomic<bool> gLoopAnswers{false};
static_assert(std::atomic<bool>::is_always_lock_free,
              "std::atomic<bool> is read in a signal handler, so it must be lock-free");
// How long the main loop has to answer a signal before the program ends without it.
constexpr long kGraceNanoseconds = 300'000'000;

sigset_t TerminationSignals() {
  sigset_t terminating;
  sigemptyset(&terminating);
  sigaddset(&terminating, SIGINT);
  sigaddset(&terminating, SIGTERM);
  return terminating;
}

void OnTerminationSignal(int) {
  // Before the main loop runs there is nothing to save, however long the start takes
  // (fontconfig surveying many fonts, a display server that never answers): the program ends
  // here, as it would once the loop answered.
  if (!gLoopAnswers.load()) ::_exit(0);
  // Only async-signal-safe work here, and errno left as the interrupted code had it.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
  // The main loop picks the byte up at once, unless something holds it (a standard output
  // nobody reads, a display server that stopped answering): then the watchdog ends the program.
  if (gWatchdogMade) {
    const itimerspec grace{{0, 0}, {0, kGraceNanoseconds}};
    ::timer_settime(gWatchdog, 0, &grace, nullptr);
  }
  errno = saved;
}

// The watchdog's line, made before the handler can run: a signal handler may not build it.
char gWatchdogLine[256];
std::size_t gWatchdogLineSize = 0;

void PrepareWatchdogLine() {
  const std::string line = MessagePrefix(ProgramIdentity()) +
                           "ended by a signal it could not answer in time (it was blocked)\n";
  gWatchdogLineSize = std::min(line.size(), sizeof gWatchdogLine);
  std::memcpy(gWatchdogLine, line.data(), gWatchdogLineSize);
}

void OnWatchdog(int) {
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, gWatchdogLine, gWatchdogLineSize);
  ::_exit(1);
}

// SIGINT and SIGTERM are caught: until the main loop runs they end the program, then they are
// a byte to the loop, with the watchdog armed. Held until here (HoldTerminationSignals), a
// signal that came meanwhile is answered as the handler is in place; so is one that came while
// whoever started the program held them.
void CatchTerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) == 0) {
    // However many signals come, the handler never waits for room.
    ::fcntl(gSignalPipe[1], F_SETFL, O_NONBLOCK);
    struct sigaction watchdog{};
    watchdog.sa_handler = OnWatchdog;
    sigemptyset(&watchdog.sa_mask);
    sigaction(SIGALRM, &watchdog, nullptr);
    sigevent expiry{};
    expiry.sigev_notify = SIGEV_SIGNAL;
    expiry.sigev_signo = SIGALRM;
    gWatchdogMade = ::timer_create(CLOCK_MONOTONIC, &expiry, &gWatchdog) == 0;
    struct sigaction action{};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
  }
  const sigset_t terminating = TerminationSignals();
  ::pthread_sigmask(SIG_UNBLOCK, &terminating, nullptr);
}

// The main loop answers: the application hears that it terminates, and the watchdog stands
// down. From the loop's first turn on, a signal waits for it.
void QuitOnTerminationSignals(QObject* owner) {
  if (gSignalPipe[0] < 0) return;
  auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier] {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(gSignalPipe[0], &byte, 1);
    notifier->setEnabled(false);
    if (gWatchdogMade) {
      const itimerspec off{};
      ::timer_settime(gWatchdog, 0, &off, nullptr);
    }
    QCoreApplication::quit();
  });
  QTimer::singleShot(0, owner, [] { gLoopAnswers.store(true); });
}

// What Qt says while it starts its platform plugin is held back: if the plugin cannot start
// (no display), the program's own line is the only one; if it can, the lines follow.
bool gStarting = false;
std::vector<std::string> gHeldBack;

// The platform plugin Qt starts, and what it needs to.
std::string DisplayFailure() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const std::string name = platform.isEmpty() ? "xcb" : platform.split(':').first().toStdString();
  if (name == "xcb") {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
      return "no display to open: DISPLAY is not set (set it, or run without a display, with "
             "QT_QPA_PLATFORM=offscreen)";
    }
    return "cannot open display " + Quoted(display.toStdString()) +
           ": no X server answers there (check DISPLAY, or run without a display, with "
           "QT_QPA_PLATFORM=offscreen)";
  }
  return "cannot start Qt's " + Quoted(name) +
         " platform (check QT_QPA_PLATFORM and the display, or use "
         "QT_QPA_PLATFORM=offscreen)";
}

// What Qt says when the display server goes away, after which it ends the process itself
// (with exit handlers that can only report leaks of a program cut short).
struct DisplayLoss {
  QLatin1String qtSays;
  const char* line;
};
const DisplayLoss kDisplayLosses[] = {
    {QLatin1String("The X11 connection broke"), "the X server went away; ending"},
    {QLatin1String("The Wayland connection broke"), "the Wayland compositor went away; ending"},
    {QLatin1String("The Wayland connection experienced a fatal error"),
     "the connection to the Wayland compositor failed; ending"},
};

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && gStarting) {
    SayOnStandardError(DisplayFailure());
    std::fflush(nullptr);
    std::_Exit(1);  // instead of Qt's abort
  }
  for (const DisplayLoss& loss : kDisplayLosses) {
    if (text.startsWith(loss.qtSays)) {
      // Qt's event thread and the main thread may both see the connection go: the first says
      // it and ends the process, the other waits for that.
      static std::atomic<bool> ending{false};
      if (ending.exchange(true)) {
        for (;;) ::pause();
      }
      SayOnStandardError(loss.line);
      std::fflush(stderr);
      std::_Exit(1);  // a failure, like any other; nothing more can be shown
    }
  }
  // Qt's offscreen platform reports what it cannot do for windows; nothing a user can act on.
  // Nor what the program says in its own words when it fails for it.
  if (text.contains(QLatin1String("propagateSizeHints")) ||
      text == QLatin1String("This plugin does not support application fonts") ||
      text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) {
    return;
  }
  // Qt's words may quote the environment (a style's name, a rounding policy).
  const std::string line = Escaped(qFormatLogMessage(type, context, text).toStdString());
  if (gStarting) {
    gHeldBack.push_back(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

// What the environment makes of the window must be drawable: a device pixel ratio that is a
// number above 0 (QT_SCALE_FACTOR=-1 or inf would leave the program idle for ever), the window
// from kMinSide to kMaxSide device pixels on a side, as --size takes it (QT_SCALE_FACTOR=50
// asked for 7 GB and minutes of painting; at 0.01 the page was a few pixels, where Qt cannot
// paint some of its parts), and text within 16 times its size (QT_FONT_DPI). Empty when it
// is; else the line.
std::string UndrawableScale(const Options& options) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const qreal ratio = screen->devicePixelRatio();
  const auto number = [](qreal value) { return QString::number(value).toStdString(); };
  if (!std::isfinite(ratio) || ratio <= 0) {
    return "cannot draw at a device pixel ratio of " + number(ratio) + " (check QT_SCALE_FACTOR)";
  }
  const qreal width = options.width * ratio, height = options.height * ratio;
  const std::string window = "the window would be " + number(std::ceil(width)) + "x" +
                             number(std::ceil(height)) +
                             " device pixels at a device pixel ratio of " + number(ratio);
  if (width > kMaxSide || height > kMaxSide) {
    return window + ", more than " + std::to_string(kMaxSide) +
           " on a side (check QT_SCALE_FACTOR and QT_FONT_DPI, or give a smaller --size)";
  }
  if (width < kMinSide || height < kMinSide) {
    return window + ", less than " + std::to_string(kMinSide) +
           " on a side (check QT_SCALE_FACTOR, or give a larger --size)";
  }
  constexpr qreal kUsualDpi = 96, kMaxTextScale = 16;
  const qreal dpi = screen->logicalDotsPerInch();
  if (!std::isfinite(dpi) || dpi <= 0 || dpi > kUsualDpi * kMaxTextScale) {
    return "cannot draw text at " + number(dpi) + " dots per inch, more than " +
           number(kUsualDpi * kMaxTextScale) + " (check QT_FONT_DPI)";
  }
  return {};
}

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Prints `text` on standard output; false, after one line on standard error, when it cannot.
bool Print(const std::string& text) {
  try {
    WriteStandardOutput(text);
    return true;
  } catch (const std::exception& e) {
    SayOnStandardError(e.what());
    return false;
  }
}

}  // namespace

void HoldTerminationSignals() {
  const sigset_t terminating = TerminationSignals();
  ::pthread_sigmask(SIG_BLOCK, &terminating, nullptr);
}

int RunProgram(int argc, char** argv, const AppIdentity& app, ViewHandlerTable views) {
  GuardStandardDescriptors();  // first: what it opens takes descriptors 0 to 2, if missing
  SetProgramIdentity(app);
  PrepareWatchdogLine();
  CatchTerminationSignals();
  UseUtf8Characters();
  const std::vector<std::string> args(argv, argv + argc);
  const ParsedOptions parsed = ParseOptions(std::span(args).subspan(args.empty() ? 0 : 1));
  if (!parsed.error.empty()) {
    SayOnStandardError(parsed.error);
    return 2;
  }
  // A reader that went away is a write error to report, not a signal that ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  // Likewise a file-size limit: the write that passes it fails, and that failure is reported.
  std::signal(SIGXFSZ, SIG_IGN);
  if (parsed.options.help) return Print(UsageText(app)) ? 0 : 1;
  if (parsed.options.version) {
    return Print(ProgramAndVersion() + "\n") ? 0 : 1;
  }

  // Qt's 'minimal' platform takes no application fonts: said before anything is started for
  // it (the font registry says the same of any other platform that turns them down).
  if (qgetenv("QT_QPA_PLATFORM").split(':').first() == "minimal") {
    SayOnStandardError(
        "Qt's 'minimal' platform cannot load application fonts (use another QT_QPA_PLATFORM, "
        "such as offscreen)");
    return 1;
  }
  const bool offscreen = !HasDisplay() || qgetenv("QT_QPA_PLATFORM") == "offscreen";
  if (!HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
  SkipOpaqueSiblingSearch();
  if (offscreen && parsed.options.screenshot.empty() && !parsed.options.quitAfterFirstFrame) {
    SayOnStandardError(
        "no display: running offscreen, where nothing is shown; give --screenshot FILE.png to "
        "save the page, or set DISPLAY");
  }
  // The session bus is tried alongside the rest of the start: Qt asks it from the UI thread
  // (below, from QApplication on), so it must know by then which entry answers, if any.
  SessionBusSearch sessionBus;
  sessionBus.Begin(std::chrono::milliseconds(500));
  qInstallMessageHandler(OnQtMessage);
  // Qt sees only the program name: the options are the program's own.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  // What earlier runs kept, in the user's cache folder (nothing, without one). The fonts are
  // configured before Qt first asks for one.
  const std::shared_ptr<const CacheFolder> cache = CacheFolder::Open(ProgramCacheFolder());
  try {
    CheckFontConfigurationFile();
  } catch (const std::exception& e) {
    SayOnStandardError(e.what());
    return 1;
  }
  auto fontStart = std::make_shared<FontConfigurationStart>(cache, "font-rendering");
  fontStart->Begin();
  const std::optional<std::string> answeringBus = sessionBus.Settle();
  gStarting = true;
  QApplication qt(qtArgc, qtArgv);
  gStarting = false;
  for (const std::string& line : std::exchange(gHeldBack, {})) {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
  if (const std::string problem = UndrawableScale(parsed.options); !problem.empty()) {
    SayOnStandardError(problem);
    return 1;
  }
  const auto text = [](std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
  };
  QApplication::setApplicationName(text(app.program));
  QApplication::setApplicationVersion(text(app.version));
  QGuiApplication::setDesktopFileName(text(app.id));
  QuitOnTerminationSignals(&qt);

  try {
    QtPlatform::Settings settings;
    settings.views = views;
    settings.options = parsed.options;
    settings.bundle = Bundle::FromEnvironment();
    settings.fontStart = fontStart;
    settings.cache = cache;
    settings.sessionBus = answeringBus;
    QtPlatform platform(std::move(settings));
    const int status = ui::ApplicationMain(args, nullptr, app.delegate);
    return status != 0 ? status : platform.ExitStatus();
  } catch (const std::exception& e) {
    SayOnStandardError(e.what());
    return 1;
  }
}

}  // namespace qh::host
