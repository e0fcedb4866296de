// Starts programs on Qt's offscreen platform, many times, in the order A B ... B A (so that a
// drift in the machine touches every program alike) after one round that is not counted, and
// reports for each the medians of: the
// time from process start to its first painted frame, the whole process (CPU time and wall
// clock, to its exit), and its peak resident memory; with --instructions, also the whole
// process's instructions, counted once per program by callgrind after the timed runs (exact
// and repeatable, unlike times on a shared machine). Each figure is given with its ratios to the
// programs named by --ratio-to (by default the first program).
//
//   startup_compare RUNS [--instructions] [--ratio-to NAME ...]
//   NAME=[VAR=VALUE,...]PROGRAM[,ARG...] [...]
//
// Each program is run with its ARGs and --quit-after-first-frame, in this environment with its
// own VARs added, and must print one line
// "first frame at N ns (monotonic)" when its first frame has been painted. A run that takes
// longer than a bound (a minute; ten under callgrind) is ended and fails the comparison.
#include <poll.h>
#include <signal.h>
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
  std::vector<double> instructionsM;  // one count, when asked for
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

// What one run of a program gave.
struct Run {
  long long start = 0, end = 0;
  std::string text;  // its standard output (and standard error, when merged)
  int status = 0;
  rusage usage{};
};

// Runs `argv` with `program`'s environment, its standard output (and, with `mergeErrors`, its
// standard error) read into the result; false when it could not be started or outlived
// `boundNs` (it is then killed).
bool Spawn(Program& program, std::vector<char*> argv, bool mergeErrors, long long boundNs,
           Run& run) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (mergeErrors) posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : program.env) envp.push_back(entry.data());
  for (char** entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
  envp.push_back(nullptr);  // getenv takes the first of a name, so the program's own win

  run.start = Now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }
  bool inTime = true;
  char buffer[4096];
  for (;;) {
    const long long left = run.start + boundNs - Now();
    pollfd ready{out[0], POLLIN, 0};
    if (left <= 0 || poll(&ready, 1, static_cast<int>(left / 1'000'000) + 1) == 0) {
      inTime = false;
      kill(pid, SIGKILL);
      break;
    }
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.text.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  wait4(pid, &run.status, 0, &run.usage);
  run.end = Now();
  return inTime;
}

std::vector<char*> Argv(Program& program, std::vector<std::string>& prefix) {
  static std::string flag = "--quit-after-first-frame";
  std::vector<char*> argv;
  for (std::string& word : prefix) argv.push_back(word.data());
  argv.push_back(program.path.data());
  for (std::string& arg : program.args) argv.push_back(arg.data());
  argv.push_back(flag.data());
  return argv;
}

bool Succeeded(const Run& run, long long& frame) {
  const auto at = run.text.find("first frame at ");
  return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0 && at != std::string::npos &&
         std::sscanf(run.text.c_str() + at, "first frame at %lld", &frame) == 1;
}

