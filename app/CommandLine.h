// The command line of the game (the automation contract):
//
//   fenwold [--game dino|pet|runner] [--scene NAME] [--store PATH] [--seed N] [--headless] [--fps N]
//           [--script FILE] [--autoplay] [--lang zh|en] [--channel NAME] [--screenshot FILE] [--settings FILE]
//           [--window WxH] [--record FILE] [--replay FILE] [--version] [--help]
//   fenwold store list|get KEY|set KEY int|float|text VALUE|clear     [--store PATH]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string game; // --game; empty: the settings file's, else the dinosaur game
  std::string scene;
  std::string storePath;
  std::optional<uint64_t> seed;
  bool headless = false;
  int fps = 0; // 0: the rate the game asks for
  std::string scriptPath;
  bool autoplay = false;
  std::string lang;
  std::string channel;
  std::string screenshotPath;
  std::string settingsPath;
  std::string recordPath; // --record FILE: write the session as a replayable script
  std::string replayPath; // --replay FILE: play a recorded session on a fresh temporary store
  int windowWidth = 1280; // --window WxH
  int windowHeight = 720;
};

// Parses the game's options. On a bad command line, returns nullopt with a message (and usage) in `error`;
// with --help or --version, returns nullopt with the text to print in `help`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error, std::string* help);

// `fenwold store ...`: the arguments after "store", with --store PATH taken out.
struct StoreToolArgs {
  std::string storePath;
  std::vector<std::string> verbArgs;
  std::string error; // not empty: a bad --store (empty, or without its path)
};
StoreToolArgs SplitStoreToolArgs(const std::vector<std::string>& args);

} // namespace app
