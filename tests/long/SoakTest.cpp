#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>

#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

// Resident memory of this process, in KiB.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A million clicks through the Qt host: every one counted and shown, and memory flat once the
// first clicks have warmed the caches.
TEST(SoakLong, MillionClicksThroughTheQtHost) {
  constexpr int kClicks = 1'000'000;
  constexpr int kSampleEvery = 100'000;
  constexpr long kAllowedGrowthKiB = 2048;

  testing::RunningApp running(AppearanceChoice::Light);
  ASSERT_EQ(running.launchStatus, 0);
  const ui::Button& button = running.Page().CounterButton();

  // Every click prints its notice; a million lines go nowhere here.
  std::fflush(stdout);
  const int savedStdout = dup(STDOUT_FILENO);
  const int devNull = open("/dev/null", O_WRONLY);
  ASSERT_GE(devNull, 0);
  dup2(devNull, STDOUT_FILENO);
  close(devNull);

  std::vector<long> samples{ResidentKiB()};
  for (int i = 1; i <= kClicks; ++i) {
    running.platform.ClickThroughQt(button);
    if (i % 1000 == 0) QCoreApplication::processEvents();
    if (i % kSampleEvery == 0) samples.push_back(ResidentKiB());
  }
  std::fflush(stdout);
  dup2(savedStdout, STDOUT_FILENO);
  close(savedStdout);
  EXPECT_EQ(running.Page().TapCount(), kClicks);
  EXPECT_EQ(testing::RunningApp::AccessibleName(running.CounterWidget()),
            QStringLiteral("Pressed 1000000 times"));

  std::fprintf(stderr, "resident KiB every %d clicks:", kSampleEvery);
  for (long s : samples) std::fprintf(stderr, " %ld", s);
  std::fprintf(stderr, "\n");
  long peakAfterWarmUp = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    peakAfterWarmUp = std::max(peakAfterWarmUp, samples[i]);
  }
  EXPECT_LE(peakAfterWarmUp - samples[1], kAllowedGrowthKiB);
}

}  // namespace
}  // namespace qh::host
