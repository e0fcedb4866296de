#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

// What both peers share with quillharbor's way of starting: the one option they take, and
// Qt's offscreen platform when there is no display.
inline bool QuitAfterFirstFrame(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quit-after-first-frame") == 0) return true;
  }
  return false;
}

inline void UseOffscreenWithoutDisplay() {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

// The peers report their first frame the way quillharbor does: one line with the monotonic
// clock at the moment the window's first paint has finished.
inline void ReportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("first frame at %lld ns (monotonic)\n",
              static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
  std::fflush(stdout);
}
