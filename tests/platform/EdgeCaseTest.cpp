// What a real environment does to the program at its edges, one row per case: how it is set up,
// the status the program must end with, the one line it must print on standard error, and what
// it must leave on disk. Each case runs the built program as a separate process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>

#include <QStandardPaths>

#include "platform/qt/fonts/KeptFontRendering.h"
#include "tests/platform/KeptFiles.h"
#include "tests/platform/PageComparison.h"
#include "tests/platform/SilentPeers.h"
#include "tests/platform/VirtualDisplay.h"

namespace qh::host {
namespace {

// One run's world: a scratch directory, the program's environment and its arguments.
struct Scene {
  QTemporaryDir dir;
  QProcessEnvironment env = [] {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return e;
  }();
  Scene() { env.insert(QStringLiteral("XDG_CACHE_HOME"), Path(QStringLiteral("cache"))); }
  QString program = QStringLiteral(QUILLHARBOR_PROGRAM);
  QStringList args;
  QString stdoutFile;  // where standard output goes, when not to the test
  // Sockets that take connections and never answer, for the run.
  int silentBus = -1, silentTcp = -1;
  std::unique_ptr<testing::BusThatOnlyAuthenticates> authenticatingBus;
  ~Scene() {
    for (const int fd : {silentBus, silentTcp}) {
      if (fd >= 0) ::close(fd);
    }
  }

  QString Path(const QString& name) const { return dir.filePath(name); }
  // A session bus at "bus" that accepts the authentication and then says nothing; whether it
  // listens.
  bool BusThatOnlyAuthenticates() {
    authenticatingBus = std::make_unique<testing::BusThatOnlyAuthenticates>(
        QFile::encodeName(Path("bus")).toStdString());
    return authenticatingBus->Listening();
  }

  // A bundle directory with the real assets, for one of them to be spoilt.
  QString MakeBundle() {
    for (const char* f :
         {"fonts/Lato-Regular.ttf", "fonts/Lato-Semibold.ttf", "images/lighthouse.svg"}) {
      const QString target = Path(QStringLiteral("bundle/") + f);
      QDir().mkpath(QFileInfo(target).path());
      QFile::copy(QStringLiteral(QUILLHARBOR_ASSETS "/") + f, target);
    }
    env.insert(QStringLiteral("QUILLHARBOR_BUNDLE"), Path(QStringLiteral("bundle")));
    args = {QStringLiteral("--screenshot"), Path(QStringLiteral("page.png"))};
    return Path(QStringLiteral("bundle"));
  }
  // Runs the program once, so that its cache folder holds what it keeps; the scene's own run
  // then draws the page that run drew.
  void KeepFiles() {
    args = {"--appearance", "light", "--taps", "3", "--screenshot", Path("page.png")};
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, args);
    EXPECT_TRUE(first.waitForFinished(20000) && first.exitCode() == 0);
    QFile::remove(Path("page.png"));
    EXPECT_TRUE(QFile::exists(testing::KeptFontRendering(Path("cache"))));
  }
  // The program run by a shell line, for what a QProcess cannot set up (limits, descriptors,
  // names that are not UTF-8). `$P` is the program.
  void ThroughShell(const QString& line) {
    env.insert(QStringLiteral("P"), program);
    program = QStringLiteral("/bin/sh");
    args = {QStringLiteral("-c"), line};
  }
};

struct Outcome {
  int status = -1;
  QString out, err;
};

// When the program is told to stop, if at all: never (it ends by itself), or with a signal
// once it has announced its first tap.
enum class Stop { Never, TermAfterFirstTap, IntAfterFirstTap };

struct EdgeCase {
  const char* name;
  std::function<void(Scene&)> setUp;
  Stop stop;
  int status;
  const char* stderrPattern;  // the whole of standard error
  std::function<void(const Scene&)> leftOnDisk = [](const Scene&) {};
};

Outcome RunScene(Scene& scene, Stop stop) {
  QProcess process;
  process.setProcessEnvironment(scene.env);
  if (!scene.stdoutFile.isEmpty()) process.setStandardOutputFile(scene.stdoutFile);
  process.start(scene.program, scene.args);
  EXPECT_TRUE(process.waitForStarted());
  Outcome o;
  if (stop != Stop::Never) {
    // A stuck program would never announce; one that handles signals ends at once after.
    while (!o.out.contains(QStringLiteral("announce: ")) && process.waitForReadyRead(20000)) {
      o.out += QString::fromUtf8(process.readAllStandardOutput());
    }
    EXPECT_TRUE(o.out.contains(QStringLiteral("announce: "))) << "no tap was announced";
    ::kill(static_cast<pid_t>(process.processId()),
           stop == Stop::IntAfterFirstTap ? SIGINT : SIGTERM);
  }
  // The bound catches a program that hangs; none of these cases takes more than a moment.
  EXPECT_TRUE(process.waitForFinished(20000)) << "the program did not end";
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
  }
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
  o.status = process.exitCode();
  o.out += QString::fromUtf8(process.readAllStandardOutput());
  o.err = QString::fromUtf8(process.readAllStandardError());
  return o;
}

