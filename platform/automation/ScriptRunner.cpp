/*
 * Turns a text script into checked commands and plays them against the running game, a batch at a
 * time between frames. Parse tests each line against one table of verbs and argument counts, so
 * later steps can index arguments without checking them; Header then reads the leading session
 * commands and the closing state comment. Step resumes after a wait and hands commands to Execute
 * until one asks for frames to pass, fails or quits. Execute reaches the game through Input and
 * the handlers registered in Automation. Clicks, toggles and taps may be held back for OnInput,
 * which keeps pointers into the runner's own command list.
 */
#include "platform/automation/ScriptRunner.h"

#include "platform/automation/Automation.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <utility>

namespace fw {

namespace {

// The whole text has to be consumed: for "5s" strtod stops at the "s", so it is refused. NaN and
// infinity are refused too, which lets callers rely on plain range comparisons. `value` is left
// untouched on failure.
bool ParseNumber(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

// `text`, cut short (at a character boundary) with "..." when it is longer than `limit` bytes.
std::string CutShort(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text;
  // text[limit] exists here because the text is longer than the limit. If a three-byte character
  // starts at byte 39 and the limit is 40, the cut moves back from 40 to 39 and drops the whole
  // character. The dots come on top of the limit.
  size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // not inside a UTF-8 character
  return text.substr(0, cut) + "...";
}

// A piece of the line in quotes for a message: a line pasted by mistake (a whole file on one line) is named by
// its start, not echoed in full.
std::string Quote(const std::string& text) {
  constexpr size_t kLongestQuote = 40;
  if (text.size() <= kLongestQuote) return "'" + text + "'";
  return "'" + CutShort(text, kLongestQuote) + "' (" + std::to_string(text.size()) + " bytes)";
}

// Cuts off the fraction, so a bound prints as 86400 where std::to_string on the double would give
// 86400.000000.
std::string Whole(double v) { return std::to_string(static_cast<int64_t>(v)); }

std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Verbs, with how many arguments each takes (-1: the rest of the line is one argument, a path or file), and
// whether they belong to a recorded session's header.
struct VerbSpec {
  const char* verb;
  int args;
  bool header = false;
};
// A new verb needs a row here and a branch in Execute. Parse enforces the counts, and Execute
// reads args[0] and args[1] on the strength of them.
constexpr VerbSpec kVerbs[] = {{"wait", 1},  {"frames", 1},     {"click", -1}, {"toggle", -1}, {"stick", 2},
                               {"key", 1},   {"tap", -1},       {"tilt", 1},   {"bot", 1},     {"dump", 0},
                               {"screenshot", -1}, {"quit", 0},
                               // the window driver
                               {"press", -1}, {"drag", -1}, {"release", 0}, {"keydown", 1}, {"keyup", 1},
                               // a recorded session's header
                               {"session", 0, true}, {"seed", 1, true}, {"fps", 1, true}, {"game", 1, true},
                               {"scene", -1, true}, {"channel", 1, true}, {"lang", 1, true}, {"clock", -1, true},
                               {"store", -1, true}};

const VerbSpec* FindVerb(const std::string& verb) {
  for (const VerbSpec& v : kVerbs)
    if (verb == v.verb) return &v;
  return nullptr;
}

bool IsHeaderVerb(const std::string& verb) {
  const VerbSpec* spec = FindVerb(verb);
  return spec && spec->header;
}

// `store KEY KIND VALUE`: KEY a bare word or a JSON string, VALUE a number or (text) a JSON string.
bool ParseStoreLine(const std::string& rest, StoredEntry* entry, std::string* why) {
  // The cursor shared by the two lambdas below: each call of `word` leaves it just after the word
  // it returned.
  size_t at = 0;
  auto skipSpace = [&] {
    while (at < rest.size() && (rest[at] == ' ' || rest[at] == '\t')) ++at;
  };
  auto word = [&]() -> std::optional<std::string> {
    skipSpace();
    if (at >= rest.size()) return std::nullopt;
    if (rest[at] == '"') {
      // The shortest prefix that is a whole JSON string.
      for (size_t end = at + 1; end < rest.size(); ++end) {
        if (rest[end] != '"' || rest[end - 1] == '\\') continue;
        try {
          std::string text = nlohmann::json::parse(rest.substr(at, end - at + 1)).get<std::string>();
          at = end + 1;
          return text;
        } catch (const std::exception&) {
        }
      }
      return std::nullopt;
    }
    const size_t start = at;
    while (at < rest.size() && rest[at] != ' ' && rest[at] != '\t') ++at;
    return rest.substr(start, at - start);
  };
  // The three calls run from left to right and each moves the cursor, so their order is the order
  // of the fields on the line.
  const auto key = word(), kind = word(), value = word();
  skipSpace();
  // Words left over are an error: in `coins int 5 6` the cursor stops at the 6, short of the end.
  if (!key || !kind || !value || at != rest.size()) {
    *why = "'store' takes a key, a kind (int, float or text) and a value";
    return false;
  }
  entry->key = *key;
  char* end = nullptr;
  if (*kind == "int") {
    // strtoll sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    const long long v = std::strtoll(value->c_str(), &end, 10);
    // The range is tested while the value is still 64 bits wide; 2147483648 is refused here, where
    // the cast below would change it.
    if (end != value->c_str() + value->size() || errno != 0 || v < INT32_MIN || v > INT32_MAX) {
      *why = "'" + *value + "' is not a 32-bit integer";
      return false;
    }
    entry->kind = StoredKind::Int;
    entry->intValue = static_cast<int32_t>(v);
  } else if (*kind == "float") {
    // Any float the store can hold, NaN and infinities included: a recording keeps the profile as it was.
    const float v = std::strtof(value->c_str(), &end);
    // A value written as an empty JSON string needs its own test: strtof consumes nothing, so
    // `end` would already equal the end of the text.
    if (value->empty() || end != value->c_str() + value->size()) {
      *why = "'" + *value + "' is not a number";
      return false;
    }
    entry->kind = StoredKind::Float;
    entry->floatValue = v;
  } else if (*kind == "text") {
    if (rest.find('"') == std::string::npos) {
      *why = "a text value is written as a JSON string";
      return false;
    }
    entry->kind = StoredKind::Text;
    entry->textValue = *value;
  } else {
    *why = "'" + *kind + "' is not a kind (int, float or text)";
    return false;
  }
  return true;
}

// Bounds of the numbers a script gives. A wait or a frame count longer than a day of game time is a typo (or
// a count that would not fit), not a run meant never to end; the tilt is what a phone's accelerometer reports
// sideways, in g, and a few g is already a hard shake.
constexpr double kLongestWait = 24 * 60 * 60; // seconds
// 86400 * 80 = 6912000, which a double holds exactly and which fits the int64_t cast in Execute.
constexpr double kMostFrames = kLongestWait * 80; // a day at the game's 80 frames a second
constexpr double kStrongestTilt = 4.0;

// The fields a replay must reproduce: everything but the clocks, the process's memory and the GL driver's.
nlohmann::json ComparableState(nlohmann::json dump) {
  // Erasing by key throws on JSON that is not an object, while a field missing from an object is
  // simply ignored. The argument is a copy, so the caller's dump keeps these fields.
  if (dump.is_object())
    for (const char* clockOrMachine : {"time", "realTime", "memory", "graphics"}) dump.erase(clockOrMachine);
  return dump;
}

} // namespace

// Stops at the first malformed line and returns no commands at all, so a script never starts half
// valid. Numbers are converted here once and kept in the command for Execute.
std::optional<std::vector<ScriptCommand>> ScriptRunner::Parse(const std::string& text, const std::string& source,
                                                              std::string* error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  auto fail = [&](const std::string& message) {
    *error = source + ":" + std::to_string(lineNumber) + ": " + message;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    // Needed for files with Windows line ends: arguments taken as the rest of the line are trimmed
    // of spaces and tabs only, so the carriage return would stay attached to a path.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // The cut applies anywhere in the line, even inside a path. It also removes the "# final"
    // comment, which is why Header goes back to the raw text.
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::vector<std::string> words = SplitWords(raw);
    if (words.empty()) continue;
    ScriptCommand command;
    command.line = lineNumber;
    command.verb = words[0];
    const VerbSpec* known = FindVerb(command.verb);
    if (!known) return fail("unknown command " + Quote(command.verb));
    if (known->args == -1) {
      // The rest of the line, so paths with spaces in object names work.
      const size_t start = raw.find(command.verb) + command.verb.size();
      // The verb is the first word, so the first match is the verb itself. `click  Canvas/Play
      // Again ` gives `Canvas/Play Again` after the two trims; a line with only blanks after the
      // verb ends up empty and is refused.
      std::string rest = raw.substr(start);
      rest.erase(0, rest.find_first_not_of(" \t"));
      rest.erase(rest.find_last_not_of(" \t") + 1);
      if (rest.empty()) return fail("'" + command.verb + "' needs a " + (command.verb == "screenshot" ? "file" : "path"));
      command.args.push_back(rest);
    } else {
      if (static_cast<int>(words.size()) - 1 != known->args)
        return fail("'" + command.verb + "' takes " + std::to_string(known->args) + " argument" +
                    (known->args == 1 ? "" : "s"));
      command.args.assign(words.begin() + 1, words.end());
    }
    const std::string& v = command.verb;
    if (v == "wait" || v == "frames" || v == "tilt") {
      if (!ParseNumber(command.args[0], &command.number)) return fail(Quote(command.args[0]) + " is not a number");
      // Only tilt may be negative, since it leans to either side.
      if (v != "tilt" && command.number < 0) return fail("'" + v + "' needs a number of at least 0");
      if (v == "frames" && command.number != std::floor(command.number))
        return fail("'frames' needs a whole number");
      if (v == "wait" && command.number > kLongestWait)
        return fail("'wait' is at most a day (" + Whole(kLongestWait) + " seconds)");
      if (v == "frames" && command.number > kMostFrames)
        return fail("'frames' is at most a day of frames (" + Whole(kMostFrames) + ")");
      if (v == "tilt" && std::abs(command.number) > kStrongestTilt)
        return fail("'tilt' lies between -" + Whole(kStrongestTilt) + " and " + Whole(kStrongestTilt) + " (g)");
    } else if (v == "key") {
      if (!Input::IsKeyName(command.args[0]))
        return fail(Quote(command.args[0]) + " is not a key (A-Z, 0-9, F1-F12, Space, Escape, Enter, Delete, "
                                             "Left, Right, Up, Down, LeftShift, ...)");
    } else if (v == "stick") {
      if (!ParseNumber(command.args[0], &command.number) || !ParseNumber(command.args[1], &command.number2))
        return fail("'stick' needs two numbers");
      // ParseNumber has already refused NaN, which would slip through these comparisons because
      // each of them would be false.
      if (std::abs(command.number) > 1.0 || std::abs(command.number2) > 1.0)
        return fail("'stick' axes lie between -1 and 1");
    } else if (v == "drag") {
      // The path is everything before the last two words, which are the offsets.
      const std::vector<std::string> parts = SplitWords(command.args[0]);
      double dx = 0, dy = 0;
      // Three words is the least, not the exact count: a path with spaces in its names makes more.
      if (parts.size() < 3 || !ParseNumber(parts[parts.size() - 2], &dx) || !ParseNumber(parts.back(), &dy))
        return fail("'drag' takes a path and two offsets");
      if (std::abs(dx) > 4.0 || std::abs(dy) > 4.0) return fail("'drag' offsets lie between -4 and 4");
      const size_t cut = command.args[0].rfind(parts[parts.size() - 2]);
      std::string path = command.args[0].substr(0, cut);
      path.erase(path.find_last_not_of(" \t") + 1);
      // One argument becomes three. The offsets remain text, since the input driver receives its
      // arguments as strings.
      command.args = {path, parts[parts.size() - 2], parts.back()};
    } else if (IsHeaderVerb(v)) {
      // Looking at the previous command alone is enough: every header command before it passed the
      // same test, so the header is an unbroken run at the start. Header relies on this when it
      // stops at the first other verb.
      if (!commands.empty() && !IsHeaderVerb(commands.back().verb))
        return fail("'" + v + "' belongs to a recorded session's header, before every other command");
      if (v == "seed") {
        errno = 0;
        char* end = nullptr;
        const unsigned long long seed = std::strtoull(command.args[0].c_str(), &end, 10);
        // strtoull accepts a minus sign and wraps, turning -1 into 18446744073709551615, so the
        // sign is tested by hand. errno catches numbers too large for 64 bits.
        if (command.args[0][0] == '-' || end != command.args[0].c_str() + command.args[0].size() || errno != 0)
          return fail("'seed' needs a whole number from 0 to 18446744073709551615");
        command.number = 0;
        // The seed travels as text because a double cannot hold every 64-bit integer exactly.
        // Rewriting it as plain digits ("007" becomes "7") means std::stoull in Header can neither
        // fail nor overflow.
        command.args[0] = std::to_string(seed);
      } else if (v == "fps") {
        if (!ParseNumber(command.args[0], &command.number) || command.number != std::floor(command.number) ||
            command.number < 1 || command.number > 1000)
          return fail("'fps' needs a whole number from 1 to 1000");
      } else if (v == "store") {
        // Comments were cut at '#': a recorder writes '#' inside texts as \u0023.
        StoredEntry entry;
        std::string why;
        // This only checks the line; the entry is thrown away and Header parses the same argument
        // again to keep it.
        if (!ParseStoreLine(command.args[0], &entry, &why)) return fail(why);
      }
    } else if (v == "bot") {
      if (command.args[0] != "on" && command.args[0] != "off") return fail("'bot' takes 'on' or 'off'");
    }
    // `v` refers to the verb inside `command`, so it must not be read after this move.
    commands.push_back(std::move(command));
  }
  return commands;
}

// Expects commands from a successful Parse. When a single-valued verb is repeated the last one
// wins, whereas each `store` line adds an entry.
ScriptHeader ScriptRunner::Header(const std::string& text, const std::vector<ScriptCommand>& commands) {
  ScriptHeader header;
  for (const ScriptCommand& c : commands) {
    if (!IsHeaderVerb(c.verb)) break;
    if (c.verb == "session") header.session = true;
    if (c.verb == "seed") header.seed = std::stoull(c.args[0]);
    if (c.verb == "fps") header.fps = static_cast<int>(c.number);
    if (c.verb == "game") header.game = c.args[0];
    if (c.verb == "lang") header.lang = c.args[0];
    if (c.verb == "scene") header.scene = c.args[0];
    if (c.verb == "channel") header.channel = c.args[0];
    if (c.verb == "clock") header.clock = c.args[0];
    if (c.verb == "store") {
      StoredEntry entry;
      std::string why;
      if (ParseStoreLine(c.args[0], &entry, &why)) header.store.push_back(std::move(entry));
    }
  }
  // The last "# final" comment holds the state the recording ended in.
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# final ", 0) != 0) continue;
    try {
      header.finalState = nlohmann::json::parse(line.substr(8));
    } catch (const std::exception&) {
      // A later final comment that cannot be parsed also discards an earlier good one, so a replay
      // is not compared with an outdated state.
      header.finalState.reset();
    }
  }
  return header;
}

// `out` is held by reference and must outlive the runner. lastDump_ stays 0 when the script has no
// dump.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string source, std::ostream& out)
    : commands_(std::move(commands)), source_(std::move(source)), out_(out) {
  for (size_t i = 0; i < commands_.size(); ++i)
    if (commands_[i].verb == "dump") lastDump_ = i + 1;
}

// Does not throw: it marks the run finished, and callers return false so that the loop in Step
// ends.
void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) {
  // What a handler says may repeat the command's path or file, which has no bound of its own.
  const std::string said = CutShort(message, 200);
  LogError("script", source_ + ":" + std::to_string(command.line) + ": " + command.verb + ": " + said);
  finished_ = true;
  exitStatus_ = 3;
}

