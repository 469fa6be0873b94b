/*
 * Starts the game executable as a child process, waits for it to end and turns its exit status and
 * two output streams into a RunResult. The public runners differ only in the environment they hand
 * to Run; PlayScript first writes the script into the caller's folder, then goes through RunGame.
 * Output passes through files in a temporary folder that lives as long as one Run call.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

extern char** environ;

namespace {
// A file that can't be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
} // namespace

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("fenwold-test-" + std::to_string(rd()) + std::to_string(getpid()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload reports failure without throwing; an exception leaving a destructor
  // would end the test program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& text) const {
  const auto p = path_ / name;
  std::ofstream(p, std::ios::binary) << text;
  return p.string();
}

namespace {
// Output goes to files rather than pipes, so the child can't block on a full pipe while the parent
// sits in waitpid.
RunResult Run(const std::vector<std::string>& args, bool withoutDisplay, const std::vector<std::string>& extra = {}) {
  TempDir io;
  const std::string outPath = (io / "out").string(), errPath = (io / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  std::vector<std::string> argv{FENWOLD_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  // These pointers refer into argv's strings, so argv must not change until the spawn is done.
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    if (v.rfind("FENWOLD_STORE=", 0) == 0 || v.rfind("FENWOLD_SETTINGS=", 0) == 0) continue;
    if (withoutDisplay && (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0)) continue;
    bool replaced = false;
    // The compared prefix includes the '=': an extra "A=1" drops an inherited "A=0" but keeps
    // "AB=2".
    for (const std::string& e : extra) replaced = replaced || v.rfind(e.substr(0, e.find('=') + 1), 0) == 0;
    if (!replaced) env.push_back(v);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  std::vector<char*> cenv;
  for (auto& v : env) cenv.push_back(v.data());
  cenv.push_back(nullptr);

  RunResult result;
  pid_t pid = 0;
  // If the spawn fails, status keeps its initial -1.
  if (posix_spawn(&pid, FENWOLD_EXE, &actions, nullptr, cargv.data(), cenv.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal maps to 128 plus its number, so signal 11 gives 139.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadAll(outPath);
  result.err = ReadAll(errPath);
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') result.dumps.push_back(nlohmann::json::parse(line));
  return result;
}
} // namespace

RunResult RunGame(const std::vector<std::string>& args) { return Run(args, false); }
RunResult RunGameWithoutDisplay(const std::vector<std::string>& args) { return Run(args, true); }
RunResult RunGameWithEnvironment(const std::vector<std::string>& args, const std::vector<std::string>& environment) {
  return Run(args, false, environment);
}

// The store stays in dir, so a second call with the same dir continues from the first one's
// progress.
RunResult PlayScript(const TempDir& dir, int seed, const std::string& script, const std::vector<std::string>& extra) {
  std::vector<std::string> args{"--headless", "--store", (dir / "progress.db").string(), "--seed", std::to_string(seed),
                                "--script", dir.Write("script.txt", script)};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunGame(args);
}
