#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/qt/fonts/FontConfiguration.h"
#include "platform/qt/fonts/FontRendering.h"
#include "platform/qt/fonts/FontRenderingRules.h"
#include "platform/qt/fonts/FontSurvey.h"
#include "platform/qt/fonts/KeptFontRendering.h"
#include "tests/platform/KeptFiles.h"
#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

// Ends a death test's child with `status` at once: what it made (fontconfig's configurations,
// a whole application) is the process's to drop, and leak checks at exit would only report
// that.
[[noreturn]] void Finish(int status) {
  std::_Exit(status);
}

std::set<std::string> ConfigFiles(FcConfig* config) {
  std::set<std::string> files;
  FcStrList* list = FcConfigGetConfigFiles(config);
  while (const FcChar8* file = FcStrListNext(list))
    files.insert(reinterpret_cast<const char*>(file));
  FcStrListDone(list);
  return files;
}

int SystemFontCount(FcConfig* config) {
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  return fonts != nullptr ? fonts->nfont : -1;
}

std::string Match(FcConfig* config, const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* name = nullptr;
  std::string found;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
    found = reinterpret_cast<const char*>(name);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

// The quicker start must leave fontconfig as its own start would: the same enabled files, the
// same fonts and the same rules. It runs in a child process, as fontconfig's configuration is
// the process's own.
TEST(FontConfiguration, IsWhatFontconfigsOwnStartLoads) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        LoadFontConfiguration();
        FcConfig* ours = FcConfigGetCurrent();
        FcConfig* theirs = FcInitLoadConfigAndFonts();
        const bool same = theirs != nullptr && ConfigFiles(ours) == ConfigFiles(theirs) &&
                          SystemFontCount(ours) > 0 &&
                          SystemFontCount(ours) == SystemFontCount(theirs) &&
                          Match(ours, "sans-serif") == Match(theirs, "sans-serif") &&
                          Match(ours, "Helvetica") == Match(theirs, "Helvetica");
        Finish(same ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

void AddAppFonts(FcConfig* config) {
  for (const char* file : {QUILLHARBOR_ASSETS "/fonts/Lato-Regular.ttf",
                           QUILLHARBOR_ASSETS "/fonts/Lato-Semibold.ttf"}) {
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file));
  }
}