void ScriptRunner::OnInput() {
  // The list is emptied before any handler runs. If one action fails, those behind it are dropped
  // and do not carry over to another frame.
  const std::vector<const ScriptCommand*> due = std::exchange(deferred_, {});
  for (const ScriptCommand* c : due)
    if (!ActOnPath(*c)) return;
}

// Expects one of click, toggle or tap; any verb other than the first two goes to the tap handler.
// An empty handler is tested first because calling an empty std::function throws.
bool ScriptRunner::ActOnPath(const ScriptCommand& c) {
  const Automation::PathHandler& handler = c.verb == "click"    ? Automation::ClickHandler()
                                           : c.verb == "toggle" ? Automation::ToggleHandler()
                                                                : Automation::TapHandler();
  const std::string error = handler ? handler(c.args[0]) : std::string("not available yet");
  if (!error.empty()) Fail(c, error);
  return error.empty();
}

void ScriptRunner::Step() {
  if (finished_) return;
  const TimeState& t = Engine::Current().time();
  if (waitUntilReal_ >= 0.0) {
    // The small tolerance keeps rounding in the clock from costing an extra frame: with 1.0 due, a
    // clock at 0.9999999999 counts as there.
    if (t.unscaledTime + 1e-9 < waitUntilReal_) return;
    waitUntilReal_ = -1.0;
  }
  if (waitUntilFrame_ >= 0) {
    // After `frames 3` at frame 10 the target is 13, so the steps at 11 and 12 return here and the
    // one at 13 goes on.
    if (t.frameCount < waitUntilFrame_) return;
    waitUntilFrame_ = -1;
  }
  while (!finished_ && next_ < commands_.size()) {
    // The index moves on before the command runs, so a wait is not started again by the next Step,
    // and the final dump can be recognised by next_.
    const ScriptCommand& command = commands_[next_++];
    if (!Execute(command)) return;
  }
  // Not reached in the step where a closing wait begins, so the run ends only once that wait is
  // over.
  if (next_ >= commands_.size()) finished_ = true;
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
  const TimeState& t = Engine::Current().time();
  if (c.verb == "wait") {
    // A zero wait does not give up the frame: the next command runs in the same step.
    if (c.number <= 0) return true;
    // Measured on the unscaled clock from this moment: `wait 2` at 5.5 is due at 7.5.
    waitUntilReal_ = t.unscaledTime + c.number;
    return false;
  }
  if (c.verb == "frames") {
    if (c.number <= 0) return true;
    waitUntilFrame_ = t.frameCount + static_cast<int64_t>(c.number);
    return false;
  }
  if (c.verb == "click" || c.verb == "toggle" || c.verb == "tap") {
    if (!deferActions_) return ActOnPath(c);
    // The pointer stays valid because commands_ does not change after construction. Returning true
    // lets the commands that follow run in this step, ahead of the held action, and a failure
    // shows up only in OnInput.
    deferred_.push_back(&c);
    return true;
  }
  if (c.verb == "stick") {
    Input::SetScriptStick({static_cast<float>(c.number), static_cast<float>(c.number2)});
    return true;
  }
  if (c.verb == "tilt") {
    Input::SetTilt(static_cast<float>(c.number));
    return true;
  }
  if (c.verb == "key") {
    Input::QueueKeyTap(c.args[0]);
    return true;
  }
  if (c.verb == "bot") {
    if (!Automation::Bot()) {
      Fail(c, "not available yet");
      return false;
    }
    const std::string error = Automation::Bot()(c.args[0] == "on");
    if (!error.empty()) Fail(c, error);
    return error.empty();
  }
  if (c.verb == "screenshot") {
    if (!Automation::Screenshot()) {
      Fail(c, "needs a window (a run without --headless)");
      return false;
    }
    const std::string error = Automation::Screenshot()(c.args[0]);
    if (!error.empty()) Fail(c, error);
    return error.empty();
  }
  if (IsHeaderVerb(c.verb)) return true; // applied by the program before the first frame
  // One driver serves all five verbs and gets the arguments as Parse left them: one for press,
  // three for drag, none for release.
  if (c.verb == "press" || c.verb == "drag" || c.verb == "release" || c.verb == "keydown" || c.verb == "keyup") {
    if (!Automation::Driver()) {
      Fail(c, "needs a window (a run without --headless)");
      return false;
    }
    const std::string error = Automation::Driver()(c.verb, c.args);
    if (!error.empty()) Fail(c, error);
    return error.empty();
  }
  if (c.verb == "dump") {
    // Taken once, so the state printed and the state compared are the same.
    const nlohmann::json dump = Automation::Dump();
    out_ << dump.dump() << '\n' << std::flush;
    // next_ already points past this command: a last dump at index 4 has lastDump_ 5 and next_ 5.
    // Earlier dumps are printed without being compared.
    if (expectedFinal_ && next_ == lastDump_) {
      // The diff is a JSON Patch, an array of operations that each carry the path of a field; an
      // empty array means the states are equal.
      const nlohmann::json diff = nlohmann::json::diff(ComparableState(*expectedFinal_), ComparableState(dump));
      if (!diff.empty()) {
        std::string fields;
        // Names at most eight paths: with 11 differences the message lists eight and ends in dots.
        for (size_t i = 0; i < diff.size() && i < 8; ++i) fields += (i ? ", " : "") + diff[i].value("path", std::string());
        if (diff.size() > 8) fields += ", ...";
        Fail(c, "the state differs from the recording's final state at " + fields);
        return false;
      }
    }
    return true;
  }
  if (c.verb == "quit") {
    // Commands after `quit` are not run, and the exit status stays 0.
    finished_ = true;
    return false;
  }
  // Every verb Parse accepts has a branch above, so this catches a verb added to the table without
  // one.
  Fail(c, "unknown command");
  return false;
}

} // namespace fw
