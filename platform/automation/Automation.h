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

void SetClickHandler(PathHandler handler);
void SetToggleHandler(PathHandler handler);
void SetTapHandler(PathHandler handler);
void SetBotHandler(BotHandler handler);
void SetScreenshotHandler(ScreenshotHandler handler);
// Sections run in registration order; a later section may overwrite an earlier field. Setting a section under
// a key that is already registered replaces it in place (a module registering again after a restart).
void SetDumpSection(const std::string& key, DumpSection section);
void Clear();

const PathHandler& ClickHandler();
const PathHandler& ToggleHandler();
const PathHandler& TapHandler();
const BotHandler& Bot();
const ScreenshotHandler& Screenshot();

// The whole dump object: scene, frame, clocks, the stored keys, then every registered section.
nlohmann::json Dump();

} // namespace fw::Automation