// The rules written from how the system draws the app's faces make a configuration of the
// app's fonts only draw them the same way, at every size.
TEST(FontRendering, TheKeptRulesDrawTheAppsFacesAsTheSystemDoes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        LoadFontConfiguration();
        AddAppFonts(FcConfigGetCurrent());
        const FontRendering system = SurveyFontRendering(FcConfigGetCurrent());
        FcConfig* appOnly = FcConfigCreate();
        const QByteArray rules = FontRenderingRules(system);
        FcConfigParseAndLoadFromMemory(appOnly, reinterpret_cast<const FcChar8*>(rules.data()),
                                       FcTrue);
        AddAppFonts(appOnly);
        const bool same = system.Runs().size() >= 2 && SurveyFontRendering(appOnly).DrawsAs(system);
        Finish(same ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

// What the cache folder holds comes from outside: only what the program wrote is read back.
TEST(FontRendering, ReadsBackWhatItWroteAndRefusesAnythingElse) {
  const QByteArray fingerprint(64, 'a');
  const QByteArray good = "quill font rendering 1\n" + fingerprint +
                          "\nLato\t80\t1\t12\t1\t1\t0\t1\t-1\t1\n"
                          "Lato\t80\t13\t128\t1\t3\t0\t1\t-1\t1\n";
  const std::optional<FontRendering> read = ReadKeptFontRendering(good);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(KeptFontRenderingText(*read), good);
  EXPECT_EQ(read->Runs().size(), 2U);
  const auto spoilt = [&good](const char* from, const char* to) {
    return QByteArray(good).replace(from, to);
  };
  const struct {
    const char* name;
    QByteArray text;
  } bad[] = {
      {"empty", ""},
      {"otherHeader", spoilt("rendering 1", "rendering 2")},
      {"shortFingerprint", spoilt(fingerprint, "abc")},
      {"fingerprintNotHex", spoilt(fingerprint, QByteArray(64, 'g'))},
      {"fieldMissing", spoilt("\t-1\t1\n", "\t-1\n")},
      {"sizeZero", spoilt("Lato\t80\t1\t", "Lato\t80\t0\t")},
      {"sizePastTheLast", spoilt("\t13\t128\t", "\t13\t129\t")},
      {"sizesBackwards", spoilt("\t13\t128\t", "\t128\t13\t")},
      {"hintStyleUnknown", spoilt("\t1\t3\t0\t", "\t1\t9\t0\t")},
      {"weightNegative", spoilt("Lato\t80\t13", "Lato\t-80\t13")},
      {"weightNotANumber", spoilt("Lato\t80\t13", "Lato\tnan\t13")},
      {"numberTooLarge", spoilt("\t-1\t1\n", "\t-1\t99999999999\n")},
      {"familyWithAControl", spoilt("Lato\t80\t1\t", "La\x01to\t80\t1\t")},
      // Characters XML cannot carry: fontconfig would refuse the rules on every start.
      {"familyWithANonCharacter", spoilt("Lato\t80\t1\t", "La\xEF\xBF\xBEto\t80\t1\t")},
      {"familyNotUtf8", spoilt("Lato\t80\t1\t", "La\xE9to\t80\t1\t")},
      {"noFamily", spoilt("Lato\t80\t1\t", "\t80\t1\t")},
      {"cutShort", good.left(good.size() - 1)},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(ReadKeptFontRendering(c.text).has_value()) << c.name;
  }
}

// Every family name the parser takes makes rules fontconfig loads, with its complaints on.
TEST(FontRendering, RulesOfAnyFamilyTheParserTakesLoad) {
  const QByteArray fingerprint(64, 'a');
  for (const QByteArray& family : {QByteArray("Lato"), QByteArray("Caf\xC3\xA9 & <Sans>"),
                                   QByteArray("\xF0\x9F\x8C\x8A \"quoted\"")}) {
    const auto read = ReadKeptFontRendering("quill font rendering 1\n" + fingerprint + "\n" +
                                            family + "\t80\t1\t2\t1\t1\t0\t1\t-1\t1\n");
    ASSERT_TRUE(read.has_value()) << family.toStdString();
    FcConfig* config = FcConfigCreate();
    const QByteArray rules = qh::host::FontRenderingRules(*read);
    EXPECT_TRUE(FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8*>(rules.constData()), FcTrue))
        << family.toStdString();
    FcConfigDestroy(config);
  }
}

// A family name from the kept file cannot add rules of its own to the configuration.
TEST(FontRendering, FamilyNamesAreTextInTheRules) {
  const QByteArray fingerprint(64, 'a');
  const auto read = ReadKeptFontRendering("quill font rendering 1\n" + fingerprint +
                                          "\nLa</string></test><dir>/x</dir>\t80\t1\t2\t1"
                                          "\t1\t0\t1\t-1\t1\n");
  ASSERT_TRUE(read.has_value());
  EXPECT_FALSE(qh::host::FontRenderingRules(*read).contains("<dir>"));
}

// A run of the program in a cache folder of its own, which keeps how the system draws the
// app's faces; the folder is the parent's, also in the child process that a death test runs.
QString KeptRendering() {
  if (!qEnvironmentVariableIsSet("QH_TEST_CACHE")) {
    static QTemporaryDir dir;
    qputenv("QH_TEST_CACHE", dir.path().toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUILLHARBOR_PROGRAM), {"--quit-after-first-frame"});
    program.waitForFinished(30000);
  }
  return qEnvironmentVariable("QH_TEST_CACHE") + QStringLiteral("/quillharbor/font-rendering");
}

// The page drawn before the system's configuration arrives and after it, in a child process
// whose fontconfig starts with the app's fonts only; each picture saved as `name`-before.png and
// -after.png beside the kept file. Exits 0 when the start was with the app's fonts only.
[[noreturn]] void DrawBeforeAndAfter(const QString& kept, const QString& name) {
  auto start = std::make_shared<FontConfigurationStart>(
      CacheFolder::Open(QFile::encodeName(QFileInfo(kept).path()).toStdString()),
      QFileInfo(kept).fileName().toStdString());
  start->Begin();
  if (!start->AppFontsFirst()) Finish(4);
  QtPlatform::Settings settings = testing::RunningApp::Embedded(AppearanceChoice::Light);
  settings.fontStart = start;
  settings.completeFontsAfterFirstFrame = false;
  testing::RunningApp app(std::move(settings));
  const QString folder = QFileInfo(kept).path();
  app.Grab().save(folder + "/" + name + "-before.png");
  app.platform.CompleteFonts();
  app.Grab().save(folder + "/" + name + "-after.png");
  Finish(0);
}

QImage Saved(const QString& kept, const QString& name) {
  return QImage(QFileInfo(kept).path() + "/" + name + ".png");
}

// The moment the system's font configuration replaces the app's fonts-only one shows nothing:
// the page is the same, pixel for pixel, before and after.
TEST(FontConfigurationStart, TheSystemsConfigurationArrivesWithoutAVisibleChange) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QString kept = KeptRendering();
  ASSERT_TRUE(QFile::exists(kept));
  EXPECT_EXIT(DrawBeforeAndAfter(kept, "same"), ::testing::ExitedWithCode(0), "");
  const QImage before = Saved(kept, "same-before");
  ASSERT_FALSE(before.isNull());
  EXPECT_TRUE(before == Saved(kept, "same-after"));
}

