// The description of one frame, built afresh by the caller every frame and drawn by Renderer::Render.
//
// Pass order: for each enabled camera by ascending `order` (ties keep list order): clear, opaque draws, the sky,
// transparent draws (far to near), billboards and particles (far to near); then the screen overlays marked
// below the interface, the interface quads in list order, and the screen overlays above the interface.
//
// Units: metres, seconds, radians unless a field says degrees. Colours are RGBA 0..1 as a designer picks them
// (sRGB); lighting is computed in linear light. Spans must stay valid until Render returns.
#pragma once

#include "platform/render/RenderIds.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fw {

enum class BlendMode { Alpha, Additive };

struct Material {
  glm::vec4 colour{1.0f};       // alpha < 1 makes the draw transparent (blended, drawn after opaque ones)
  bool vertexColours = false;   // multiply by the mesh's vertex colours
  TextureId texture;            // none: untextured
  // Added to the mesh's texture coordinates (in texture widths and heights): a scrolling surface. Only its
  // fraction counts, so the texture must repeat (TextureDef::repeat) for the picture to wrap round.
  glm::vec2 textureOffset{0.0f};
  bool unlit = false;           // colour as is: no sun, no shadow, still fogged
  bool castShadows = true;
  // Receiving costs a shadow look-up per pixel, the dearest thing a software rasteriser does here: turn it off
  // where a shadow would not be missed. A receiver that casts no shadow itself (the ground) is taken to lie below
  // the casters and uses the cheaper caster mask (covered or not, no depth comparison), so a non-casting surface
  // held above a caster would wrongly darken; only draws whose bounds reach into the shadow map's box look up at
  // all, so split a large ground into tiles.
  bool receiveShadows = true;
  bool doubleSided = false;
  bool fog = true;
  glm::vec3 emission{0.0f};     // added after lighting (glowing eyes, lava)
};

struct DrawItem {
  MeshId mesh;
  glm::mat4 model{1.0f};        // mesh space to world
  Material material;
  uint32_t layer = 0;           // 0..31, tested against CameraView::cullingMask
};

enum class ClearMode {
  Colour,     // clearColour
  Sky,        // a vertical gradient by view direction: skyGround below, skyHorizon, skyTop above, a sun glow
  DepthOnly,  // keep what earlier cameras drew (overlay cameras)
  Nothing,
};

struct CameraView {
  bool enabled = true;
  int order = 0;
  glm::mat4 view{1.0f};          // world to camera (camera looks down -Z)
  float fovY = 60.0f;            // degrees, vertical
  float nearPlane = 0.1f;
  float farPlane = 300.0f;
  bool orthographic = false;     // then orthoHalfHeight metres from the centre to the top edge
  float orthoHalfHeight = 10.0f;
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height in 0..1 of the drawable, origin bottom-left
  ClearMode clear = ClearMode::Sky;
  glm::vec4 clearColour{0.2f, 0.25f, 0.3f, 1.0f};
  glm::vec3 skyTop{0.30f, 0.56f, 0.90f};
  glm::vec3 skyHorizon{0.80f, 0.87f, 0.92f};
  glm::vec3 skyGround{0.55f, 0.60f, 0.58f};
  // Degrees above the horizon (negative: below it) under which the scene's own ground always hides the sky:
  // sky cells wholly below it are not drawn. The sky is drawn last, behind everything, and a software
  // rasteriser pays for every pixel of it that the world hides; -90 draws it everywhere.
  float skyLowestElevation = -90.0f;
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws layer n
  bool drawBillboards = true;          // billboards, labels and particles
};

