// A hidden 1280x720 window drawing a scene of the game: the same systems as a windowed run (input, interface,
// physics, animation, drawing), for frame-time benchmarks. Frames are timed whole: the engine's frame, drawing,
// and presenting.
#pragma once

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/store/MemoryStore.h"
#include "platform/text/FontAtlas.h"
#include "platform/ui/UiSystem.h"
#include "platform/view/ViewSystem.h"
#include "platform/window/Window.h"

#include <memory>
#include <string>

class SceneFrameRig {
public:
  SceneFrameRig() = default;
  // Ends the scene while the systems its components talk to (physics, animation) are still there.
  ~SceneFrameRig();
  SceneFrameRig(const SceneFrameRig&) = delete;
  SceneFrameRig& operator=(const SceneFrameRig&) = delete;

  // Opens the window and loads `scene`; `error` says why not (no display).
  bool Open(const std::string& scene, std::string* error);
  // Replaces the scene (and draws a few frames, so uploads are not timed). One rig serves every scene of a
  // benchmark: the engine layer has one current engine and one current GL context per process, so a second
  // rig would update its own scene but draw the first one's.
  bool Load(const std::string& scene, std::string* error);
  // One whole frame: the engine, the draw and the swap (the swap waits for the picture, so the GPU's work
  // is inside the measured time).
  void Frame();
  // The loaded scene's engine, to drive it (press a button, find a component).
  fw::Engine& engine() { return *engine_; }

private:
  fw::MemoryStore store_;
  std::unique_ptr<fw::Window> window_;
  std::unique_ptr<fw::Renderer> renderer_;
  std::unique_ptr<fw::FontAtlas> atlas_;
  std::unique_ptr<fw::Engine> engine_;
  std::unique_ptr<fw::InputSystem> input_;
  std::unique_ptr<fw::UiSystem> ui_;
  std::unique_ptr<fw::ViewSystem> view_;
  std::unique_ptr<fw::PhysicsWorld> physics_;
  std::unique_ptr<fw::AnimationSystem> animation_;
};
