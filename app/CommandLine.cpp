#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace app {

namespace {

// An empty store path would quietly open the default store, which is the player's real progress.
constexpr const char* kEmptyStorePath =
    "--store: the path is empty; name a store file, or leave --store out to use the default store\n";

bool NamesAnEmptyStore(const std::vector<std::string>& args, size_t i) {
  return args[i] == "--store=" || (args[i] == "--store" && i + 1 < args.size() && args[i + 1].empty());
}

} // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error, std::string* help) {
  for (size_t i = 0; i < args.size(); ++i)
    if (NamesAnEmptyStore(args, i)) {
      *error = kEmptyStorePath;
      return std::nullopt;
    }
  Options o;
  CLI::App cli{"Fenwold: raise a dinosaur, take it into battle."};
  cli.add_option("--scene", o.scene, "scene to open first (default Fenwold_Home)");
  cli.add_option("--store", o.storePath, "saved-progress file (default: $FENWOLD_STORE, else the user data folder)");
  uint64_t seed = 0;
  auto* seedOption = cli.add_option("--seed", seed, "seed of the random source, for a repeatable run");
  cli.add_flag("--headless", o.headless, "run without window, GPU or sound device");
  cli.add_option("--fps", o.fps, "frames per second (headless: frames of 1/N s)")->check(CLI::Range(1, 1000));
  cli.add_option("--script", o.scriptPath, "play a script of automation commands")->check(CLI::ExistingFile);
  cli.add_flag("--autoplay", o.autoplay, "let the autopilot play");
  cli.add_option("--lang", o.lang, "interface language")->check(CLI::IsMember({"zh", "en"}));
  cli.add_option("--channel", o.channel, "distribution channel name");
  cli.add_option("--screenshot", o.screenshotPath, "write the first shown frame to a PNG file");
  cli.add_option("--settings", o.settingsPath, "settings file (default: the game's own)");
  std::string window;
  cli.add_option("--window", window, "window size, e.g. 1920x1080 (default 1280x720)");
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    *help = cli.help();
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    *error = std::string(e.what()) + "\n" + cli.help();
    return std::nullopt;
  }
  if (seedOption->count() > 0) o.seed = seed;
  if (!window.empty()) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 320 ||
        h < 240 || w > 7680 || h > 4320) {
      *error = "--window: '" + window + "' is not a size like 1280x720 (320x240 to 7680x4320)\n";
      return std::nullopt;
    }
    o.windowWidth = w;
    o.windowHeight = h;
  }
  return o;
}

StoreToolArgs SplitStoreToolArgs(const std::vector<std::string>& args) {
  StoreToolArgs out;
  for (size_t i = 0; i < args.size(); ++i) {
    if (NamesAnEmptyStore(args, i)) {
      out.error = kEmptyStorePath;
      return out;
    }
    if (args[i] == "--store" && i + 1 == args.size()) {
      out.error = "--store: a path must follow it\n";
      return out;
    }
    if (args[i] == "--store" && i + 1 < args.size()) {
      out.storePath = args[++i];
    } else if (args[i].rfind("--store=", 0) == 0) {
      out.storePath = args[i].substr(8);
    } else {
      out.verbArgs.push_back(args[i]);
    }
  }
  return out;
}

} // namespace app
