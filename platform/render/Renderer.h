// The GL renderer: draws a RenderFrame (cameras, lit meshes with one shadowed sun, fog, sky, billboards,
// particles, the interface and full-screen overlays) into the current context's default framebuffer.
//
// Needs a current OpenGL 3.3 core or OpenGL ES 3.0 context (Window::Create makes one) for its whole lifetime;
// destroy it before the context. Meshes and textures are uploaded once and named by ids; an id that was
// destroyed reads as absent. Everything runs on the game-loop thread.
//
// Budget: made for a software rasteriser (Mesa llvmpipe) at 1280x720, where the cost is nearly all per pixel and
// the shadow look-up is the dearest part of it: one 1024 shadow map with a single filtered look-up, made only by
// receivers whose bounds reach into the map's box (so split large ground into tiles), per-vertex lighting, the sky
// drawn only where nothing else is, opaque draws near to far, frustum culling by bounding sphere. The world can be
// drawn below full resolution (SetWorldScale) while the interface keeps every pixel.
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
  int shadowDrawCalls = 0;   // of drawCalls, those of the shadow pass
  int culled = 0;            // draw items skipped by frustum culling, over all cameras
  int shadowLookups = 0;     // draws made with the shadow look-up (receivers reaching into the shadow map's box)
  int lookupTriangles = 0;   // triangles drawn with it: large receivers take it only in cells a caster can shade
  int nearestQuads = 0;      // interface quads drawn texel for pixel, sampled without filtering
  int skyCells = 0;          // cells of the sky's screen grid drawn (those the ground cannot hide)
  int interfaceOccluders = 0; // opaque interface quads that keep the world and the quads beneath from being shaded
  bool interfaceFromCache = false;  // the interface was shown from the copy kept while it holds still
  glm::ivec2 worldSize{0};   // pixels the world was drawn at (the drawable's size unless scaled)
};

// What the renderer has handed the GL driver and the driver keeps for it (a software rasteriser keeps all of
// it in the process's memory): live textures (a mip chain counted as a third more), vertex and index buffers of
// live meshes, and the offscreen targets (shadow map, world and interface copies). Bytes; the drawable's own
// buffers and per-frame streaming buffers are not counted.
struct RendererMemory {
  uint64_t textureBytes = 0;
  uint64_t bufferBytes = 0;
  uint64_t targetBytes = 0;
  uint64_t total() const { return textureBytes + bufferBytes + targetBytes; }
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

  // Draws the frame into a drawable of `drawable` pixels and hands it all to the GPU. Does not present: call
  // Window::Swap after.
  void Render(const RenderFrame& frame, glm::ivec2 drawable);

  // The drawn frame's pixels, RGBA8, rows from the top. Read after Render and before Swap.
  bool ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) const;
  // Writes the drawn frame as a PNG (after Render, before Swap). False with a reason on failure.
  bool Screenshot(const std::string& path, std::string& error) const;

  const RenderStats& Stats() const { return stats_; }
  RendererMemory Memory() const;
  // The world (every camera's passes: meshes, sky, billboards, particles) is drawn at this fraction of the
  // drawable's width and height into an offscreen target, then stretched over the drawable with bilinear
  // filtering; the interface and screen overlays are drawn after that at full resolution, so text stays sharp.
  // ReadPixels and Screenshot always return the full-size final frame. 1 draws straight into the drawable with
  // no stretch pass. Clamped to 0.25..1 (not a number: 1). The stretch is itself a full-screen pass (about as dear
  // as a quarter to a third of a shadowed 1280x720 world on llvmpipe), so it pays only below about 0.6 or on
  // drawables much larger than 1280x720.
  void SetWorldScale(float scale);
  float WorldScale() const;
  static constexpr float kDefaultWorldScale = 1.0f;
  // Shadow map edge in texels (clamped to 64 .. what the context allows). The default keeps a dinosaur's
  // shadow crisp over a scene's usual shadow box while a software rasteriser clears and fills it in about a
  // millisecond, which the frame waits for before anything can look it up.
  void SetShadowMapSize(int size);
  // Receivers that cast nothing (the ground) near a shadow take the look-up triangle by triangle instead of
  // cell by cell: the same picture for fewer pixels that pay for it (on by default; off, whole cells take it).
  void SetFineShadowLookUps(bool on);
  bool FineShadowLookUps() const;
  // The parts of the interface that hold still (drawn alike for a few frames, with the same textures and size),
  // when their layers cover their pixels more than once, are drawn once more into a kept copy and shown from it
  // while they stay the same, one look-up per pixel instead of one per layer; the parts that move are drawn over
  // the copy. The picture may differ from drawing the layers by a step or two of rounding (on by default).
  void SetInterfaceCache(bool on);
  static constexpr int kDefaultShadowMapSize = 768;

private:
  Renderer();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  RenderStats stats_;
};

} // namespace fw
