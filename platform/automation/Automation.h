// The automation registry: what the scripted driver can reach, supplied by the modules that own it.
//
// The driver (ScriptRunner) knows no widget, body or game record. Modules register handlers for the commands
// they serve (the interface its buttons and toggles, physics its taps, the battle its autopilot, the
// renderer its screenshots) and sections of the `dump` line. A command whose handler is not registered
// answers "not available yet".
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace fw::Automation {

// Carries out the command on the target named by `path` (a path's last names, joined by "/"); returns an
// empty text on success, else what went wrong ("no active, interactable button ends with X").
using PathHandler = std::function<std::string(const std::string& path)>;
// Turns the autopilot on or off; returns an error text or empty.
using BotHandler = std::function<std::string(bool on)>;
// Writes the current frame to `file`; returns an error text or empty.
using ScreenshotHandler = std::function<std::string(const std::string& file)>;
// Adds its fields to the dump object.
using DumpSection = std::function<void(nlohmann::json& dump)>;

// Feeds the window a player's raw input for the driver commands `press`, `drag`, `release`, `keydown` and
// `keyup` (windowed runs); returns an error text or empty.
using InputDriver = std::function<std::string(const std::string& verb, const std::vector<std::string>& args)>;

void SetClickHandler(PathHandler handler);
void SetToggleHandler(PathHandler handler);
void SetTapHandler(PathHandler handler);
void SetBotHandler(BotHandler handler);
void SetScreenshotHandler(ScreenshotHandler handler);
void SetInputDriver(InputDriver driver);
// Sections run in registration order; a later section may overwrite an earlier field. Setting a section under
// a key that is already registered replaces it in place (a module registering again after a restart).
void SetDumpSection(const std::string& key, DumpSection section);
void Clear();

const PathHandler& ClickHandler();
const PathHandler& ToggleHandler();
const PathHandler& TapHandler();
const BotHandler& Bot();
const ScreenshotHandler& Screenshot();
const InputDriver& Driver();

// --- recording a played session ---------------------------------------------------------------------------
// While a recorder listens, the modules that turn a player's raw input into game actions note each action as
// the script command that reproduces it ("click Canvas/Menu/Play", "tap World/Pet"), in the frame it happens.
bool Recording();
void SetRecording(bool on);
void NoteInput(std::string command);
// The actions noted since the last call, in order.
std::vector<std::string> TakeNotedInput();

// The whole dump object: scene, frame, clocks, the stored keys, then every registered section.
nlohmann::json Dump();

} // namespace fw::Automation
