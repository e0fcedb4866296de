/*
 * Checks the program's command line, the names derived from its identity, and its behaviour when
 * run for real. Parsing and naming are tested inside this process; the other tests start the built
 * program as a child on Qt's offscreen platform and judge it by exit code, output and screenshot.
 * Children inherit this process's environment, and the identity is shared by the whole process, so
 * a test that changes either has to put it back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

#include "platform/qt/program/CacheFolder.h"
#include "platform/qt/program/Files.h"
#include "platform/qt/program/Options.h"
#include "platform/qt/program/ProgramIdentity.h"
#include "tests/platform/KeptFiles.h"
#include "tests/platform/PageComparison.h"

namespace qh::host {
namespace {

struct Outcome {
  int exitCode;
  QString out;
  QString err;
};

// Runs the built program headless and waits for it to end.
Outcome RunProgram(const QStringList& args, const QProcessEnvironment& extra = {}) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // Inserted last, so a caller's value wins over both the inherited one and offscreen. The default
  // has no keys and changes nothing.
  for (const QString& key : extra.keys()) env.insert(key, extra.value(key));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(QUILLHARBOR_PROGRAM), args);
  // A function that returns a value cannot use ASSERT, so a timeout or a failed start is recorded
  // here and the outcome is still returned.
  EXPECT_TRUE(process.waitForFinished(30000)) << args.join(' ').toStdString();
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

struct BadCommandLine {
  std::vector<std::string> args;
  std::string error;
};

TEST(Options, BadCommandLinesGetOneClearLine) {
  // Several numbers sit at the edges: 100000001 is one over the limit, 199 one under, and
  // 99999999999999999999 does not fit in 64 bits. 0x10 reads as width 0 and height 10, not as a
  // hexadecimal number. A value may follow = or come as the next argument, and both forms count as
  // the same option when repeated. Quitting after the first frame is refused whether it stands
  // before or after the option it clashes with.
  const BadCommandLine cases[] = {
      {{"--appearance"}, "--appearance needs a value"},
      {{"--appearance", "blue"}, "--appearance must be light, dark or system, not 'blue'"},
      {{"--appearance=light", "--appearance", "dark"}, "--appearance is given more than once"},
      {{"--taps", "-1"}, "--taps must be a whole number from 0 to 100000000, not '-1'"},
      {{"--taps", "3x"}, "--taps must be a whole number from 0 to 100000000, not '3x'"},
      {{"--taps", "100000001"},
       "--taps must be a whole number from 0 to 100000000, not '100000001'"},
      {{"--taps", ""}, "--taps must be a whole number from 0 to 100000000, not ''"},
      {{"--taps", "99999999999999999999"},
       "--taps must be a whole number from 0 to 100000000, not '99999999999999999999'"},
      {{"--size", "390"}, "--size must be WIDTHxHEIGHT, each from 200 to 8192, not '390'"},
      {{"--size", "0x10"}, "--size must be WIDTHxHEIGHT, each from 200 to 8192, not '0x10'"},
      {{"--size", "10x9000"}, "--size must be WIDTHxHEIGHT, each from 200 to 8192, not '10x9000'"},
      {{"--size", "199x844"}, "--size must be WIDTHxHEIGHT, each from 200 to 8192, not '199x844'"},
      {{"--quit-after-first-frame", "--taps", "3"},
       "--quit-after-first-frame cannot go with --taps: it ends the program before they are "
       "done"},
      {{"--screenshot", "q.png", "--quit-after-first-frame"},
       "--quit-after-first-frame cannot go with --screenshot: it ends the program before they "
       "are done"},
      {{"--size", "x"}, "--size must be WIDTHxHEIGHT, each from 200 to 8192, not 'x'"},
      {{"--screenshot", "shot.jpg"}, "--screenshot needs a file name ending in .png"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--help=yes"}, "--help takes no value"},
      {{"--quit-after-first-frame", "--quit-after-first-frame"},
       "--quit-after-first-frame is given more than once"},
      {{"--colour"}, "unknown option '--colour' (see --help)"},
      {{"-h"}, "unexpected argument '-h' (see --help)"},
      {{"extra"}, "unexpected argument 'extra' (see --help)"},
      // Control characters cannot break the line or reach the terminal (found by fuzzing).
      {{"--appearance", "dark\nquillharbor: ok"},
       "--appearance must be light, dark or system, not 'dark\\nquillharbor: ok'"},
      {{"--\x1b[31mred"}, "unknown option '--\\x1b[31mred' (see --help)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseOptions(c.args).error, c.error);
  }
}

TEST(Options, GoodCommandLines) {
  // Mixes the two ways of giving a value. OUT.PNG shows that the .png ending is matched whatever
  // its case, while the name is kept as typed.
  const std::vector<std::string> args = {"--appearance=dark", "--taps",       "12",     "--size",
                                         "800x600",           "--screenshot", "OUT.PNG"};
  const ParsedOptions parsed = ParseOptions(args);
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.appearance, AppearanceChoice::Dark);
  EXPECT_EQ(parsed.options.taps, 12);
  EXPECT_EQ(parsed.options.width, 800);
  EXPECT_EQ(parsed.options.height, 600);
  EXPECT_EQ(parsed.options.screenshot, "OUT.PNG");
  EXPECT_FALSE(parsed.options.quitAfterFirstFrame);
  EXPECT_EQ(ParseOptions({}).options.appearance, AppearanceChoice::System);
}

TEST(Program, UsageErrorsExitTwoWithOneLine) {
  for (const QStringList& args : {QStringList{"--taps", "many"}, QStringList{"--nope"}}) {
    const Outcome o = RunProgram(args);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_TRUE(o.err.startsWith(QStringLiteral("quillharbor: "))) << o.err.toStdString();
    EXPECT_EQ(o.err.count(QLatin1Char('\n')), 1) << o.err.toStdString();
  }
}

// What the host names after the program comes from the identity the app hands it, whatever the
// app: nothing of this one's name is left in it.
TEST(Program, WhatTheHostNamesFollowsTheAppsIdentity) {
  // Later tests rely on the identity, so it is kept here and set again at the end. The checks
  // between use EXPECT, which carries on after a failure; an ASSERT would return before the
  // restoring.
  const AppIdentity before = ProgramIdentity();
  const AppIdentity lanternfish{"lantern-fish", "Lanternfish", "org.example.Lanternfish", "0.3",
                                "LanternDelegate"};
  SetProgramIdentity(lanternfish);
  // Upper case, with the hyphen turned into an underscore, since shells take no hyphen in a
  // variable name.
  EXPECT_EQ(BundleVariable(lanternfish), "LANTERN_FISH_BUNDLE");
  EXPECT_EQ(TemporaryPrefix(), ".lantern-fish-");
  EXPECT_EQ(ProgramAndVersion(), "lantern-fish 0.3");
  const std::string usage = UsageText(lanternfish);
  // Searching backwards from position 0 can match at the very start alone, so this is a
  // starts-with test.
  EXPECT_EQ(usage.rfind("Usage: lantern-fish [options]\nOpens Lanternfish in a window.\n", 0), 0U)
      << usage;
  // qgetenv gives an empty array for an unset variable as for an empty one, so whether it was set
  // is remembered apart. Left changed, it would reach the programs that later tests start.
  const bool hadCacheHome = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
  const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
  qputenv("XDG_CACHE_HOME", "/tmp/cache");
  EXPECT_EQ(ProgramCacheFolder(), "/tmp/cache/lantern-fish");
  if (hadCacheHome) {
    qputenv("XDG_CACHE_HOME", cacheHome);
  } else {
    qunsetenv("XDG_CACHE_HOME");
  }
  ::testing::internal::CaptureStderr();
  SayOnStandardError("a line");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "lantern-fish: a line\n");
  SetProgramIdentity(before);
  EXPECT_EQ(BundleVariable(before), "QUILLHARBOR_BUNDLE");
}

TEST(Program, HelpAndVersion) {
  const Outcome help = RunProgram({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains(QStringLiteral("--appearance light|dark|system")));
  const Outcome version = RunProgram({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.startsWith(QStringLiteral("quillharbor ")));
}

TEST(Program, TapsAnnounceEachCaptionAndTheScreenshotIsWritten) {
  QTemporaryDir dir;
  const QString shot = dir.filePath(QStringLiteral("page.png"));
  const Outcome o = RunProgram({"--appearance", "dark", "--taps", "3", "--screenshot", shot});
  EXPECT_EQ(o.exitCode, 0) << o.err.toStdString();
  // Compared whole, so nothing else may be written to standard output; the first line also pins
  // the singular.
  EXPECT_EQ(o.out, QStringLiteral("announce: Pressed 1 time\nannounce: Pressed 2 times\n"
                                  "announce: Pressed 3 times\n"));
  EXPECT_EQ(o.err, QString());
  // A missing or unreadable file loads as a null image of size 0 by 0, so the size check also
  // shows that the picture was written. No --size is given: 390 by 844 is the default.
  QImage image(shot);
  EXPECT_EQ(image.size(), QSize(390, 844));
}

QProcessEnvironment CacheIn(const QTemporaryDir& dir) {
  // Holds just this one variable; RunProgram lays it over the system's environment.
  QProcessEnvironment env;
  env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
  return env;
}

// The page after three taps, as in the reference pictures but for the blend of edges: what
// start-up work is cut or moved must leave it so. (A deliberate change of the look makes new
// pictures: scripts/update-references.) The first start keeps how the system draws the fonts;
// the next draws its first frame with that. Both are the reference.
TEST(Program, ThePageLooksAsItsReferencePictures) {
  for (const char* appearance : {"light", "dark"}) {
    // Made anew for each appearance so that the first start finds an empty cache, and shared by
    // both starts so that the second finds what the first kept.
    QTemporaryDir dir;
    for (const char* start : {"a first start", "a start with the kept font settings"}) {
      const QString shot = dir.filePath(QStringLiteral("page.png"));
      const Outcome o = RunProgram(
          {"--appearance", appearance, "--taps", "3", "--screenshot", shot}, CacheIn(dir));
      // Stops here on failure: both starts write to the same file, and a failed second one could
      // leave the first's picture to be compared.
      ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
      EXPECT_TRUE(testing::IsTheReferencePage(shot, appearance)) << start;
      EXPECT_TRUE(QFile::exists(testing::KeptFontRendering(dir.filePath("cache"))));
    }
  }
}

TEST(Program, QuitsAfterTheFirstFrame) {
  const Outcome o = RunProgram({"--quit-after-first-frame", "--size", "200x300"});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_TRUE(o.out.startsWith(QStringLiteral("first frame at "))) << o.out.toStdString();
}

TEST(Program, TerminationSignalsEndTheProgramCleanly) {
  for (const bool interrupt : {false, true}) {
    // Not through RunProgram, which waits for the end: the signal has to come while the program
    // runs, and nothing in its arguments makes it quit by itself.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUILLHARBOR_PROGRAM), {"--taps", "1"});
    ASSERT_TRUE(process.waitForStarted());
    // The announcement says the page is up and the loop is running.
    ASSERT_TRUE(process.waitForReadyRead(20000));
    if (interrupt) {
      ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    } else {
      process.terminate();
    }
    ASSERT_TRUE(process.waitForFinished(10000));
    // QProcess reports a process killed by an unhandled signal as CrashExit, so a normal exit with
    // code 0 shows that the program caught the signal and left by itself.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
  }
}

}  // namespace
}  // namespace qh::host
