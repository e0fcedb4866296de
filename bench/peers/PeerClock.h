#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>

// The peers report their first frame the way quillharbor does: one line with the monotonic
// clock at the moment the window's first paint has finished.
inline void ReportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("first frame at %lld ns (monotonic)\n",
              static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
  std::fflush(stdout);
}
