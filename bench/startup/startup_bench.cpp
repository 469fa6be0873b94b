// Start-up as a player meets it, against the floor set by the system: from launch to the first Home frame
// shown in a window (the game's whole run of `frames 1` then `quit`, teardown included), and a headless start
// to its first frame, each against a program that opens an empty window with a GL 3.3 context and presents one
// cleared frame. Rounds alternate the three (a windowed start never right after another), after one warm-up
// round (the dynamic linker's and the asset cache's first fill are not what a returning player waits for); the
// figures are medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// Wall milliseconds of one run of `args`; negative when it did not end with status 0.
double TimedRun(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) return -1.0;
  int status = 0;
  waitpid(pid, &status, 0);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&quiet);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_StartUp(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("fenwold-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "first-frame.txt").string();
  std::ofstream(script) << "frames 1\nquit\n";
  const std::string store = (dir / "progress.db").string();
  const std::vector<std::string> empty = {FENWOLD_EMPTY_WINDOW};
  const std::vector<std::string> home = {FENWOLD_EXE, "--store", store, "--script", script};
  const std::vector<std::string> headless = {FENWOLD_EXE, "--headless", "--store", store, "--script", script};
  constexpr int kRounds = 7;
  std::vector<double> e, h, hl;
  for (auto _ : state) {
    for (int round = 0; round <= kRounds; ++round) {
      // Each windowed start follows a headless one: right after a window closes the display server is still
      // releasing that client's resources, which costs the next windowed start about 15 ms here, and in a
      // fixed order that cost would fall on one side only.
      const double c = TimedRun(headless), a = TimedRun(empty), settle = TimedRun(headless), b = TimedRun(home);
      if (a < 0 || b < 0 || c < 0 || settle < 0) {
        state.SkipWithError("a start failed (no display?)");
        break;
      }
      if (round == 0) continue; // warm-up
      e.push_back(a);
      h.push_back(b);
      hl.push_back(c);
    }
  }
  std::filesystem::remove_all(dir);
  if (e.empty()) return;
  state.counters["empty_window_ms"] = Median(e);
  state.counters["home_first_frame_ms"] = Median(h);
  state.counters["headless_first_frame_ms"] = Median(hl);
  state.counters["home_ratio"] = Median(h) / Median(e);
  state.counters["headless_ratio"] = Median(hl) / Median(e);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