bool Exists(const std::string& path) {
  struct stat info{};
  return ::lstat(path.c_str(), &info) == 0;
}

// Files in the scene's directory other than the ones named: what a failed write left behind.
QStringList Leftovers(const Scene& scene, const QStringList& expected) {
  QStringList names = QDir(scene.dir.path()).entryList(QDir::Files | QDir::System);
  for (const QString& name : expected) names.removeAll(name);
  return names;
}

const QByteArray kEarlierFile = "the screenshot from before";

// What a spoilt cache may hold in place of a file the program kept.
void ReplaceWithFifo(const QString& kept) {
  QFile::remove(kept);
  ::mkfifo(QFile::encodeName(kept).constData(), 0600);
}
void ReplaceWithEndless(const QString& kept) {
  QFile::remove(kept);
  QFile::link(QStringLiteral("/dev/zero"), kept);
}
QString KeptFontRendering(const Scene& s) {
  return testing::KeptFontRendering(s.Path("cache"));
}

// A file of the user's, which no run may change, where the cache's files could lead.
const QByteArray kUsersWords = "the user's own words\n";
void MakeUsersFile(const QString& path) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(kUsersWords);
  file.close();
  ::chmod(QFile::encodeName(path).constData(), 0600);
}
void UsersFileIsUntouched(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), kUsersWords);
  struct stat info{};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// A run whose fontconfig starts from `fontsConf`.
void FontsFrom(Scene& s, const QString& fontsConf) {
  s.env.insert("FONTCONFIG_FILE", fontsConf);
  s.args = {"--screenshot", s.Path("page.png")};
}

// A run under `variable`=`value`, for a screenshot.
void Scaled(Scene& s, const char* variable, const char* value) {
  s.env.insert(variable, value);
  s.args = {"--screenshot", s.Path("page.png")};
}

// A run whose environment names no locale, or only `locale` (LC_ALL), for a screenshot whose
// name is not ASCII: the program works in UTF-8 whatever the environment says.
void InLocale(Scene& s, const char* locale) {
  for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"}) {
    s.env.remove(variable);
  }
  if (locale != nullptr) s.env.insert("LC_ALL", locale);
  s.args = {"--screenshot", s.Path("caf\u00e9.png")};
}
void SavedUnderItsUtf8Name(const Scene& s) {
  EXPECT_FALSE(QImage(s.Path("caf\u00e9.png")).isNull());
}

// The page was saved whole: a picture of the window's size.
void PageIsSaved(const Scene& s) {
  EXPECT_EQ(QImage(s.Path("page.png")).size(), QSize(390, 844));
}
// The page was saved, and what was kept in place of the font settings is now settings a run
// reads back, in a file of the cache's own.
void FontSettingsAreMended(const Scene& s) {
  PageIsSaved(s);
  const QFileInfo info(KeptFontRendering(s));
  ASSERT_TRUE(info.isFile() && !info.isSymLink());
  QFile kept(info.filePath());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ReadKeptFontRendering(kept.read(1 << 20)).has_value());
}
// The page was saved in the light appearance: below its content it shows the light page's
// background, the theme's white (the dark page's is near black).
void PageIsLight(const Scene& s) {
  PageIsSaved(s);
  const QImage page = testing::PageIn(s.Path("page.png"));
  const QPoint empty(page.width() / 2, page.height() - 10);
  if (page.rect().contains(empty)) {
    EXPECT_EQ(QColor(page.pixel(empty)).name(), QStringLiteral("#ffffff"));
  }
}

