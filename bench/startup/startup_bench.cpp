// Start-up as a player meets it, against the floor set by the system: from launch to the first Home frame
// shown in a window (the game runs `frames 2`, then `dump`: the script runs within a frame, before its drawing,
// so the dump's line on standard output comes once the first frame has been presented), and a headless start to
// its first frame the same way, each against a program that opens an empty window with a GL 3.3 context,
// presents one cleared frame and says so. The whole runs, teardown included, are reported beside them: closing a
// large process is not what a player waits for at start, but it is what a tool that starts the game many times
// pays. Rounds alternate the three (a windowed start never right after another), after one warm-up round (the
// dynamic linker's and the asset cache's first fill are not what a returning player waits for); the figures are
// medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Timing {
  double shownMs = -1.0; // launch to the program's first byte on standard output
  double wholeMs = -1.0; // launch to its exit
};

// One run of `args`; both figures negative when it printed nothing or did not end with status 0.
Timing TimedRun(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  const auto since = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (!spawned) {
    close(out[0]);
    return {};
  }
  Timing t;
  char buffer[4096];
  // Read to the end, so that a child with more to say never blocks on a full pipe.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (t.shownMs < 0) t.shownMs = since();
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  t.wholeMs = since();
  if (t.shownMs < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return t;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_StartUp(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("fenwold-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "first-frame.txt").string();
  std::ofstream(script) << "frames 2\ndump\nquit\n";
  const std::string store = (dir / "progress.db").string();
  const std::vector<std::string> empty = {FENWOLD_EMPTY_WINDOW};
  const std::vector<std::string> home = {FENWOLD_EXE, "--store", store, "--script", script};
  const std::vector<std::string> headless = {FENWOLD_EXE, "--headless", "--store", store, "--script", script};
  constexpr int kRounds = 7;
  std::vector<double> e, h, hl, eWhole, hWhole;
  for (auto _ : state) {
    for (int round = 0; round <= kRounds; ++round) {
      // Each windowed start follows a headless one: right after a window closes the display server is still
      // releasing that client's resources, which costs the next windowed start about 15 ms here, and in a
      // fixed order that cost would fall on one side only.
      const Timing c = TimedRun(headless), a = TimedRun(empty), settle = TimedRun(headless), b = TimedRun(home);
      if (a.shownMs < 0 || b.shownMs < 0 || c.shownMs < 0 || settle.shownMs < 0) {
        state.SkipWithError("a start failed (no display?)");
        break;
      }
      if (round == 0) continue; // warm-up
      e.push_back(a.shownMs);
      h.push_back(b.shownMs);
      hl.push_back(c.shownMs);
      eWhole.push_back(a.wholeMs);
      hWhole.push_back(b.wholeMs);
    }
  }
  std::filesystem::remove_all(dir);
  if (e.empty()) return;
  state.counters["empty_window_ms"] = Median(e);
  state.counters["home_first_frame_ms"] = Median(h);
  state.counters["headless_first_frame_ms"] = Median(hl);
  state.counters["home_ratio"] = Median(h) / Median(e);
  state.counters["headless_ratio"] = Median(hl) / Median(e);
  state.counters["empty_window_whole_ms"] = Median(eWhole);
  state.counters["home_whole_ms"] = Median(hWhole);
  state.counters["home_whole_ratio"] = Median(hWhole) / Median(eWhole);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
