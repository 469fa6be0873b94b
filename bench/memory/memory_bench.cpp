// The game program's memory by scene, each scene in a process of its own as a player starts it: the windowed
// battle, the windowed Home screen, the headless battle. For each: the peak resident set over the whole run
// (the kernel's high-water mark), and at the end of the run the heap in use and the resident set (the dump's
// memory section); for windowed runs also what the renderer has handed the GL driver (textures, buffers,
// offscreen targets), which a software rasteriser keeps in the process's own memory, and the peak resident set
// of a program that only opens an empty window with a GL 3.3 context and presents one cleared frame: what the
// window system, the GL driver and their libraries take before the game has drawn anything. And the heap in long
// play: half an hour of game time headless with the autopilot, the heap in use after the first minute against
// the end.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  bool ok = false;
  double peakMb = 0.0;
  std::vector<nlohmann::json> dumps;
};

constexpr double kMb = 1024.0 * 1024.0;

// Runs `args`, its standard output to the file `out`; the peak resident set and the dump lines it printed.
Run RunProgram(std::vector<std::string> args, const std::string& out) {
  Run run;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&files);
  if (!spawned) return run;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.peakMb = static_cast<double>(usage.ru_maxrss) * 1024.0 / kMb; // kilobytes on Linux
  std::ifstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') run.dumps.push_back(nlohmann::json::parse(line, nullptr, false));
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The game from a fresh profile in `dir`, with a fixed seed, playing `script` after `args`.
Run RunGame(const std::filesystem::path& dir, std::vector<std::string> args, const std::string& script) {
  const std::string scriptFile = (dir / "script.txt").string(), out = (dir / "out.txt").string();
  std::ofstream(scriptFile) << script;
  std::filesystem::remove(dir / "progress.db");
  args.insert(args.begin(), FENWOLD_EXE);
  for (const std::string& a : {std::string("--store"), (dir / "progress.db").string(), std::string("--seed"),
                               std::string("11"), std::string("--script"), scriptFile})
    args.push_back(a);
  Run run = RunProgram(args, out);
  run.ok = run.ok && !run.dumps.empty() && !run.dumps.back().is_discarded();
  return run;
}

void BM_MemoryByScene(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("fenwold-memory-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  struct Case {
    const char* label;
    std::vector<std::string> args;
    bool windowed;
  };
  const Case cases[] = {{"battle", {"--scene", "Fenwold_Play_1"}, true},
                        {"home", {"--scene", "Fenwold_Home"}, true},
                        {"headless_battle", {"--headless", "--scene", "Fenwold_Play_1"}, false}};
  // Ten seconds of the scene at the game's pace: the opponents are out, the interface has been drawn.
  const std::string script = "frames 800\ndump\nquit\n";
  for (auto _ : state) {
    const Run empty = RunProgram({FENWOLD_EMPTY_WINDOW}, (dir / "empty.txt").string());
    if (!empty.ok) {
      state.SkipWithError("the empty window did not open (no display?)");
      break;
    }
    state.counters["empty_window_peak_mb"] = empty.peakMb;
    for (const Case& c : cases) {
      const Run run = RunGame(dir, c.args, script);
      if (!run.ok) {
        state.SkipWithError((std::string("the ") + c.label + " run failed (no display?)").c_str());
        break;
      }
      const nlohmann::json& last = run.dumps.back();
      const std::string l = c.label;
      state.counters[l + "_peak_mb"] = run.peakMb;
      state.counters[l + "_heap_mb"] = last["memory"]["heapBytes"].get<double>() / kMb;
      state.counters[l + "_resident_mb"] = last["memory"]["residentBytes"].get<double>() / kMb;
      if (c.windowed && last.contains("graphics")) {
        const nlohmann::json& g = last["graphics"];
        const double gl = g["textureBytes"].get<double>() + g["bufferBytes"].get<double>() + g["targetBytes"].get<double>();
        state.counters[l + "_gl_mb"] = gl / kMb;
        state.counters[l + "_gl_share"] = gl / last["memory"]["residentBytes"].get<double>();
      }
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MemoryByScene)->Unit(benchmark::kMillisecond)->Iterations(1);

// Half an hour of game time headless (the autopilot plays from a fresh profile: Home, battles, Home again);
// goal: the heap in use at the end within 5 % of the value after the first minute.
void BM_HeapOverLongPlay(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("fenwold-soak-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (auto _ : state) {
    const Run run = RunGame(dir, {"--headless", "--autoplay"}, "wait 60\ndump\nwait 1740\ndump\n");
    if (!run.ok || run.dumps.size() != 2) {
      state.SkipWithError("the long headless run failed");
      break;
    }
    const double first = run.dumps[0]["memory"]["heapBytes"].get<double>();
    const double last = run.dumps[1]["memory"]["heapBytes"].get<double>();
    state.counters["heap_after_1min_mb"] = first / kMb;
    state.counters["heap_after_30min_mb"] = last / kMb;
    state.counters["heap_growth_pct"] = 100.0 * (last - first) / first;
    state.counters["peak_mb"] = run.peakMb;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeapOverLongPlay)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