struct DirectionalLight {
  glm::vec3 direction{-0.4f, -0.8f, -0.35f};  // the way the light travels (from the sun down to the ground)
  glm::vec3 colour{1.0f, 0.93f, 0.80f};       // warm sun
  float intensity = 1.0f;
  bool shadows = true;
  // The shadow map covers a box of this half-size around the centre. No centre: where the first enabled camera's
  // view axis meets the ground plane y = 0 (within 3 radii), else `shadowRadius` ahead of that camera.
  std::optional<glm::vec3> shadowCenter;
  float shadowRadius = 20.0f;
  // Above 1: four filtered look-ups spread this many texels apart (a wider soft edge, about twice the cost of the
  // shadowed pixels on a software rasteriser); 1 or less: one filtered look-up (a 2x2 soft edge).
  float shadowSoftness = 1.0f;
  float shadowStrength = 0.75f;  // 1: shadowed parts get no sunlight at all
};

struct Fog {
  bool enabled = true;
  glm::vec3 colour{0.80f, 0.87f, 0.92f};  // match the sky's horizon for a seamless distance
  float start = 30.0f;                     // metres from the camera: fog begins
  float end = 140.0f;                      // fully fogged
  float maxAmount = 1.0f;
};

// A camera-facing quad: a sprite, a glyph of a world-space label, a health bar.
struct Billboard {
  glm::vec3 position{0.0f};      // anchor in the world
  glm::vec2 offset{0.0f};        // of the quad's centre from the anchor, in the camera plane (metres; +y up)
  glm::vec2 size{1.0f};          // metres
  float rotation = 0.0f;         // in the camera plane, counter-clockwise
  glm::vec4 colour{1.0f};
  TextureId texture;             // none: plain colour
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 (top-left), u1, v1 (bottom-right)
  BlendMode blend = BlendMode::Alpha;
  bool upright = false;          // turn about world up only (trees, standing sprites)
  bool depthTest = true;         // false: always visible (labels over the scene)
  uint32_t layer = 0;
};

// One particle as drawn (ParticleSystem produces these).
struct ParticleQuad {
  glm::vec3 position{0.0f};
  float size = 0.1f;             // metres, edge of the quad
  glm::vec4 colour{1.0f};
  float rotation = 0.0f;
};

struct ParticleBatch {
  std::span<const ParticleQuad> particles;
  TextureId texture;             // none: square
  BlendMode blend = BlendMode::Additive;
  uint32_t layer = 0;
};

enum class FillMode { None, Horizontal, Vertical, Radial };

// A screen-space quad of the interface, in the interface's coordinates (see InterfaceSpace).
struct OverlayQuad {
  glm::vec2 position{0.0f};      // top-left corner; origin at the top-left of the screen, y down
  glm::vec2 size{0.0f};
  float rotation = 0.0f;         // about the quad's centre, clockwise on screen
  glm::vec4 colour{1.0f};
  TextureId texture;
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  FillMode fill = FillMode::None;
  float fillAmount = 1.0f;       // 0..1 of the quad shown
  bool fillReverse = false;      // horizontal: from the right; vertical: from the top; radial: counter-clockwise
  std::optional<glm::vec4> scissor;  // x, y, width, height (interface coordinates): nothing drawn outside
};

// How interface coordinates map to drawable pixels. No reference: they are pixels. With a reference size,
// coordinates are scaled by a factor between width ratio and height ratio (match 0 = width, 1 = height, blended
// logarithmically), the way a reference-resolution canvas scales.
struct InterfaceSpace {
  std::optional<glm::vec2> reference;
  float match = 0.5f;
};

// A full-screen tint: a fade (black with alpha), a flash, the blood overlay (a vignette texture).
struct ScreenOverlay {
  glm::vec4 colour{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0 draws nothing
  TextureId texture;
  bool aboveInterface = true;
};

struct RenderFrame {
  std::vector<CameraView> cameras;
  std::vector<DrawItem> draws;
  DirectionalLight light;
  glm::vec3 ambientSky{0.50f, 0.56f, 0.66f};     // ambient from above (hemisphere light) ...
  glm::vec3 ambientGround{0.36f, 0.32f, 0.27f};  // ... and from below
  Fog fog;
  std::vector<Billboard> billboards;
  std::vector<ParticleBatch> particles;
  InterfaceSpace interfaceSpace;
  std::vector<OverlayQuad> interface;
  std::vector<ScreenOverlay> overlays;
};

} // namespace fw