// Runs `program` once, timed; false when it failed or printed no first frame.
bool RunOnce(Program& program) {
  std::vector<std::string> none;
  Run run;
  long long frame = 0;
  if (!Spawn(program, Argv(program, none), false, 60'000'000'000LL, run) ||
      !Succeeded(run, frame)) {
    return false;
  }
  program.firstFrameMs.push_back(static_cast<double>(frame - run.start) / 1e6);
  program.wallMs.push_back(static_cast<double>(run.end - run.start) / 1e6);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  program.cpuMs.push_back(ms(run.usage.ru_utime) + ms(run.usage.ru_stime));
  program.peakRssMb.push_back(static_cast<double>(run.usage.ru_maxrss) / 1024.0);
  return true;
}

// Counts `program`'s instructions, from its start to its exit, under callgrind; false when it
// failed or callgrind gave no count.
bool CountInstructions(Program& program) {
  std::vector<std::string> callgrind = {"valgrind", "--tool=callgrind",
                                        "--callgrind-out-file=/dev/null"};
  Run run;
  long long frame = 0;
  if (!Spawn(program, Argv(program, callgrind), true, 600'000'000'000LL, run) ||
      !Succeeded(run, frame)) {
    return false;
  }
  const auto at = run.text.find("Collected : ");
  long long count = 0;
  if (at == std::string::npos ||
      std::sscanf(run.text.c_str() + at, "Collected : %lld", &count) != 1) {
    return false;
  }
  program.instructionsM.push_back(static_cast<double>(count) / 1e6);
  return true;
}

bool HaveValgrind() {
  return std::system("valgrind --version >/dev/null 2>&1") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* usage =
      "usage: startup_compare RUNS [--instructions] [--ratio-to NAME ...] NAME=PROGRAM "
      "[NAME=PROGRAM ...]\n";
  if (argc < 3) {
    std::fputs(usage, stderr);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  if (runs <= 0 || runs > 10000) {
    std::fprintf(stderr, "startup_compare: RUNS must be a number from 1 to 10000\n");
    return 2;
  }
  bool instructions = false;
  std::vector<std::string> ratioTo;
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--instructions") == 0) {
      instructions = true;
      continue;
    }
    if (std::strcmp(argv[i], "--ratio-to") == 0 && i + 1 < argc) {
      ratioTo.emplace_back(argv[++i]);
      continue;
    }
    const char* eq = std::strchr(argv[i], '=');
    if (eq == nullptr || argv[i][0] == '-') {
      std::fprintf(stderr, "startup_compare: '%s' is not NAME=PROGRAM\n%s", argv[i], usage);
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
  if (programs.empty()) {
    std::fputs(usage, stderr);
    return 2;
  }
  std::vector<const Program*> bases;
  if (ratioTo.empty()) ratioTo.push_back(programs.front().name);
  for (const std::string& name : ratioTo) {
    const auto it = std::find_if(programs.begin(), programs.end(),
                                 [&name](const Program& p) { return p.name == name; });
    if (it == programs.end()) {
      std::fprintf(stderr, "startup_compare: --ratio-to %s names no program\n", name.c_str());
      return 2;
    }
    bases.push_back(&*it);
  }
  if (instructions && !HaveValgrind()) {
    std::fprintf(stderr, "startup_compare: valgrind is not installed: instructions not counted\n");
    instructions = false;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  // A B ... B A: forwards, then backwards, so that no program always runs first or last. Round
  // -1 is not counted: it fills what the programs keep between runs and the system's caches.
  std::vector<Program*> order;
  for (Program& p : programs) order.push_back(&p);
  for (int round = -1; round < runs; ++round) {
    for (std::size_t k = 0; k < order.size(); ++k) {
      Program& p = *order[round % 2 != 0 ? k : order.size() - 1 - k];
      if (!RunOnce(p)) {
        std::fprintf(stderr, "startup_compare: %s failed to report a first frame in time\n",
                     p.name.c_str());
        return 1;
      }
      if (round < 0) {
        for (auto* figures : {&p.firstFrameMs, &p.wallMs, &p.cpuMs, &p.peakRssMb}) figures->clear();
      }
    }
  }
  // After the timed runs, so that a program that keeps files between runs has kept them.
  for (Program& p : programs) {
    if (instructions && !CountInstructions(p)) {
      std::fprintf(stderr, "startup_compare: %s could not be counted under callgrind\n",
                   p.name.c_str());
      return 1;
    }
  }

  struct Measure {
    const char* title;
    std::vector<double> Program::* values;
  };
  std::vector<Measure> measures = {{"first frame, ms", &Program::firstFrameMs},
                                   {"whole, CPU ms", &Program::cpuMs}};
  if (instructions) measures.push_back({"instructions, M", &Program::instructionsM});
  measures.push_back({"whole, wall ms", &Program::wallMs});
  measures.push_back({"peak RSS, MiB", &Program::peakRssMb});

  const int width = 9 + 6 * static_cast<int>(bases.size());
  std::printf("%-26s", "program");
  for (const Measure& m : measures) std::printf(" %*s", width, m.title);
  std::printf("\n");
  for (const Program& p : programs) {
    std::printf("%-26s", p.name.c_str());
    for (const Measure& m : measures) {
      const double value = Median(p.*m.values);
      char text[64];
      std::snprintf(text, sizeof text, "%.1f (", value);
      std::string cell = text;
      for (std::size_t b = 0; b < bases.size(); ++b) {
        const double base = Median(bases[b]->*m.values);
        std::snprintf(text, sizeof text, "%s%.2f", b == 0 ? "" : " ", base > 0 ? value / base : 0);
        cell += text;
      }
      std::printf(" %*s", width, (cell + ")").c_str());
    }
    std::printf("\n");
  }
  std::string names;
  for (const Program* base : bases) names += (names.empty() ? "" : ", ") + base->name;
  std::printf(
      "(medians of %d runs each, in the order A B ... B A%s; in brackets the ratios to %s)\n", runs,
      instructions ? ", and one count of instructions each under callgrind" : "", names.c_str());
  return 0;
}
