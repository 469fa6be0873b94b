// What a windowed run adds to the engine: the window, the renderer, the font, the sound device, and the
// systems that draw and read input. A headless run has none of it (the interface still runs, so scripts can
// press buttons).
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace fw {
class Engine;
class EngineSystem;
class UiSystem;
} // namespace fw

namespace app {

class Presentation {
public:
  // Opens the window and everything drawn in it; nullptr with a one-line reason on failure.
  static std::unique_ptr<Presentation> Create(fw::Engine& engine, fw::UiSystem& ui, glm::ivec2 windowSize,
                                              std::string* error);
  ~Presentation();

  // The window's event pump (add it before every other system) and the drawing (add it last).
  fw::EngineSystem& windowInput();
  fw::EngineSystem& view();

  // Presses on the world (not on the interface) go here, in drawable pixels.
  void OnWorldPress(std::function<void(glm::vec2 pixels, glm::vec2 drawable)> handler);

  // Shows the frame just drawn (after Engine::RunFrame) and applies the screen-sleep setting. `late`: the frame
  // is shown right before the next one is drawn instead, for a frame rate held back by drawing.
  void Present(bool late);
  // Frames shown so far, and the seconds between the last two (the pace the player sees).
  int64_t presents() const;
  double secondsBetweenPresents() const;

private:
  Presentation() = default;
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

} // namespace app
