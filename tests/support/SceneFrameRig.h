// A hidden 1280x720 window drawing a scene of the game: the same systems as a windowed run (input, interface,
// physics, navigation, animation, drawing), for frame-time benchmarks (frames are timed whole: the engine's
// frame, drawing, and presenting) and for tests of what a scene shows.
#pragma once

#include "content/Scenes.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/store/MemoryStore.h"
#include "platform/text/FontAtlas.h"
#include "platform/text/FontFinder.h"
#include "platform/ui/UiSystem.h"
#include "platform/view/ViewSystem.h"
#include "platform/window/Window.h"

#include <memory>
#include <string>

class SceneFrameRig {
public:
  SceneFrameRig() = default;
  // Ends the scene while the systems its components talk to (physics, animation) are still there.
  ~SceneFrameRig() {
    if (engine_) engine_->Shutdown();
  }
  SceneFrameRig(const SceneFrameRig&) = delete;
  SceneFrameRig& operator=(const SceneFrameRig&) = delete;

  // Opens the window and loads `scene`; `error` says why not (no display).
  bool Open(const std::string& scene, std::string* error) {
    fw::InstallStore(&store_);
    window_ = fw::Window::Create(fw::WindowDef{.hidden = true}, *error);
    if (!window_) return false;
    renderer_ = fw::Renderer::Create(*error);
    if (!renderer_) return false;
    fw::FontSearchResult font = fw::FindFont();
    if (!font.found()) {
      *error = font.error;
      return false;
    }
    atlas_ = fw::FontAtlas::Create(font.font, *error);
    if (!atlas_) return false;
    engine_ = std::make_unique<fw::Engine>();
    input_ = std::make_unique<fw::InputSystem>();
    ui_ = std::make_unique<fw::UiSystem>();
    view_ = std::make_unique<fw::ViewSystem>(*renderer_, *atlas_, ui_.get());
    fw::Window* window = window_.get();
    view_->SetPresent([window] { window->Swap(); });
    const glm::ivec2 size = window_->DrawableSize();
    ui_->SetScreenSize(glm::vec2(size));
    view_->SetDrawableSize(size);
    physics_ = std::make_unique<fw::PhysicsWorld>(*engine_); // takes its part in the physics steps by itself
    navigation_ = std::make_unique<fw::NavigationSystem>(*engine_); // the battle's mesh and crowd, as in a run
    animation_ = std::make_unique<fw::AnimationSystem>(*engine_);
    // In the order of a windowed run: input, interface, animation, drawing last.
    engine_->AddSystem(input_.get());
    engine_->AddSystem(ui_.get());
    engine_->AddSystem(animation_.get());
    engine_->AddSystem(view_.get());
    content::RegisterScenes();
    return Load(scene, error);
  }

  // Replaces the scene (and draws a few frames, so uploads are not timed). One rig serves every scene of a
  // benchmark: the engine layer has one current engine and one current GL context per process, so a second
  // rig would update its own scene but draw the first one's.
  bool Load(const std::string& scene, std::string* error) {
    if (!engine_->LoadSceneNow(scene)) {
      *error = "no scene " + scene;
      return false;
    }
    for (int i = 0; i < 10; ++i) Frame(); // uploads and first layouts out of the way
    return true;
  }

  // One whole frame: the engine and the draw, presented late as the game does when drawing holds it back (the
  // rig has no frame cap). The swap before each draw waits for the frame before; a read of the picture waits
  // for the frame just drawn.
  void Frame() {
    engine_->RunFrame(1.0f / 80.0f);
    view_->Present(/*late=*/true);
  }

  // The last frame's time as the player sees it: between the last two presents. Frames presented late keep
  // the rasteriser's pace, not the pace at which Frame() returns.
  double ShownFrameMs() const { return 1e3 * view_->secondsBetweenPresents(); }

  // The loaded scene's engine, to drive it (press a button, find a component).
  fw::Engine& engine() { return *engine_; }
  // The drawing side, to draw the last frame again with changes and read the picture back.
  fw::Renderer& renderer() { return *renderer_; }
  fw::ViewSystem& view() { return *view_; }
  const fw::RenderFrame& lastFrame() const { return view_->lastFrame(); }
  glm::ivec2 drawableSize() const { return window_->DrawableSize(); }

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
  std::unique_ptr<fw::NavigationSystem> navigation_;
  std::unique_ptr<fw::AnimationSystem> animation_;
};