// Settings of another configuration (another fingerprint, and no hinting at all) written at
// `stale`, from the system's at `kept`.
void WriteStaleSettings(const QString& kept, const QString& stale) {
  QFile file(kept);
  if (!file.open(QIODevice::ReadOnly)) Finish(5);
  const QByteArray system = file.readAll();
  const std::optional<FontRendering> read = ReadKeptFontRendering(system);
  if (!read) Finish(5);
  QByteArray other = system;
  other.replace(read->FingerprintOf(), QByteArray(64, '0'));
  other.replace("\t1\t1\t0\t1\t", "\t0\t0\t0\t1\t");
  QDir().mkpath(QFileInfo(stale).path());
  QFile out(stale);
  if (other == system || !out.open(QIODevice::WriteOnly) || out.write(other) != other.size()) {
    Finish(5);
  }
}

// Kept settings that are no longer the system's (its configuration changed since) draw the
// first frame their way; the page is then drawn the system's way, and what is kept mended.
TEST(FontConfigurationStart, SettingsThatNoLongerHoldAreMendedAfterTheFirstFrame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QString kept = KeptRendering();
  const QString stale = QFileInfo(kept).path() + "/stale/font-rendering";
  EXPECT_EXIT(
      {
        WriteStaleSettings(kept, stale);
        DrawBeforeAndAfter(stale, "mended");
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(DrawBeforeAndAfter(kept, "system"), ::testing::ExitedWithCode(0), "");
  const QImage staleFirst = Saved(stale, "mended-before");
  ASSERT_FALSE(staleFirst.isNull());
  EXPECT_FALSE(staleFirst == Saved(kept, "system-before"));
  EXPECT_TRUE(Saved(stale, "mended-after") == Saved(kept, "system-after"));
  const auto Read = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ReadKeptFontRendering(file.readAll())
                                          : std::optional<FontRendering>();
  };
  const auto mended = Read(stale);
  const auto system = Read(kept);
  ASSERT_TRUE(mended.has_value() && system.has_value());
  EXPECT_TRUE(mended->DrawsAs(*system));
  EXPECT_EQ(mended->FingerprintOf(), system->FingerprintOf());
}

// The kept settings' fingerprint tells the app's fonts by their files' identity, not by reading
// them: a font file in a bundle folder that is changed (its bytes, or only its time) still makes
// the next start survey the settings again, and an unchanged one does not.
TEST(FontConfigurationStart, AChangedFontFileIsSurveyedAgain) {
  QTemporaryDir dir;
  const QString bundle = dir.filePath(QStringLiteral("bundle"));
  for (const char* f :
       {"fonts/Lato-Regular.ttf", "fonts/Lato-Semibold.ttf", "images/lighthouse.svg"}) {
    QDir().mkpath(QFileInfo(bundle + "/" + f).path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLHARBOR_ASSETS "/") + f, bundle + "/" + f));
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
  env.insert(QStringLiteral("QUILLHARBOR_BUNDLE"), bundle);
  const QString kept = testing::KeptFontRendering(dir.filePath(QStringLiteral("cache")));
  // One whole start (the settings are checked after the first frame); what it kept, and the
  // file's inode, which a new survey's write replaces.
  const auto start = [&] {
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUILLHARBOR_PROGRAM), {"--appearance", "light", "--screenshot",
                                                        dir.filePath(QStringLiteral("page.png"))});
    EXPECT_TRUE(program.waitForFinished(30000) && program.exitCode() == 0);
    QFile file(kept);
    struct stat info{};
    const bool there =
        file.open(QIODevice::ReadOnly) && ::stat(QFile::encodeName(kept), &info) == 0;
    return std::pair(there ? file.readAll() : QByteArray(), there ? info.st_ino : ino_t(0));
  };
  const QString font = bundle + QStringLiteral("/fonts/Lato-Regular.ttf");
  const struct {
    const char* name;
    std::function<bool()> change;
  } changes[] = {
      // Four bytes of padding after the last table: the same face, other bytes.
      {"bytes",
       [&] {
         QFile file(font);
         return file.open(QIODevice::Append) && file.write(QByteArray(4, '\0')) == 4;
       }},
      {"timeOnly",
       [&] {
         QFile file(font);
         return file.open(QIODevice::ReadWrite) &&
                file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime);
       }},
  };
  auto before = start();
  ASSERT_FALSE(before.first.isEmpty());
  for (const auto& c : changes) {
    const auto unchanged = start();
    EXPECT_EQ(unchanged, before) << c.name << ": surveyed again with nothing changed";
    ASSERT_TRUE(c.change()) << c.name;
    const auto after = start();
    ASSERT_TRUE(ReadKeptFontRendering(after.first).has_value()) << c.name;
    EXPECT_NE(ReadKeptFontRendering(after.first)->FingerprintOf(),
              ReadKeptFontRendering(before.first)->FingerprintOf())
        << c.name << ": not surveyed again";
    before = after;
  }
}

}  // namespace
}  // namespace qh::host
