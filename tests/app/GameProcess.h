// Runs the game program in a child process and collects what it printed.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
  // Every dump line of standard output, in order.
  std::vector<nlohmann::json> dumps;
};

// Runs `fenwold args...` with FENWOLD_STORE/FENWOLD_SETTINGS unset and returns its exit status and output.
RunResult RunGame(const std::vector<std::string>& args);
// The same, as on a machine without a display (DISPLAY and WAYLAND_DISPLAY unset).
RunResult RunGameWithoutDisplay(const std::vector<std::string>& args);
// The same with extra environment variables ("NAME=value"), which replace inherited ones of the same name.
RunResult RunGameWithEnvironment(const std::vector<std::string>& args, const std::vector<std::string>& environment);

// A fresh temporary folder for one test, removed afterwards.
class TempDir {
public:
  TempDir();
  ~TempDir();
  std::filesystem::path path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Writes `text` to a file in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& text) const;

private:
  std::filesystem::path path_;
};

// Plays `script` headless against the store progress.db in `dir` with the random seed `seed`:
//   fenwold --headless --store DIR/progress.db --seed SEED --script DIR/script.txt EXTRA...
RunResult PlayScript(const TempDir& dir, int seed, const std::string& script,
                     const std::vector<std::string>& extra = {});
