#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/program/CacheFolder.h"
#include "platform/qt/program/Files.h"

namespace qh::host {
namespace {

std::string Raw(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The process's umask as the kernel reports it, read without changing it.
std::string UmaskNow() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Umask:", 0) == 0) return line;
  }
  return {};
}

mode_t ModeOf(const std::string& path) {
  struct stat info{};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Writers on several threads at once: every new file gets 0666 less the umask, and the
// process's umask never changes, not even for a moment.
TEST(Files, ConcurrentWritesLeaveTheUmaskAndGiveTheUsualModes) {
  QTemporaryDir dir;
  const mode_t before = ::umask(022);
  const std::string umask = UmaskNow();
  auto folder = CacheFolder::Open(Raw(dir.filePath("cache")));
  ASSERT_TRUE(folder);
  std::atomic<bool> done{false};
  std::atomic<int> changed{0};
  std::thread watcher([&] {
    while (!done) {
      if (UmaskNow() != umask) ++changed;
    }
  });
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([&, t] {
      for (int i = 0; i < 150; ++i) {
        const std::string name = std::to_string(t) + "-" + std::to_string(i);
        if (t % 2 == 0) {
          folder->Write(name, "kept");
        } else {
          WriteFileAtomically(Raw(dir.filePath(QString::fromStdString(name))), "saved");
        }
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  done = true;
  watcher.join();
  ::umask(before);
  EXPECT_EQ(changed, 0);
  for (int t = 0; t < 4; ++t) {
    for (int i = 0; i < 150; i += 37) {
      const QString name = QString("%1-%2").arg(t).arg(i);
      const std::string path = Raw(t % 2 == 0 ? dir.filePath("cache/" + name) : dir.filePath(name));
      EXPECT_EQ(ModeOf(path), 0644u) << path;
    }
  }
  EXPECT_EQ(ModeOf(Raw(dir.filePath("cache"))), 0700u);
}

// A name at the file-name limit is written: the new file beside it has a short name of its own.
TEST(Files, ANameOfTheLongestLengthIsWritten) {
  QTemporaryDir dir;
  const std::string path = Raw(dir.path()) + "/" + std::string(255, 'n');
  WriteFileAtomically(path, "long");
  std::ifstream written(path);
  std::string text;
  written >> text;
  EXPECT_EQ(text, "long");
}

// A file may hold more than its size says (the kernel's own files say 0) or grow while it is
// read: what it holds is read, up to the limit, and more than the limit is refused.
TEST(Files, ReadsWhatAFileHoldsBeyondTheSizeItSays) {
  std::ifstream environment("/proc/self/environ", std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(environment)),
                             std::istreambuf_iterator<char>());
  ASSERT_GT(expected.size(), 16u);
  const QByteArray read = ReadRegularFile("/proc/self/environ", "the environment");
  EXPECT_EQ(read.toStdString(), expected);
  try {
    ReadRegularFile("/proc/self/environ", "the environment", 16);
    ADD_FAILURE() << "a file over the limit was read";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("is larger than 16 bytes"), std::string::npos) << e.what();
  }
}

// The cache never reads through a link, and says a small limit in the unit it is in.
TEST(CacheFolder, ReadsOnlyItsOwnRegularFilesWithinTheLimit) {
  QTemporaryDir dir;
  auto folder = CacheFolder::Open(Raw(dir.filePath("cache")));
  ASSERT_TRUE(folder);
  {
    std::ofstream mine(Raw(dir.filePath("mine")));
    mine << "the user's";
  }
  ASSERT_EQ(::symlink(Raw(dir.filePath("mine")).c_str(), Raw(dir.filePath("cache/link")).c_str()),
            0);
  EXPECT_THROW(folder->Read("link", "the kept file", 1024), std::runtime_error);
  folder->Write("big", QByteArray(70 * 1024, 'x'));
  try {
    folder->Read("big", "the kept file", 64 * 1024);
    ADD_FAILURE() << "a file over the limit was read";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("is larger than 64 KiB"), std::string::npos) << e.what();
  }
  EXPECT_EQ(folder->Read("big", "the kept file", 1024 * 1024).size(), 70 * 1024);
}

// A folder that is a link is not used as the cache; the folders above it may be links.
TEST(CacheFolder, IsNeverALinkItself) {
  QTemporaryDir dir;
  ASSERT_EQ(::mkdir(Raw(dir.filePath("real")).c_str(), 0700), 0);
  ASSERT_EQ(::symlink("real", Raw(dir.filePath("link")).c_str()), 0);
  EXPECT_FALSE(CacheFolder::Open(Raw(dir.filePath("link"))));
  EXPECT_TRUE(CacheFolder::Open(Raw(dir.filePath("link/quillharbor"))));
  EXPECT_FALSE(CacheFolder::Open(""));
  EXPECT_FALSE(CacheFolder::Open("relative/quillharbor"));
}

}  // namespace
}  // namespace qh::host
