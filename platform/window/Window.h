// The game's window with its GL context (SDL2 underneath; no SDL type appears here).
//
// Create() opens a resizable, high-DPI aware window with an OpenGL 3.3 core context, or an OpenGL ES 3.0 context
// where 3.3 core is refused, makes the context current on the calling thread and turns vsync off (the frame rate
// is paced by FrameLimiter). Only one Window exists at a time; it owns SDL's video, events and game-controller
// subsystems for its lifetime. Everything runs on the game-loop thread.
//
// Without a display (no X server, no Wayland) Create() returns nullptr and an error text; it never aborts.
#pragma once

#include "platform/window/WindowEvent.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace fw {

struct WindowDef {
  std::string title = "Fenwold";
  int width = 1280;   // window size in screen points (drawable pixels may be more on high-DPI screens)
  int height = 720;
  bool hidden = false;  // for tests: draw and read back without showing anything
  bool resizable = true;
  bool fullscreen = false;  // desktop fullscreen
};

class Window {
public:
  // Returns nullptr and sets `error` to a one-line reason when no window or context can be had.
  static std::unique_ptr<Window> Create(const WindowDef& def, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Appends the events queued since the last call to `out` (which is not cleared). F11 and Alt+Enter toggle
  // fullscreen here and are still reported as key events. Game controllers are opened and closed as they are
  // plugged in and out (GamepadAdded / GamepadRemoved).
  void PollEvents(std::vector<WindowEvent>& out);

  // Synthetic input, queued in the window's own event queue exactly as the system would deliver a player's
  // (automation drivers and recording tests). Positions are drawable pixels; key names are the window's
  // names ("A", "Space", "Left Shift", "Return"). Returns false when the key name is unknown.
  void PushMouseButton(glm::vec2 drawablePixels, bool down);
  void PushMouseMotion(glm::vec2 drawablePixels);
  bool PushKey(const std::string& keyName, bool down);

  // Presents the back buffer.
  void Swap();

  // Size in pixels of what the renderer draws into.
  glm::ivec2 DrawableSize() const;
  // Size in screen points (mouse coordinates from SDL before scaling to pixels).
  glm::ivec2 WindowSize() const;

  void SetFullscreen(bool on);
  bool IsFullscreen() const;
  void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

  void SetTitle(const std::string& title);
  // Whether the system may blank the screen or start its screen saver while the game runs.
  void SetScreenSaverEnabled(bool enabled);

  // True when the context is OpenGL ES 3.0 (the fallback) rather than OpenGL 3.3 core.
  bool IsGles() const { return gles_; }
  // "OpenGL 4.5 (Core Profile) Mesa ..." style description of the context, for logs.
  std::string ContextDescription() const;

private:
  Window() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool gles_ = false;
};

} // namespace fw
