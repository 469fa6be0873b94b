// The scripted driver: plays a script of one command a line against the running game.
//
//   wait S | frames N | click PATH | toggle PATH | stick X Y | key NAME | tap PATH | tilt X
//   bot on|off | dump | screenshot FILE | quit          ("#" starts a comment)
//
// The whole script is checked when it is loaded; a malformed line is reported with its number before the
// game starts. A command that cannot be carried out while running stops the run the same way: a message on
// standard error naming the line, exit status 3. When the last command has run, the run ends with status 0.
// `wait S` lets frames run until S seconds of real time have passed (at most a day, 86400); `frames N` lets N
// frames run (at most a day of frames at 80 a second, 6912000). `key NAME` takes a name Input::IsKeyName
// knows; `tilt X` lies within -4..4 (g, what a phone's accelerometer reports). Messages quote a long piece of
// a line cut short.
//
// Driver commands (windowed runs) feed the window a player's raw input instead of acting on the game directly:
//   press PATH | drag PATH DX DY | release | keydown NAME | keyup NAME
//
// A recorded session (SessionRecorder) opens with a header that the program applies before the first frame:
//   session                          this script replays a recorded session on a fresh temporary store
//   seed N | fps N | game NAME | scene NAME | channel NAME | lang zh|en | clock YYYY/MM/DD hh:mm:ss
//   store KEY int|float|text VALUE   one starting entry (a text as a JSON string; '#' written as \u0023)
// and may end with the comment "# final {...}", the state the recording ended in, which the closing `dump`
// must match (the clocks, memory and graphics fields aside).
#pragma once

#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace fw {

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  double number = 0.0; // wait seconds, frame count, tilt
  double number2 = 0.0; // stick Y
};

// What a recorded session's header asks of the start.
struct ScriptHeader {
  bool session = false;
  std::optional<uint64_t> seed;
  int fps = 0;
  std::string game, scene, channel, lang, clock;
  std::vector<StoredEntry> store;
  std::optional<nlohmann::json> finalState; // from the "# final" comment
};

class ScriptRunner final : public EngineSystem {
public:
  // Parses `text` (named `source` in messages). On a malformed line, returns nullopt and sets `error`.
  static std::optional<std::vector<ScriptCommand>> Parse(const std::string& text, const std::string& source,
                                                         std::string* error);

  // The header of `text` (already parsed without error into `commands`).
  static ScriptHeader Header(const std::string& text, const std::vector<ScriptCommand>& commands);

  ScriptRunner(std::vector<ScriptCommand> commands, std::string source, std::ostream& out);

  // The last `dump` of the script must print this state (ComparableState of both); a difference stops the run
  // naming the line and the fields that differ.
  void ExpectFinalState(nlohmann::json state) { expectedFinal_ = std::move(state); }

  // Runs the commands due now, between two frames: once before the first frame, then after each frame.
  // What a command queues (a key, a click) reaches the game in the next frame.
  void Step();
  void OnFrameEnd() override { Step(); }
  // Runs the clicks, flips and taps held back for this frame (see DeferPlayerActions).
  void OnInput() override;

  // A recorded session's clicks, flips and taps happened while the window's input was handled, inside a frame
  // whose clock had already moved on; run between frames, a timer they start would end a frame early. When
  // deferred, they run in the next frame's input phase instead, right after the interface's own input.
  void DeferPlayerActions(bool defer) { deferActions_ = defer; }

  bool finished() const { return finished_; }
  int exitStatus() const { return exitStatus_; }

private:
  // Runs one command; false when the runner must wait (wait, frames) or has stopped.
  bool Execute(const ScriptCommand& command);
  // Runs a click, flip or tap through its handler; false (the run stopped) when it failed.
  bool ActOnPath(const ScriptCommand& command);
  void Fail(const ScriptCommand& command, const std::string& message);

  std::vector<ScriptCommand> commands_;
  std::string source_;
  std::ostream& out_;
  size_t next_ = 0;
  double waitUntilReal_ = -1.0;
  int64_t waitUntilFrame_ = -1;
  std::optional<nlohmann::json> expectedFinal_;
  bool deferActions_ = false;
  std::vector<const ScriptCommand*> deferred_;
  size_t lastDump_ = 0; // index + 1 of the script's last `dump`
  bool finished_ = false;
  int exitStatus_ = 0;
};

} // namespace fw
