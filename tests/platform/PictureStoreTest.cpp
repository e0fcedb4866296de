/*
 * Checks a folder of rendered pixels kept on disk under a key. The tests write through Keep and
 * read through Find in a temporary folder, then look at how many files stay and at what the key
 * depends on. A hit needs both the key and the exact size.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/qt/PictureStore.h"

namespace qh::host {
namespace {

// The size must be at least 2 by 3, or the marked pixel falls outside the image.
QImage Pixels(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  image.setPixel(1, 2, 0x80402010);  // something to tell rows apart
  return image;
}

TEST(PictureStore, GivesBackWhatItKeptAtTheSizeItWasKeptAt) {
  QTemporaryDir dir;
  const PictureStore store(QFile::encodeName(dir.filePath("pictures")).toStdString());
  const QImage kept = Pixels({37, 21}, 0xff336699);
  ASSERT_TRUE(store.Keep("abc", kept));
  EXPECT_TRUE(store.Find("abc", {37, 21}) == kept);
  // The swapped size holds the same 777 pixels, so comparing the amount of data would not be
  // enough to refuse it.
  EXPECT_TRUE(store.Find("abc", {21, 37}).isNull());
  EXPECT_TRUE(store.Find("other", {37, 21}).isNull());
  // A store made without a folder finds nothing and refuses to keep.
  EXPECT_TRUE(PictureStore().Find("abc", {37, 21}).isNull());
  EXPECT_FALSE(PictureStore().Keep("abc", kept));
}

// A window resized again and again at start must not fill the disk: the newest entries stay.
TEST(PictureStore, KeepsOnlyTheNewestEntries) {
  QTemporaryDir dir;
  const PictureStore store(QFile::encodeName(dir.filePath("pictures")).toStdString());
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(store.Keep(QByteArray::number(i), Pixels({8, 8}, 0xff000000u + i)));
  }
  const QStringList left = QDir(dir.filePath("pictures")).entryList(QDir::Files);
  EXPECT_EQ(left.size(), 16);
  EXPECT_TRUE(left.contains("39.pixels"));
  EXPECT_FALSE(store.Find("39", {8, 8}).isNull());
}

TEST(PictureStore, TheKeyChangesWithEverythingThePixelsDependOn) {
  const PictureFrame frame{{95, 0, 200, 200}, {0, 0, 390, 200}, 1, {16, 72}};
  const QByteArray key = PictureStore::KeyFor("<svg/>", frame, 0xffffffff);
  EXPECT_EQ(key, PictureStore::KeyFor("<svg/>", frame, 0xffffffff));
  PictureFrame moved = frame;
  moved.origin.ry() += 1;
  PictureFrame sharper = frame;
  sharper.ratio = 2;
  // These keys differ from the first in one input each: a space in the SVG, the backdrop, the
  // origin moved by 1, and the ratio.
  for (const QByteArray& other : {PictureStore::KeyFor("<svg />", frame, 0xffffffff),
                                  PictureStore::KeyFor("<svg/>", frame, 0xff000000),
                                  PictureStore::KeyFor("<svg/>", moved, 0xffffffff),
                                  PictureStore::KeyFor("<svg/>", sharper, 0xffffffff)}) {
    EXPECT_NE(key, other);
  }
}

}  // namespace
}  // namespace qh::host
