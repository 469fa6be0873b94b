// Draws the scene each frame: gathers cameras, mesh renderers, the sun, particles, world labels and screen
// overlays from the active objects, adds the interface's draw list (its texts laid out with the font atlas),
// and hands the whole frame to the renderer. It also serves the automation's `screenshot FILE`.
//
// Meshes, sprites and glyph pages are uploaded on first use; meshes are freed when no component holds them.
#pragma once

#include "platform/core/Engine.h"
#include "platform/render/RenderFrame.h"
#include "platform/view/SizedSpriteCache.h"

#include <glm/vec2.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace fw {

class Renderer;
class FontAtlas;
class UiSystem;
struct MeshData;

class ViewSystem final : public EngineSystem {
public:
  // `renderer` and `atlas` must outlive the system; `ui` may be null (no interface).
  ViewSystem(Renderer& renderer, FontAtlas& atlas, UiSystem* ui);
  ~ViewSystem() override;

  void SetDrawableSize(glm::ivec2 pixels) { drawable_ = pixels; }
  glm::ivec2 drawableSize() const { return drawable_; }

  void OnDraw() override;
  void OnSceneLoaded(const std::string&) override { ForgetUnusedMeshes(); }

  // How a drawn frame reaches the screen: `present` shows the frame drawn last (the window's swap).
  void SetPresent(std::function<void()> present) { present_ = std::move(present); }
  // Called after each frame. At once, or late: the frame is then shown right before the next one is drawn, so a
  // software rasteriser finishes it while this thread runs the next frame's update, instead of the update
  // waiting for the rasteriser. Late adds the update's time to what the player sees, so it pays only while
  // drawing holds the frame rate back.
  void Present(bool late) {
    if (!late) ShowPending();
  }
  // Frames shown so far, and the seconds between the last two: the pace the player sees. Frames presented late
  // keep the rasteriser's pace, which is steadier than the pace at which frames start.
  int64_t presents() const { return presents_; }
  double secondsBetweenPresents() const { return presentGap_; }

  // Writes the last drawn frame to a PNG file; empty on success, else why not.
  std::string Screenshot(const std::string& path);
  // The frame as last built (tests read it).
  const RenderFrame& lastFrame() const { return frame_; }

private:
  TextureId SpriteTexture(const std::string& name);
  // The sprite as a mesh's repeating texture (kept apart from the interface's clamped one).
  TextureId MeshTexture(const std::string& name);
  // The sprite as an interface quad of `rect` pixels showing `uv` of it should sample it: resized to the whole
  // picture's size on screen once that size holds still, else the sprite's own texture.
  TextureId InterfaceSpriteTexture(const std::string& name, glm::vec2 rectSize, glm::vec4 uv);
  MeshId Mesh(const std::shared_ptr<const MeshData>& mesh);
  void ForgetUnusedMeshes();
  void AddInterface();
  void AddText(const std::string& text, float size, glm::vec4 colour, int anchor, glm::vec2 min, glm::vec2 max,
               bool wrap, int effect, glm::vec4 effectColour, float effectSize, float minimumSize = 0.0f);
  void UploadGlyphPages();
  void ShowPending();

  struct CachedMesh {
    std::weak_ptr<const MeshData> source;
    MeshId id;
  };
  Renderer& renderer_;
  FontAtlas& atlas_;
  UiSystem* ui_;
  glm::ivec2 drawable_{1280, 720};
  RenderFrame frame_;
  std::map<const MeshData*, CachedMesh> meshes_;
  std::map<std::string, TextureId, std::less<>> sprites_;
  std::map<std::string, TextureId, std::less<>> meshTextures_;
  SizedSpriteCache sizedSprites_;
  std::vector<TextureId> glyphPages_;
  // Rows [0, n) of each glyph page that the texture holds: a page is filled from the top, so the texture's
  // rows are given their texels (zeros below the glyphs) as the glyphs reach them, not all at once.
  std::vector<int> glyphPageRows_;
  // Pixel sizes at which shrinking labels fit, by what decides it: finding one takes a few layouts.
  std::map<std::tuple<std::string, int, int, int, bool, int>, int> fittedSizes_;
  bool drewFrame_ = false;
  std::function<void()> present_;
  bool pending_ = false;  // drawn, not yet shown
  int64_t presents_ = 0;
  double presentGap_ = 0.0;
  std::chrono::steady_clock::time_point lastPresent_{};
};

} // namespace fw
