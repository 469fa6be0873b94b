/*
 * Builds, feeds and takes down what a windowed run needs. Create opens the window, font and sound
 * device side by side, then makes the renderer, the view and the input in that order, since each
 * is built from the ones before it. It also gives Automation callbacks that hold raw pointers into
 * Parts, so ~Presentation and ~Parts clear those callbacks before the objects go. The systems are
 * only handed out by reference here; Create does not add them to the engine.
 */
#include "app/Presentation.h"

#include "platform/audio/Audio.h"
#include "platform/automation/Automation.h"
#include "platform/core/Engine.h"
#include "platform/os/ApplicationFlags.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontAtlas.h"
#include "platform/text/FontFinder.h"
#include "platform/ui/UiSystem.h"
#include "platform/view/ViewSystem.h"
#include "platform/view/WindowInput.h"
#include "platform/window/Window.h"

#include <future>

namespace app {

// Members not reset by hand are destroyed in reverse order of declaration, so the window, declared
// first of the owned objects, outlives all the others. Keep it first.
struct Presentation::Parts {
  fw::Engine* engine = nullptr;
  std::unique_ptr<fw::Window> window;
  std::unique_ptr<fw::Renderer> renderer;
  std::unique_ptr<fw::FontAtlas> atlas;
  std::unique_ptr<fw::Audio> audio;
  std::unique_ptr<fw::ViewSystem> view;
  std::unique_ptr<fw::WindowInput> input;
  // The last state given to the window. It starts false, so the first Present calls the window
  // only if the setting is already on.
  bool screenSaverOff = false;

  // Also runs when Create gives up half way, so any of the pointers may still be null.
  ~Parts() {
    if (engine) {
      if (input) engine->RemoveSystem(input.get());
      if (view) engine->RemoveSystem(view.get());
    }
    fw::Automation::SetScreenshotHandler(nullptr);
    // An empty section takes the place of the one that captured the raw renderer pointer.
    fw::Automation::SetDumpSection("graphics", [](nlohmann::json&) {});
    fw::InstallAudio(nullptr);
    // The renderer's resources go before the context that holds them.
    view.reset();
    renderer.reset();
  }
};

std::unique_ptr<Presentation> Presentation::Create(fw::Engine& engine, fw::UiSystem& ui, glm::ivec2 windowSize,
                                                   std::string* error) {
  auto p = std::unique_ptr<Presentation>(new Presentation());
  p->parts_ = std::make_unique<Parts>();
  Parts& parts = *p->parts_;
  parts.engine = &engine;

  // Opening the window mostly waits on the display and the GL driver's loading, so the font is found and
  // opened meanwhile on a worker, and the sound device on another (a sound server can take tens of
  // milliseconds to answer); none of them touches the others.
  auto audioMade = std::async(std::launch::async, [] { return std::make_unique<fw::Audio>(); });
  // Declared before the future that writes to it: locals die in reverse order, and a std::async
  // future waits for its worker, so the string outlives the writing.
  std::string atlasError;
  auto atlasMade = std::async(std::launch::async, [&atlasError]() -> std::unique_ptr<fw::FontAtlas> {
    fw::FontSearchResult font = fw::FindFont();
    if (!font.found()) {
      atlasError = font.error;
      return nullptr;
    }
    return fw::FontAtlas::Create(font.font, atlasError);
  });
  parts.window = fw::Window::Create(fw::WindowDef{.width = windowSize.x, .height = windowSize.y}, *error);
  // Both workers are waited for before any failure is tested; only after this get may atlasError
  // be read.
  parts.atlas = atlasMade.get();
  parts.audio = audioMade.get();
  fw::InstallAudio(parts.audio.get());
  // Tested before the window, so if both failed the caller is told of the font, whose text
  // replaces the window's.
  if (!parts.atlas) {
    *error = atlasError;
    return nullptr;
  }
  if (!parts.window) {
    *error += " (run with --headless to play without a window)";
    return nullptr;
  }
  parts.renderer = fw::Renderer::Create(*error);
  if (!parts.renderer) return nullptr;

  parts.view = std::make_unique<fw::ViewSystem>(*parts.renderer, *parts.atlas, &ui);
  const glm::ivec2 drawable = parts.window->DrawableSize();
  parts.view->SetDrawableSize(drawable);
  // The view and the interface get the same size, in drawable pixels, which can differ from the
  // windowSize asked for.
  ui.SetScreenSize(glm::vec2(drawable));
  parts.input = std::make_unique<fw::WindowInput>(*parts.window, &ui, parts.view.get());
  fw::Window* window = parts.window.get();
  parts.view->SetPresent([window] { window->Swap(); });
  fw::ViewSystem* view = parts.view.get();
  fw::Automation::SetScreenshotHandler([view](const std::string& file) { return view->Screenshot(file); });
  fw::WindowInput* input = parts.input.get();
  fw::Automation::SetInputDriver(
      [input](const std::string& verb, const std::vector<std::string>& args) { return input->Drive(verb, args); });
  // What the driver keeps for the renderer: on a software rasteriser, part of the resident set.
  fw::Renderer* renderer = parts.renderer.get();
  fw::Automation::SetDumpSection("graphics", [renderer](nlohmann::json& dump) {
    const fw::RendererMemory m = renderer->Memory();
    dump["graphics"] = {{"textureBytes", m.textureBytes}, {"bufferBytes", m.bufferBytes}, {"targetBytes", m.targetBytes}};
  });
  return p;
}

// The driver holds a raw pointer to the input, and parts_ is destroyed only after this body has
// run.
Presentation::~Presentation() { fw::Automation::SetInputDriver({}); }

void Presentation::OnWorldPress(std::function<void(glm::vec2, glm::vec2)> handler) {
  fw::Window* window = parts_->window.get();
  // The drawable size is read at each press, so a handler set before a resize still gets the
  // current size. Setting another handler replaces this one.
  parts_->input->onWorldPress = [window, handler](glm::vec2 at) { handler(at, glm::vec2(window->DrawableSize())); };
}

fw::EngineSystem& Presentation::windowInput() { return *parts_->input; }
fw::EngineSystem& Presentation::view() { return *parts_->view; }

int64_t Presentation::presents() const { return parts_->view->presents(); }
double Presentation::secondsBetweenPresents() const { return parts_->view->secondsBetweenPresents(); }

void Presentation::Present(bool late) {
  Parts& parts = *parts_;
  // The window is called only when the setting changes: turning it on makes the two differ once,
  // and SetScreenSaverEnabled(false) follows.
  if (parts.screenSaverOff != fw::ScreenNeverSleep()) {
    parts.screenSaverOff = fw::ScreenNeverSleep();
    parts.window->SetScreenSaverEnabled(!parts.screenSaverOff);
  }
  parts.audio->Update(parts.engine->time().unscaledDeltaTime);
  parts.view->Present(late);
}

} // namespace app
