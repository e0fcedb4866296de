// Starts programs on Qt's offscreen platform, many times, in the order A B ... B A (so that a
// drift in the machine touches every program alike), and reports for each the medians of: the
// time from process start to its first painted frame, the whole process (wall clock and CPU
// time, to its exit), and its peak resident memory, with ratios to the first program named.
//
//   startup_compare RUNS NAME=[VAR=VALUE,...]PROGRAM[,ARG...] [...]
//
// Each program is run with its ARGs and --quit-after-first-frame, in this environment with its
// own VARs added, and must print one line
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
  std::vector<std::string> args;
  std::vector<std::string> env;  // VAR=VALUE, added to this process's environment
  std::vector<double> firstFrameMs;
  std::vector<double> wallMs;
  std::vector<double> cpuMs;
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
  std::vector<char*> argv = {program.path.data()};
  for (std::string& arg : program.args) argv.push_back(arg.data());
  argv.push_back(flag.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : program.env) envp.push_back(entry.data());
  for (char** entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
  envp.push_back(nullptr);  // getenv takes the first of a name, so the program's own win

  const long long start = Now();
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.path.c_str(), &actions, nullptr, argv.data(), envp.data());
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
  const long long end = Now();

  long long frame = 0;
  const auto at = text.find("first frame at ");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos ||
      std::sscanf(text.c_str() + at, "first frame at %lld", &frame) != 1) {
    return false;
  }
  program.firstFrameMs.push_back(static_cast<double>(frame - start) / 1e6);
  program.wallMs.push_back(static_cast<double>(end - start) / 1e6);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  program.cpuMs.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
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
    Program program;
    program.name.assign(argv[i], static_cast<std::size_t>(eq - argv[i]));
    std::string rest = eq + 1;
    const auto take = [&program](std::string item) {
      if (!program.path.empty()) {
        program.args.push_back(std::move(item));
      } else if (item.find('=') != std::string::npos) {
        program.env.push_back(std::move(item));
      } else {
        program.path = std::move(item);
      }
    };
    for (std::size_t comma; (comma = rest.find(',')) != std::string::npos;
         rest.erase(0, comma + 1)) {
      take(rest.substr(0, comma));
    }
    take(rest);
    programs.push_back(std::move(program));
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  // A B ... B A: forwards, then backwards, so that no program always runs first or last.
  std::vector<Program*> order;
  for (Program& p : programs) order.push_back(&p);
  for (int round = 0; round < runs; ++round) {
    for (std::size_t k = 0; k < order.size(); ++k) {
      Program& p = *order[round % 2 == 0 ? k : order.size() - 1 - k];
      if (!RunOnce(p)) {
        std::fprintf(stderr, "startup_compare: %s failed to report a first frame\n",
                     p.name.c_str());
        return 1;
      }
    }
  }

  const Program& base = programs.front();
  std::printf("%-22s %18s %18s %18s %18s\n", "program", "first frame ms", "whole, wall ms",
              "whole, CPU ms", "peak RSS MiB");
  for (const Program& p : programs) {
    const auto cell = [](const std::vector<double>& v, const std::vector<double>& b) {
      char text[32];
      std::snprintf(text, sizeof text, "%.1f (%.2f)", Median(v), Median(v) / Median(b));
      return std::string(text);
    };
    std::printf("%-22s %18s %18s %18s %18s\n", p.name.c_str(),
                cell(p.firstFrameMs, base.firstFrameMs).c_str(),
                cell(p.wallMs, base.wallMs).c_str(), cell(p.cpuMs, base.cpuMs).c_str(),
                cell(p.peakRssMb, base.peakRssMb).c_str());
  }
  std::printf("(medians of %d runs each, in the order A B ... B A; in brackets the ratio to %s)\n",
              runs, base.name.c_str());
  return 0;
}
