// bestiary_shot OUT.png [--seconds S] [--eye x,y,z --at x,y,z] [--size WxH]
// Builds the "Bestiary" scene, plays it for S seconds of game time (2 by default) and writes the frame as PNG.
// --eye/--at move the camera for a close look at one group of models.
#include "content/scenes/BestiaryScene.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontAtlas.h"
#include "platform/text/FontFinder.h"
#include "platform/view/Camera.h"
#include "platform/view/ViewSystem.h"
#include "platform/window/Window.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Needs all three numbers: "1,2" fills only two, so the result is empty, and main then leaves the
// scene's own camera in place.
std::optional<glm::vec3> ParseVec(const char* text) {
  glm::vec3 v;
  if (std::sscanf(text, "%f,%f,%f", &v.x, &v.y, &v.z) != 3) return std::nullopt;
  return v;
}

// Returns the exit status 2 so that main can report an error and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "bestiary_shot: %s\n", message.c_str());
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Fail("usage: bestiary_shot OUT.png [--seconds S] [--eye x,y,z --at x,y,z] [--size WxH]");
  const std::string out = argv[1];
  float seconds = 2.0f;
  std::optional<glm::vec3> eye, at;
  int width = 1280, height = 720;
  // Options are read as flag and value pairs after the output path, and the bound guarantees that
  // argv[i + 1] exists.
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--seconds") seconds = std::strtof(argv[i + 1], nullptr);
    else if (flag == "--eye") eye = ParseVec(argv[i + 1]);
    else if (flag == "--at") at = ParseVec(argv[i + 1]);
    else if (flag == "--size") {
      if (std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return Fail("--size wants WxH");
    } else return Fail("unknown option " + flag);
  }

  std::string error;
  fw::FontSearchResult font = fw::FindFont();
  if (!font.found()) return Fail(font.error);
  auto atlas = fw::FontAtlas::Create(font.font, error);
  if (!atlas) return Fail(error);
  fw::WindowDef def;
  def.hidden = true;
  def.width = width;
  def.height = height;
  auto window = fw::Window::Create(def, error);
  if (!window) return Fail(error);
  auto renderer = fw::Renderer::Create(error);
  if (!renderer) return Fail(error);

  // Kept outside the block so that a failed screenshot still passes through the teardown before
  // its status is returned.
  int status = 0;
  {
    fw::Engine engine;
    fw::PhysicsWorld physics(engine);
    fw::AnimationSystem animation(engine);
    engine.AddSystem(&animation);
    fw::ViewSystem view(*renderer, *atlas, nullptr);
    // The drawable size in pixels can differ from the requested window size on high-density
    // displays.
    view.SetDrawableSize(window->DrawableSize());
    engine.AddSystem(&view);
    fw::Engine::RegisterScene(content::kBestiaryScene, content::BuildBestiaryScene);
    engine.LoadSceneNow(content::kBestiaryScene);
    if (eye && at)
      if (fw::GameObject* camera = engine.Find("Main Camera")) {
        // The position must be set first, because the direction to the target depends on where the
        // camera stands.
        camera->transform().SetLocalPosition(*eye);
        camera->transform().LookAt(*at);
      }
    const float step = 1.0f / 30.0f;
    // A fixed step keeps game time independent of how fast the machine renders: 2 seconds take
    // about 60 frames, and 0 seconds run none before the screenshot.
    for (float t = 0.0f; t < seconds; t += step) engine.RunFrame(step);
    const std::string shot = view.Screenshot(out);
    // An empty string means success; otherwise it holds the error message.
    if (!shot.empty()) status = Fail(shot);
    // The view is declared after the engine and so is destroyed before it, which is why the engine
    // lets go of it here.
    engine.RemoveSystem(&view);
    engine.Shutdown();
  }
  return status;
}
