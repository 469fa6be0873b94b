/*
 * Builds the window, renderer, font atlas and engine systems in the order they depend on each
 * other, then loads a scene and steps it frame by frame. Open returns false at the first stage
 * that fails, leaving the later members null. Load and Frame use the engine unchecked, so they
 * need an Open that got past the font atlas.
 */
#include "SceneFrameRig.h"

#include "content/Scenes.h"
#include "platform/text/FontFinder.h"

bool SceneFrameRig::Open(const std::string& scene, std::string* error) {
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
  const glm::ivec2 size = window_->DrawableSize();
  ui_->SetScreenSize(glm::vec2(size));
  view_->SetDrawableSize(size);
  physics_ = std::make_unique<fw::PhysicsWorld>(*engine_); // takes its part in the physics steps by itself
  animation_ = std::make_unique<fw::AnimationSystem>(*engine_);
  // In the order of a windowed run: input, interface, animation, drawing last.
  engine_->AddSystem(input_.get());
  engine_->AddSystem(ui_.get());
  engine_->AddSystem(animation_.get());
  engine_->AddSystem(view_.get());
  content::RegisterScenes();
  return Load(scene, error);
}

bool SceneFrameRig::Load(const std::string& scene, std::string* error) {
  if (!engine_->LoadSceneNow(scene)) {
    *error = "no scene " + scene;
    return false;
  }
  for (int i = 0; i < 10; ++i) Frame(); // uploads and first layouts out of the way
  return true;
}

SceneFrameRig::~SceneFrameRig() {
  // The engine is null if Open failed early. Members are destroyed in reverse order, so animation_
  // and physics_ would otherwise go before engine_.
  if (engine_) engine_->Shutdown();
}

void SceneFrameRig::Frame() {
  engine_->RunFrame(1.0f / 80.0f);
  window_->Swap();
  renderer_->Finish();
}
