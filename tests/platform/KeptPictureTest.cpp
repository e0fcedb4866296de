#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "platform/qt/pictures/KeptPicture.h"
#include "tests/platform/KeptFiles.h"
#include "tests/platform/PageComparison.h"

namespace qh::host {
namespace {

const QString kFile = QStringLiteral("lighthouse.svg");
const QByteArray kIdentity = "sha256 0123";

KeptPicture Sample() {
  QImage pixels(7, 5, QImage::Format_ARGB32_Premultiplied);
  pixels.fill(qRgba(10, 20, 30, 255));
  pixels.setPixel(3, 2, qRgba(200, 100, 50, 255));
  return {"390 160 1 1 0 56 ffffffff", QRectF(0.5, 1, 6.25, 4), pixels};
}

// The one file the folder holds after a write.
QString KeptFile(const QTemporaryDir& dir) {
  const QStringList files = QDir(dir.path()).entryList({"picture-*"}, QDir::Files);
  return files.size() == 1 ? dir.filePath(files.front()) : QString();
}

// What the cache folder holds comes from outside: a kept picture is believed only as this
// program wrote it, and one that is a link, a FIFO, a folder or too large is not read at all.
TEST(KeptPicture, ReadsBackWhatItWroteAndRefusesAnythingElse) {
  QTemporaryDir dir;
  const auto folder = CacheFolder::Open(QFile::encodeName(dir.path()).toStdString());
  ASSERT_TRUE(folder);
  KeptPicture::Write(*folder, kFile, kIdentity, Sample());
  const QString path = KeptFile(dir);
  ASSERT_FALSE(path.isEmpty());
  const auto read = KeptPicture::Read(*folder, kFile, kIdentity);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->situation, Sample().situation);
  EXPECT_EQ(read->target, Sample().target);
  EXPECT_TRUE(read->pixels == Sample().pixels);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray good = file.readAll();
  file.close();
  const auto spoil = [&](std::function<void()> change) {
    QFile::remove(path);
    change();
  };
  const auto write = [&](const QByteArray& bytes) {
    return [&path, bytes] {
      QFile out(path);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    };
  };
  const auto replaced = [&good](const char* from, const char* to) {
    return QByteArray(good).replace(from, to);
  };
  const struct {
    const char* name;
    std::function<void()> make;
  } bad[] = {
      {"empty", write("")},
      {"otherVersion", write(replaced("picture 1 ", "picture 2 "))},
      {"otherPicture", write(replaced("lighthouse.svg", "lighthouse.svh"))},
      {"otherIdentity", write(replaced("sha256 0123", "sha256 0124"))},
      {"targetNotNumbers", write(replaced("0.5 1 6.25 4", "0.5 1 x 4"))},
      {"sizeZero", write(replaced("\n7 5", "\n0 5"))},
      {"sizeNegative", write(replaced("\n7 5", "\n-7 -5"))},
      {"sizeLargerThanThePixels", write(replaced("\n7 5", "\n7 6"))},
      {"cutShort", write(good.left(good.size() - 1))},
      {"grown", write(good + "x")},
      {"linkToAUsersFile",
       [&] {
         const QString mine = dir.filePath(QStringLiteral("mine"));
         QFile out(mine);
         ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(good) == good.size());
         out.close();
         QFile::link(mine, path);
       }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
      {"folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }},
      {"tooLarge",
       [&] {
         QFile out(path);
         ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.resize(KeptPicture::kMaxBytes + 1));
       }},
  };
  for (const auto& c : bad) {
    spoil(c.make);
    EXPECT_FALSE(KeptPicture::Read(*folder, kFile, kIdentity).has_value()) << c.name;
    QDir(path).removeRecursively();
    QFile::remove(path);
  }
  // Whatever was in its place, a new write makes it whole again, and leaves nothing beside it.
  KeptPicture::Write(*folder, kFile, kIdentity, Sample());
  EXPECT_TRUE(KeptPicture::Read(*folder, kFile, kIdentity).has_value());
  EXPECT_TRUE(QDir(dir.path()).entryList({".quillharbor-*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// A kept picture is drawn from the file's bytes in place, as long as the program shows it: a
// later run's keeping (a new file renamed over it) or a cache cleaner's removal leaves the
// pixels already read whole.
TEST(KeptPicture, PixelsReadStayWholeWhenTheFileIsReplacedOrRemoved) {
  QTemporaryDir dir;
  const auto folder = CacheFolder::Open(QFile::encodeName(dir.path()).toStdString());
  ASSERT_TRUE(folder);
  KeptPicture::Write(*folder, kFile, kIdentity, Sample());
  const auto read = KeptPicture::Read(*folder, kFile, kIdentity);
  ASSERT_TRUE(read.has_value());

  KeptPicture other = Sample();
  other.pixels.fill(qRgba(255, 0, 0, 255));
  KeptPicture::Write(*folder, kFile, kIdentity, other);
  EXPECT_TRUE(read->pixels == Sample().pixels);
  ASSERT_TRUE(QFile::remove(KeptFile(dir)));
  EXPECT_TRUE(read->pixels == Sample().pixels);
}

// Runs the program to its screenshot with the cache folder in `dir`.
bool Screenshot(const QTemporaryDir& dir, const char* appearance) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(QUILLHARBOR_PROGRAM),
                {"--appearance", appearance, "--taps", "3", "--screenshot",
                 dir.filePath(QStringLiteral("page.png"))});
  return program.waitForFinished(30000) && program.exitCode() == 0;
}

// A start draws the kept picture as it was kept, without rendering it (pixels changed in the
// folder show), and renders it where it would be drawn otherwise: in the other appearance (its
// backdrop differs) the page is as a first start draws it, and what is kept is then that
// rendering. Each page is compared with a first start's, not with the reference pictures: what
// is kept is the subject here, not how the page looks.
TEST(KeptPicture, IsDrawnAsKeptOnlyWhereItWasDrawnSo) {
  // Each appearance as a start with an empty cache folder draws it.
  QTemporaryDir firstDark;
  ASSERT_TRUE(Screenshot(firstDark, "dark"));
  const QImage dark = testing::PageIn(firstDark.filePath(QStringLiteral("page.png")));
  QTemporaryDir dir;
  const QString shot = dir.filePath(QStringLiteral("page.png"));
  ASSERT_TRUE(Screenshot(dir, "light"));
  const QImage light = testing::PageIn(shot);
  ASSERT_FALSE(light.isNull() || dark.isNull());

  const QStringList kept = QDir(dir.filePath("cache/quillharbor")).entryList({"picture-*"});
  ASSERT_EQ(kept.size(), 1);
  // The kept file's last pixels (the file ends with them) given another blue.
  QFile file(dir.filePath("cache/quillharbor/" + kept.front()));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  for (qsizetype i = bytes.size() - 4 * 64; i < bytes.size(); i += 4) {
    bytes[i] = char(0x12);  // the last 64 pixels' blue channel
  }
  file.seek(0);
  ASSERT_EQ(file.write(bytes), bytes.size());
  file.close();

  ASSERT_TRUE(Screenshot(dir, "light"));
  EXPECT_FALSE(testing::LooksLike(testing::PageIn(shot), light, "the first light page"))
      << "the kept picture was not drawn";
  ASSERT_TRUE(Screenshot(dir, "dark"));
  EXPECT_TRUE(testing::LooksLike(testing::PageIn(shot), dark, "the first dark page"));
  ASSERT_TRUE(Screenshot(dir, "light"));
  EXPECT_TRUE(testing::LooksLike(testing::PageIn(shot), light, "the first light page"));
}

}  // namespace
}  // namespace qh::host