// A run under `variable`=`value`, any bytes, for a screenshot.
void Environment(Scene& s, const char* variable, const QByteArray& value) {
  s.env.insert(variable, QString::fromLocal8Bit(value));
  s.args = {"--screenshot", s.Path("page.png")};
}

// A run that follows the desktop's preference over the session bus at `address`.
void FollowsTheDesktopOver(Scene& s, const QString& address) {
  s.env.insert("DBUS_SESSION_BUS_ADDRESS", address);
  s.args = {"--appearance", "system", "--taps", "3", "--screenshot", s.Path("page.png")};
}

void NoPageIsSaved(const Scene& s) {
  EXPECT_FALSE(QFile::exists(s.Path("page.png")));
}

const EdgeCase kCases[] = {
    // Bundle files from outside
    {"BundleFileIsAFifo",
     [](Scene& s) {
       const QString bundle = s.MakeBundle();
       QFile::remove(bundle + "/images/lighthouse.svg");
       ::mkfifo(QFile::encodeName(bundle + "/images/lighthouse.svg").constData(), 0600);
       s.args = {"--screenshot", s.Path("page.png")};
     },
     Stop::Never, 1,
     "quillharbor: the bundle's images file '.*/images/lighthouse.svg' is not a regular file\n",
     [](const Scene& s) { EXPECT_FALSE(QFile::exists(s.Path("page.png"))); }},
    {"BundleFileIsEndless",
     [](Scene& s) {
       const QString bundle = s.MakeBundle();
       QFile::remove(bundle + "/fonts/Lato-Regular.ttf");
       QFile::link(QStringLiteral("/dev/zero"), bundle + "/fonts/Lato-Regular.ttf");
       s.args = {"--screenshot", s.Path("page.png")};
     },
     Stop::Never, 1,
     "quillharbor: the bundle's fonts file '.*/fonts/Lato-Regular.ttf' is not a regular file\n"},
    {"BundleFileIsHuge",
     [](Scene& s) {
       const QString bundle = s.MakeBundle();
       QFile file(bundle + "/images/lighthouse.svg");
       ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
       ASSERT_TRUE(file.resize(17 * 1024 * 1024));  // sparse: no disk used
     },
     Stop::Never, 1,
     "quillharbor: the bundle's images file '.*/images/lighthouse.svg' is larger than 16 MiB\n"},
    {"BundleFileIsMissing",
     [](Scene& s) { QFile::remove(s.MakeBundle() + "/fonts/Lato-Regular.ttf"); }, Stop::Never, 1,
     "quillharbor: cannot open the bundle's fonts file '.*/fonts/Lato-Regular.ttf': No such "
     "file or directory\n"},
    {"BundleFontIsNotAFont",
     [](Scene& s) {
       QFile file(s.MakeBundle() + "/fonts/Lato-Semibold.ttf");
       ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
       file.write("not a font");
     },
     Stop::Never, 1,
     "quillharbor: the bundle's font file 'Lato-Semibold.ttf' is not a usable font\n"},
    {"PlatformWithoutApplicationFonts",
     [](Scene& s) {
       s.env.insert("QT_QPA_PLATFORM", "minimal");
       s.args = {"--screenshot", s.Path("page.png")};
     },
     Stop::Never, 1,
     "quillharbor: Qt's 'minimal' platform cannot load application fonts \\(use another "
     "QT_QPA_PLATFORM, such as offscreen\\)\n"},
    {"BundlePictureIsBroken",
     [](Scene& s) {
       QFile file(s.MakeBundle() + "/images/lighthouse.svg");
       ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
       file.write("<svg broken");
     },
     Stop::Never, 1, "quillharbor: the bundle's image file 'lighthouse.svg' is not a picture\n"},

    // Signals while the taps run
    // What an earlier run kept: spoilt font settings are not used, and mended; nothing is
    // written through a link or outside the cache folder
    {"KeptFontRenderingIsAFifo",
     [](Scene& s) {
       s.KeepFiles();
       ReplaceWithFifo(KeptFontRendering(s));
     },
     Stop::Never, 0, "", FontSettingsAreMended},
    {"KeptFontRenderingIsNotOurs",
     [](Scene& s) {
       s.KeepFiles();
       QFile kept(KeptFontRendering(s));
       kept.open(QIODevice::WriteOnly | QIODevice::Truncate);
       kept.write("<fontconfig><dir>/</dir></fontconfig>\n");
     },
     Stop::Never, 0, "", FontSettingsAreMended},
    {"KeptFontRenderingIsEndless",
     [](Scene& s) {
       s.KeepFiles();
       ReplaceWithEndless(KeptFontRendering(s));
     },
     Stop::Never, 0, "", FontSettingsAreMended},
    {"KeptFontRenderingIsAFolder",
     [](Scene& s) {
       s.KeepFiles();
       QFile::remove(KeptFontRendering(s));
       QDir().mkpath(KeptFontRendering(s) + "/inside");
       MakeUsersFile(s.Path("mine"));
       QFile::link(s.Path("mine"), KeptFontRendering(s) + "/inside/link");
     },
     Stop::Never, 0, "",
     [](const Scene& s) {
       FontSettingsAreMended(s);
       // Replaced by what the run kept; what the folder held is gone, not what it led to.
       EXPECT_TRUE(QFileInfo(KeptFontRendering(s)).isFile());
       UsersFileIsUntouched(s.Path("mine"));
     }},
    {"CacheHomeIsRelative",
     [](Scene& s) {
       s.env.insert("HOME", s.Path("home"));
       s.ThroughShell(QStringLiteral("cd '%1' && XDG_CACHE_HOME=relative exec \"$P\" --appearance "
                                     "light --taps 3 --screenshot page.png")
                          .arg(s.dir.path()));
     },
     Stop::Never, 0, "",
     [](const Scene& s) {
       PageIsSaved(s);
       // Not under wherever the program was started: in the home's cache, as when unset.
       EXPECT_FALSE(QFile::exists(s.Path("relative")));
       EXPECT_TRUE(QFile::exists(testing::KeptFontRendering(s.Path("home/.cache"))));
     }},
    {"KeptFontRenderingIsALinkToAUsersFile",
     [](Scene& s) {
       s.KeepFiles();
       MakeUsersFile(s.Path("mine"));
       QFile::remove(KeptFontRendering(s));
       QFile::link(s.Path("mine"), KeptFontRendering(s));
     },
     Stop::Never, 0, "",
     [](const Scene& s) {
       UsersFileIsUntouched(s.Path("mine"));
       // The link itself was replaced by what the run kept.
       FontSettingsAreMended(s);
     }},
    {"CacheFolderIsALinkToAUsersFolder",
     [](Scene& s) {
       QDir().mkpath(s.Path("cache"));
       QDir().mkpath(s.Path("elsewhere"));
       MakeUsersFile(s.Path("elsewhere/font-rendering"));
       QFile::link(s.Path("elsewhere"), s.Path("cache/quillharbor"));
       s.args = {"--appearance", "light", "--taps", "3", "--screenshot", s.Path("page.png")};
     },
     Stop::Never, 0, "",
     [](const Scene& s) {
       PageIsSaved(s);
       UsersFileIsUntouched(s.Path("elsewhere/font-rendering"));
       EXPECT_EQ(
           QDir(s.Path("elsewhere"))
               .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
           QStringList{"font-rendering"});
     }},
    {"LeftoversOfAKilledRunAreRemoved",
     [](Scene& s) {
       s.KeepFiles();
       for (const char* name : {".quillharbor-00000000000000aa", ".quillharbor-00000000000000bb"}) {
         const QString path = s.Path("cache/quillharbor/") + name;
         MakeUsersFile(path);
         // Two minutes old: no run of today is still writing it.
         const struct timespec old[2] = {{std::time(nullptr) - 120, 0},
                                         {std::time(nullptr) - 120, 0}};
         ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0);
       }
     },
     Stop::Never, 0, "",
     [](const Scene& s) {
       PageIsSaved(s);
       EXPECT_EQ(QDir(s.Path("cache/quillharbor"))
                     .entryList({".quillharbor-*"}, QDir::Files | QDir::Hidden),
                 QStringList());
     }},
    {"CacheHomeIsNotUtf8",
     [](Scene& s) {
       s.ThroughShell(
           QStringLiteral("cd '%1' && XDG_CACHE_HOME=\"$PWD/$(printf 'cach\\351')\" "
                          "exec \"$P\" --appearance light --taps 3 --screenshot page.png")
               .arg(s.dir.path()));
     },
     Stop::Never, 0, "",
     [](const Scene& s) {
       PageIsSaved(s);
       // Kept under the name's very bytes.
       const std::string kept = s.dir.path().toStdString() + "/cach\xE9/quillharbor/font-rendering";
       EXPECT_TRUE(Exists(kept));
       std::filesystem::remove_all(s.dir.path().toStdString() + "/cach\xE9");
     }},
    // The desktop's preference, asked over a session bus that takes the connection and never
    // answers (at once, or once it has accepted the authentication), or an address that leads
    // with such an entry: the page comes in light all the same
    {"SessionBusNeverAnswers",
     [](Scene& s) {
       s.silentBus = testing::SilentServer(QFile::encodeName(s.Path("bus")).toStdString());
       FollowsTheDesktopOver(s, "unix:path=" + s.Path("bus"));
     },
     Stop::Never, 0, "", PageIsLight},
    {"SessionBusAuthenticatesAndThenNeverAnswers",
     [](Scene& s) {
       ASSERT_TRUE(s.BusThatOnlyAuthenticates());
       FollowsTheDesktopOver(s, "unix:path=" + s.Path("bus"));
     },
     Stop::Never, 0, "", PageIsLight},
    {"SessionBusAddressLeadsWithASilentTcpEntry",
     [](Scene& s) {
       int port = 0;
       s.silentTcp = testing::SilentTcpServer(port);
       ASSERT_TRUE(s.BusThatOnlyAuthenticates() && s.silentTcp >= 0);
       FollowsTheDesktopOver(
           s,
           QStringLiteral("tcp:host=127.0.0.1,port=%1;unix:path=%2").arg(port).arg(s.Path("bus")));
     },
     Stop::Never, 0, "", PageIsLight},
    {"CacheFolderIsAFile",
     [](Scene& s) {
       QFile cache(s.Path("cache"));
       cache.open(QIODevice::WriteOnly);
       s.args = {"--appearance", "light", "--taps", "3", "--screenshot", s.Path("page.png")};
     },
     Stop::Never, 0, "", PageIsSaved},

    {"TermDuringAHundredMillionTaps",
     [](Scene& s) { s.args = {"--taps", "100000000", "--screenshot", s.Path("page.png")}; },
     Stop::TermAfterFirstTap, 0, "",
     [](const Scene& s) { EXPECT_FALSE(QFile::exists(s.Path("page.png"))); }},
    {"InterruptDuringAHundredMillionTaps",
     [](Scene& s) { s.args = {"--taps", "100000000", "--screenshot", s.Path("page.png")}; },
     Stop::IntAfterFirstTap, 0, ""},

    // The font configuration fontconfig starts from
    {"FontConfigurationIsEndless", [](Scene& s) { FontsFrom(s, "/dev/zero"); }, Stop::Never, 1,
     "quillharbor: the font configuration '/dev/zero' is not a regular file\n"},
    {"FontConfigurationIsAFifo",
     [](Scene& s) {
       ::mkfifo(QFile::encodeName(s.Path("fonts.conf")).constData(), 0600);
       FontsFrom(s, s.Path("fonts.conf"));
     },
     Stop::Never, 1, "quillharbor: the font configuration '.*/fonts.conf' is not a regular file\n"},
    {"FontConfigurationIsHuge",
     [](Scene& s) {
       QFile huge(s.Path("fonts.conf"));
       huge.open(QIODevice::WriteOnly);
       huge.resize(64 * 1024 * 1024);
       FontsFrom(s, s.Path("fonts.conf"));
     },
     Stop::Never, 1, "quillharbor: the font configuration '.*/fonts.conf' is larger than 1 MiB\n"},
    {"FontConfigurationIsMissing", [](Scene& s) { FontsFrom(s, s.Path("none.conf")); }, Stop::Never,
     1, "quillharbor: the font configuration FONTCONFIG_FILE '.*/none.conf' is not there\n"},

    // Scales from the environment that cannot be drawn
    {"ScaleFactorOfFifty", [](Scene& s) { Scaled(s, "QT_SCALE_FACTOR", "50"); }, Stop::Never, 1,
     "quillharbor: the window would be 19500x42200 device pixels at a device pixel ratio of 50, "
     "more than 8192 on a side \\(check QT_SCALE_FACTOR and QT_FONT_DPI, or give a smaller "
     "--size\\)\n"},
    {"ScaleFactorNegative", [](Scene& s) { Scaled(s, "QT_SCALE_FACTOR", "-1"); }, Stop::Never, 1,
     "quillharbor: cannot draw at a device pixel ratio of -1 \\(check QT_SCALE_FACTOR\\)\n"},
    {"ScaleFactorInfinite", [](Scene& s) { Scaled(s, "QT_SCALE_FACTOR", "inf"); }, Stop::Never, 1,
     "quillharbor: cannot draw at a device pixel ratio of inf \\(check QT_SCALE_FACTOR\\)\n"},
    {"ScaleFactorOfAHundredth", [](Scene& s) { Scaled(s, "QT_SCALE_FACTOR", "0.01"); }, Stop::Never,
     1,
     "quillharbor: the window would be 4x9 device pixels at a device pixel ratio of 0.01, less "
     "than 200 on a side \\(check QT_SCALE_FACTOR, or give a larger --size\\)\n",
     NoPageIsSaved},
    {"ScaleFactorOfABillionth", [](Scene& s) { Scaled(s, "QT_SCALE_FACTOR", "1e-9"); }, Stop::Never,
     1,
     "quillharbor: the window would be 1x1 device pixels at a device pixel ratio of 1e-09, less "
     "than 200 on a side \\(check QT_SCALE_FACTOR, or give a larger --size\\)\n",
     NoPageIsSaved},
    {"FontDpiOfTenThousand", [](Scene& s) { Scaled(s, "QT_FONT_DPI", "10000"); }, Stop::Never, 1,
     "quillharbor: the window would be .* device pixels at a device pixel ratio of .*\n"},

    // Displays
    {"UnreachableDisplay",
     [](Scene& s) {
       s.env.insert("QT_QPA_PLATFORM", "xcb");
       s.env.insert("DISPLAY", ":55");
     },
     Stop::Never, 1,
     "quillharbor: cannot open display ':55': no X server answers there \\(check DISPLAY, or "
     "run without a display, with QT_QPA_PLATFORM=offscreen\\)\n"},
    {"X11AskedForWithoutDisplay",
     [](Scene& s) {
       s.env.insert("QT_QPA_PLATFORM", "xcb");
       s.env.remove("DISPLAY");
     },
     Stop::Never, 1, "quillharbor: no display to open: DISPLAY is not set .*\n"},
    // Text from the environment in a message, ours or Qt's: its control characters are
    // escaped, so that none reaches the terminal as a control sequence
    {"DisplayNameWithAnEscapeSequence",
     [](Scene& s) {
       Environment(s, "DISPLAY", "\x1b[31mRED:99");
       s.env.insert("QT_QPA_PLATFORM", "xcb");
     },
     Stop::Never, 1,
     "quillharbor: cannot open display '\\\\x1b\\[31mRED:99': no X server answers there .*\n",
     NoPageIsSaved},
    {"PlatformNameWithAnEscapeSequence",
     [](Scene& s) { Environment(s, "QT_QPA_PLATFORM", "\x1b[31mRED"); }, Stop::Never, 1,
     "quillharbor: cannot start Qt's '\\\\x1b\\[31mRED' platform .*\n", NoPageIsSaved},
    {"StyleNameWithAnEscapeSequence",
     [](Scene& s) { Environment(s, "QT_STYLE_OVERRIDE", "\x1b[31mRED"); }, Stop::Never, 0,
     "QApplication: invalid style override '\\\\x1b\\[31mRED' passed, ignoring it\\.\n"
     "\tAvailable styles: .*\n"},
    {"OffscreenWithNothingToSave",
     [](Scene& s) {
       s.env.remove("QT_QPA_PLATFORM");
       s.env.remove("DISPLAY");
       s.env.remove("WAYLAND_DISPLAY");
       s.args = {"--taps", "1"};
     },
     Stop::TermAfterFirstTap, 0,
     "quillharbor: no display: running offscreen, where nothing is shown; give --screenshot "
     "FILE.png to save the page, or set DISPLAY\n"},

    // Locales: Qt works in UTF-8, and says so on standard error where the locale is not
    {"NoLocaleAtAll", [](Scene& s) { InLocale(s, nullptr); }, Stop::Never, 0, "",
     SavedUnderItsUtf8Name},
    {"LocaleC", [](Scene& s) { InLocale(s, "C"); }, Stop::Never, 0, "", SavedUnderItsUtf8Name},
    {"LocaleTheSystemDoesNotHave", [](Scene& s) { InLocale(s, "xx_YY.ISO-8859-1"); }, Stop::Never,
     0, "", SavedUnderItsUtf8Name},
    {"NoLocaleAndAFailure",
     [](Scene& s) {
       InLocale(s, "C");
       s.args = {"--screenshot", s.Path("missing/page.png")};
     },
     Stop::Never, 1,
     "quillharbor: the screenshot: cannot write '.*/missing/page.png': No such file or "
     "directory\n"},

    // Screenshots
    {"ScreenshotOntoADevice",
     [](Scene& s) {
       QFile::link(QStringLiteral("/dev/full"), s.Path("full.png"));
       s.args = {"--screenshot", s.Path("full.png")};
     },
     Stop::Never, 1,
     "quillharbor: the screenshot: cannot write '/dev/full': it is not a regular file\n"},
    {"ScreenshotIntoAMissingFolder",
     [](Scene& s) { s.args = {"--screenshot", s.Path("missing/page.png")}; }, Stop::Never, 1,
     "quillharbor: the screenshot: cannot write '.*/missing/page.png': No such file or "
     "directory\n"},
    {"ScreenshotOverAFileOnAFullDisk",
     [](Scene& s) {
       QFile earlier(s.Path("page.png"));
       ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
       earlier.write(kEarlierFile);
       earlier.close();
       // A file-size limit of 4 KiB stands for a disk that fills up during the write.
       s.ThroughShell(
           QStringLiteral("ulimit -f 4; exec \"$P\" --screenshot '%1'").arg(s.Path("page.png")));
     },
     Stop::Never, 1, "quillharbor: the screenshot: cannot write '.*/page.png': File too large\n",
     [](const Scene& s) {
       QFile earlier(s.Path("page.png"));
       ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
       EXPECT_EQ(earlier.readAll(), kEarlierFile);
       EXPECT_EQ(Leftovers(s, {"page.png"}), QStringList());
     }},
    {"ScreenshotWithANameThatIsNotUtf8",
     [](Scene& s) {
       s.ThroughShell(
           QStringLiteral("cd '%1' && exec \"$P\" --screenshot \"$(printf 'caf\\351.png')\"")
               .arg(s.dir.path()));
     },
     Stop::Never, 0, "",
     [](const Scene& s) {
       const std::string name = s.dir.path().toStdString() + "/caf\xE9.png";
       EXPECT_TRUE(Exists(name));
       const auto entries =
           std::count_if(std::filesystem::directory_iterator(s.dir.path().toStdString()),
                         std::filesystem::directory_iterator(),
                         [](const auto& entry) { return entry.path().filename() != "cache"; });
       EXPECT_EQ(entries, 1);   // that file and nothing else (but the kept pictures)
       ::unlink(name.c_str());  // a name the scratch directory's own clean-up cannot spell
     }},
    {"ScreenshotAtTheSmallestSize",
     [](Scene& s) {
       s.args = {"--size", "200x200", "--taps", "2", "--screenshot", s.Path("s.png")};
     },
     Stop::Never, 0, "",
     [](const Scene& s) { EXPECT_EQ(QImage(s.Path("s.png")).size(), QSize(200, 200)); }},
    {"SizeBelowTheSmallest",
     [](Scene& s) { s.args = {"--size", "50x50", "--screenshot", s.Path("s.png")}; }, Stop::Never,
     2, "quillharbor: --size must be WIDTHxHEIGHT, each from 200 to 8192, not '50x50'\n",
     [](const Scene& s) { EXPECT_FALSE(QFile::exists(s.Path("s.png"))); }},
    {"QuitAfterFirstFrameWithWorkToDo",
     [](Scene& s) {
       s.args = {"--quit-after-first-frame", "--taps", "3", "--screenshot", s.Path("q.png")};
     },
     Stop::Never, 2,
     "quillharbor: --quit-after-first-frame cannot go with --taps: it ends the program before "
     "they are done\n",
     [](const Scene& s) { EXPECT_FALSE(QFile::exists(s.Path("q.png"))); }},

    // Standard output
    {"VersionOntoAFullDevice",
     [](Scene& s) {
       s.args = {"--version"};
       s.stdoutFile = QStringLiteral("/dev/full");
     },
     Stop::Never, 1, "quillharbor: cannot write to standard output: No space left on device\n"},
    {"AnnouncementsIntoAClosedStandardOutput",
     [](Scene& s) {
       s.ThroughShell(
           QStringLiteral("exec \"$P\" --taps 2 --screenshot '%1' >&-").arg(s.Path("page.png")));
     },
     Stop::Never, 1, "quillharbor: cannot write to standard output: it is closed\n",
     [](const Scene& s) { EXPECT_FALSE(QFile::exists(s.Path("page.png"))); }},
};

