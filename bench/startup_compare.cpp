// Starts programs on Qt's offscreen platform, alternately, many times, and reports for each
// the median time from process start to its first painted frame and its median peak resident
// memory, with ratios to the first program named (the baseline).
//
//   startup_compare RUNS NAME=PROGRAM [NAME=PROGRAM ...]
//
// Each program is run with --quit-after-first-frame and must print one line
// "first frame at N ns (monotonic)" when its first frame has been painted.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Program {
  std::string name;
  std::string path;
  std::vector<double> firstFrameMs;
  std::vector<double> peakRssMb;
};

long long Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs `program` once; false when it failed or printed no first frame.
bool RunOnce(Program& program) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string flag = "--quit-after-first-frame";
  char* argv[] = {program.path.data(), flag.data(), nullptr};

  const long long start = Now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);

  long long frame = 0;
  const auto at = text.find("first frame at ");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos ||
      std::sscanf(text.c_str() + at, "first frame at %lld", &frame) != 1) {
    return false;
  }
  program.firstFrameMs.push_back(static_cast<double>(frame - start) / 1e6);
  program.peakRssMb.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_compare RUNS NAME=PROGRAM [NAME=PROGRAM ...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  if (runs <= 0) {
    std::fprintf(stderr, "startup_compare: RUNS must be a positive number\n");
    return 2;
  }
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    const char* eq = std::strchr(argv[i], '=');
    if (eq == nullptr) {
      std::fprintf(stderr, "startup_compare: '%s' is not NAME=PROGRAM\n", argv[i]);
      return 2;
    }
    programs.push_back(
        {std::string(argv[i], static_cast<std::size_t>(eq - argv[i])), eq + 1, {}, {}});
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  // Alternate, so that whatever else the machine does touches every program alike.
  for (int round = 0; round < runs; ++round) {
    for (Program& p : programs) {
      if (!RunOnce(p)) {
        std::fprintf(stderr, "startup_compare: %s failed to report a first frame\n",
                     p.name.c_str());
        return 1;
      }
    }
  }

  const double baseFrame = Median(programs.front().firstFrameMs);
  const double baseRss = Median(programs.front().peakRssMb);
  std::printf("%-14s %16s %10s %14s %10s\n", "program", "first frame ms", "ratio", "peak RSS MiB",
              "ratio");
  for (const Program& p : programs) {
    const double frame = Median(p.firstFrameMs);
    const double rss = Median(p.peakRssMb);
    std::printf("%-14s %16.1f %10.2f %14.1f %10.2f\n", p.name.c_str(), frame, frame / baseFrame,
                rss, rss / baseRss);
  }
  std::printf("(medians of %d alternating runs; ratios to %s)\n", runs,
              programs.front().name.c_str());
  return 0;
}
