/*
 * Turns raw arguments into an Options value for the game, or into a store path plus leftover words
 * for the store tool. For the game, an empty store path is refused first, then CLI11 fills the
 * bound fields, and then the seed, clashing options and window size are checked by hand. The store
 * tool's arguments are split in one pass without CLI11.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>

namespace app {

namespace {

// An empty store path would quietly open the default store, which is the player's real progress.
constexpr const char* kEmptyStorePath =
    "--store: the path is empty; name a store file, or leave --store out to use the default store\n";

// A "--store" in last place gives false, as there is no next element to read; CLI11 or the
// splitter reports that case. The index must be below args.size().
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
  // CLI11 writes to these fields by reference during the parse; an option that is not given leaves
  // its field at the struct's default.
  Options o;
  // No description above the usage line: the help starts with "Usage: fenwold [OPTIONS]".
  CLI::App cli{"", "fenwold"};
  cli.footer("Fenwold: raise a dinosaur, take it into battle.\n\n"
             "Saved progress:\n"
             "  fenwold store list                          every stored key with its value\n"
             "  fenwold store get KEY                       one stored value\n"
             "  fenwold store set KEY int|float|text VALUE  store a value\n"
             "  fenwold store clear                         erase every stored value\n"
             "  (each takes --store PATH as the game does)");
  bool version = false;
  cli.add_flag("--version", version, "print the version and exit");
  cli.add_option("--game", o.game, "the game to play: dino (default), pet or runner");
  cli.add_option("--scene", o.scene, "scene to open first, skipping the notice screen");
  cli.add_option("--store", o.storePath, "saved-progress file (default: $FENWOLD_STORE, else the user data folder)");
  std::string seed;
  auto* seedOption = cli.add_option("--seed", seed, "seed of the random source, for a repeatable run (0 to 2^64-1)");
  cli.add_flag("--headless", o.headless, "run without window, GPU or sound device");
  // The range starts at 1, so 0 in o.fps can only mean that the option was absent.
  cli.add_option("--fps", o.fps, "frames per second (headless: frames of 1/N s)")->check(CLI::Range(1, 1000));
  cli.add_option("--script", o.scriptPath, "play a script of automation commands")->check(CLI::ExistingFile);
  cli.add_flag("--autoplay", o.autoplay, "let the autopilot play");
  cli.add_option("--lang", o.lang, "interface language")->check(CLI::IsMember({"zh", "en"}));
  cli.add_option("--channel", o.channel, "distribution channel name");
  cli.add_option("--screenshot", o.screenshotPath, "write the first shown frame to a PNG file");
  cli.add_option("--settings", o.settingsPath, "settings file (default: the game's own)");
  cli.add_option("--record", o.recordPath, "record the session as a script that replays it");
  cli.add_option("--replay", o.replayPath, "replay a recorded session (on a fresh temporary store)")
      ->check(CLI::ExistingFile);
  std::string window;
  cli.add_option("--window", window, "window size, e.g. 1920x1080 (default 1280x720)");
  // CLI11's vector overload takes arguments from the back, so they must be handed over last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  // CallForHelp derives from ParseError, so it has to be caught first, or a request for help would
  // come out as an error.
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    *help = cli.help();
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    *error = std::string(e.what()) + "\n" + cli.help();
    return std::nullopt;
  }
  if (version) {
    *help = std::string("fenwold ") + FENWOLD_VERSION + "\n";
    return std::nullopt;
  }
  // The count tells an empty seed, which is refused, from no --seed at all, which leaves o.seed
  // without a value.
  if (seedOption->count() > 0) {
    // Decimal digits that fit 64 bits: "-1" or 2^64 would otherwise wrap to some other seed, silently.
    uint64_t value = 0;
    const char* end = seed.data() + seed.size();
    const bool digits = !seed.empty() && seed.find_first_not_of("0123456789") == std::string::npos;
    const auto parsed = std::from_chars(seed.data(), end, value);
    // "12a" fails the digit test, while 18446744073709551616 passes it and is caught by from_chars
    // as out of range.
    if (!digits || parsed.ec != std::errc() || parsed.ptr != end) {
      *error = "--seed: '" + seed.substr(0, 40) + (seed.size() > 40 ? "..." : "") +
               "' is not a whole number from 0 to 18446744073709551615\n";
      return std::nullopt;
    }
    o.seed = value;
  }
  // RunGame copies the replay path over the script path, so with both given the script would be
  // dropped silently.
  if (!o.replayPath.empty() && !o.scriptPath.empty()) {
    *error = "--replay plays its recording as the script: give --replay or --script, not both\n";
    return std::nullopt;
  }
  if (!o.replayPath.empty() && !o.recordPath.empty()) {
    *error = "--record and --replay cannot be used together\n";
    return std::nullopt;
  }
  if (!window.empty()) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // Exactly 3 conversions must succeed: "1280x720" gives 3, "1280x" stops at 2, and "1280x720p"
    // fills extra as well and gives 4.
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
    // Without this check a trailing "--store" would fall through to verbArgs as a word for the
    // tool.
    if (args[i] == "--store" && i + 1 == args.size()) {
      out.error = "--store: a path must follow it\n";
      return out;
    }
    if (args[i] == "--store" && i + 1 < args.size()) {
      // Stepping i skips the path, so it does not also become a verb argument. A repeated --store
      // replaces the earlier path.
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