// Test names and messages show the case by its name.
void PrintTo(const EdgeCase& c, std::ostream* out) {
  *out << c.name;
}

class EdgeCaseTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCaseTest, EndsWithItsStatusOneLineAndTheRightFiles) {
  const EdgeCase& c = GetParam();
  Scene scene;
  ASSERT_TRUE(scene.dir.isValid());
  c.setUp(scene);
  const Outcome o = RunScene(scene, c.stop);
  EXPECT_EQ(o.status, c.status) << o.err.toStdString();
  const QRegularExpression pattern(QRegularExpression::anchoredPattern(c.stderrPattern));
  EXPECT_TRUE(pattern.match(o.err).hasMatch())
      << "standard error: " << o.err.toStdString() << "expected: " << c.stderrPattern;
  c.leftOnDisk(scene);
}

INSTANTIATE_TEST_SUITE_P(Program, EdgeCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qh::host

namespace qh::host {
namespace {

// The X window destroyed from outside (a window manager gone wrong, `xdotool windowclose`):
// the program ends through its terminate event, with status 0.
TEST(ProgramOnX11, AWindowDestroyedFromOutsideEndsTheProgram) {
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  testing::VirtualDisplay display;
  if (display.Name().isEmpty() || xdotool.isEmpty()) {
    GTEST_SKIP() << "needs Xvfb and xdotool (scripts/setup installs them)";
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("DISPLAY"), display.Name());
  env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(QUILLHARBOR_PROGRAM), {"--appearance", "light", "--taps", "1"});
  ASSERT_TRUE(program.waitForReadyRead(20000)) << "the page never came up";

  QProcess close;
  close.setProcessEnvironment(env);
  close.start(QStringLiteral("/bin/sh"),
              {"-c",
               "\"$0\" search --name '^Quillharbor$' | while read w; do \"$0\" windowclose "
               "\"$w\"; done",
               xdotool});
  ASSERT_TRUE(close.waitForFinished(10000));
  ASSERT_TRUE(program.waitForFinished(10000)) << "the program outlived its window";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace qh::host
