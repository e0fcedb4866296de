/*
 * Takes the program from its command line to its exit status. Options are parsed first, so help,
 * version and errors end before any Qt object exists. The platform choice and message handler
 * precede QApplication, the signal handlers follow it, and the platform object is built before
 * AppEntry::Main runs. A termination signal crosses a socket pair to a notifier in the main loop,
 * which then quits.
 */
#include "platform/qt/Program.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppEntry.h"
#include "platform/qt/QtPlatform.h"

namespace qh::host {
namespace {

// The handler writes to end 1 and the notifier reads from end 0. They are global because a signal
// handler is given no context pointer.
int gSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  // Only async-signal-safe work here: the main loop picks the byte up.
  [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
}

// SIGINT and SIGTERM end the main loop, so the application hears that it terminates.
void QuitOnTerminationSignals(QObject* owner) {
  // Without the pair no handler is installed, and both signals keep their earlier effect.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier] {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(gSignalPipe[0], &byte, 1);
    // One byte is enough to quit; bytes from further signals stay unread.
    notifier->setEnabled(false);
    QCoreApplication::quit();
  });
  // The handlers go in last, once the pair and its notifier exist, so no signal is written to
  // descriptor -1.
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Qt's offscreen platform reports what it cannot do for windows; nothing a user can act on.
void QuietOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QLatin1String("propagateSizeHints")) ||
      text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) {
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

bool HasDisplay() {
  // QT_QPA_PLATFORM counts as a display too, so that a platform chosen by the user is not replaced
  // with offscreen.
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int RunProgram(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  // An empty argument list starts at 0, because a subspan from 1 would lie outside it.
  const ParsedOptions parsed = ParseOptions(std::span(args).subspan(args.empty() ? 0 : 1));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "quillharbor: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("quillharbor %s\n", QUILLHARBOR_VERSION);
    return 0;
  }

  // QApplication reads this variable while it is constructed, so it must be set before.
  if (!HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietOffscreenNotices);
  // Qt sees only the program name: the options are the program's own.
  int qtArgc = 1;
  // QApplication keeps referring to the count and the array, so both must outlive it.
  char* qtArgv[] = {argv[0], nullptr};
  QApplication qt(qtArgc, qtArgv);
  QApplication::setApplicationName(QStringLiteral("quillharbor"));
  QApplication::setApplicationVersion(QStringLiteral(QUILLHARBOR_VERSION));
  QuitOnTerminationSignals(&qt);

  try {
    QtPlatform::Settings settings;
    settings.options = parsed.options;
    settings.bundle = Bundle::FromEnvironment();
    // Declared after the QApplication and therefore destroyed before it, while widgets can still
    // be deleted.
    QtPlatform platform(std::move(settings));
    const int status = AppEntry::Main(args);
    return status != 0 ? status : platform.ExitStatus();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quillharbor: %s\n", e.what());
    return 1;
  }
}

}  // namespace qh::host
