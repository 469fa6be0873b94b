// The GL renderer: draws a RenderFrame (cameras, lit meshes with one shadowed sun, fog, sky, billboards,
// particles, the interface and full-screen overlays) into the current context's default framebuffer.
//
// Needs a current OpenGL 3.3 core or OpenGL ES 3.0 context (Window::Create makes one) for its whole lifetime;
// destroy it before the context. Meshes and textures are uploaded once and named by ids; an id that was
// destroyed reads as absent. Everything runs on the game-loop thread.
//
// Budget: made for a software rasteriser (Mesa llvmpipe) at 1280x720: one 2048 shadow map, a single lit pass with
// four shadow taps, the sky drawn only where nothing else is, frustum culling by bounding sphere.
#pragma once

#include "platform/render/MeshData.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderIds.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace fw {

struct TextureDef {
  bool linear = true;    // false: nearest (pixel art, exact look-ups)
  bool repeat = false;   // false: clamp to the edge
  bool mipmaps = false;  // for textures seen small and far
};

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;         // in the main passes (not counting the shadow pass)
  int shadowTriangles = 0;
  int culled = 0;            // draw items skipped by frustum culling, over all cameras
};

class Renderer {
public:
  // Returns nullptr and a one-line reason when the context cannot run the renderer's shaders.
  static std::unique_ptr<Renderer> Create(std::string& error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Uploads a mesh (MeshData's conventions); an empty mesh yields an id that draws nothing.
  MeshId CreateMesh(const MeshData& mesh);
  // Replaces a mesh's geometry; false when the id is absent.
  bool UpdateMesh(MeshId id, const MeshData& mesh);
  void DestroyMesh(MeshId id);

  // Uploads RGBA8 pixels, rows from the top (`rgba` may be null: contents undefined until updated).
  TextureId CreateTexture(int width, int height, const uint8_t* rgba, const TextureDef& def = {});
  // Replaces a sub-rectangle (x, y from the top-left) of a texture, e.g. new glyphs in an atlas.
  bool UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba);
  void DestroyTexture(TextureId id);
  glm::ivec2 TextureSize(TextureId id) const;  // (0, 0) when absent

  // Draws the frame into a drawable of `drawable` pixels. Does not present: call Window::Swap after.
  void Render(const RenderFrame& frame, glm::ivec2 drawable);

  // The drawn frame's pixels, RGBA8, rows from the top. Read after Render and before Swap.
  bool ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) const;
  // Writes the drawn frame as a PNG (after Render, before Swap). False with a reason on failure.
  bool Screenshot(const std::string& path, std::string& error) const;

  const RenderStats& Stats() const { return stats_; }
  // Shadow map edge in texels (default 2048; clamped to what the context allows).
  void SetShadowMapSize(int size);

private:
  Renderer();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  RenderStats stats_;
};

} // namespace fw
