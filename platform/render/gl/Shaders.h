// Internal to platform/render: the GLSL sources. Written for GLSL 330 core within what GLSL 300 es accepts
// (explicit attribute locations, one colour output, no derivatives or integer tricks), so the ES build only
// changes the version line (GlProgram adds it).
#pragma once

namespace fw::gl {

// Lit meshes. The sun and the hemisphere ambient are computed per vertex, in linear light (colours squared, a
// gamma-2 approximation of sRGB), and handed on as two display-ready colours: fully lit and in shadow, with the
// surface colour, emission and fog already applied. The fragment shader only looks up the shadow and blends
// between them (times the texture, when there is one). For faceted low-poly meshes per-vertex and per-pixel
// diffuse are the same, and a software rasteriser spends most of its time per pixel, where every interpolated
// value and every instruction counts. Texturing and shadows are compiled in as variants (TEXTURED, SHADOWED,
// SOFT_SHADOWS) rather than branched on: a software rasteriser runs both sides of a branch, so an unused shadow
// look-up would still cost its full price.
//
// Textured: colour = texture * mix(vShaded, vLit) + vAdd, where vAdd carries emission and fog (they are not
// multiplied by the texture). Untextured, vAdd is folded into vLit and vShaded.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform float uShadowStrength;
uniform float uUnlit;
uniform float uDoubleSided;
uniform vec4 uColour;
uniform float uVertexColours;
uniform vec3 uEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform float uFogOn;
uniform vec3 uFogParams;
uniform vec3 uFogColour;
uniform vec2 uTextureOffset;
out vec4 vLit;
out vec3 vShaded;
#ifdef TEXTURED
out vec3 vAdd;
out vec2 vUv;
#endif
#ifdef SHADOWED
out vec3 vShadow;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  // A double-sided surface is lit on the side the camera sees.
  if (uDoubleSided > 0.5 && dot(n, uCameraPos - world.xyz) < 0.0) n = -n;
  float ndl = max(dot(n, uLightDir), 0.0);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 sun = uLightColour * ndl;
  vec3 lit = mix(sqrt(ambient + sun), vec3(1.0), uUnlit);
  vec3 shaded = mix(sqrt(ambient + sun * (1.0 - uShadowStrength)), vec3(1.0), uUnlit);
  vec4 albedo = uColour * mix(vec4(1.0), aColour, uVertexColours);
  float fog = uFogOn * clamp((distance(world.xyz, uCameraPos) - uFogParams.x) * uFogParams.y, 0.0, uFogParams.z);
  vec3 add = uEmission * (1.0 - fog) + uFogColour * fog;
#ifdef TEXTURED
  vLit = vec4(albedo.rgb * lit * (1.0 - fog), albedo.a);
  vShaded = albedo.rgb * shaded * (1.0 - fog);
  vAdd = add;
  vUv = aUv + uTextureOffset;
#else
  vLit = vec4(albedo.rgb * lit * (1.0 - fog) + add, albedo.a);
  vShaded = albedo.rgb * shaded * (1.0 - fog) + add;
#endif
#ifdef SHADOWED
  // Looking the shadow up a little off the surface keeps lit faces free of self-shadowing stripes.
  vShadow = (uShadowMatrix * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
#endif
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec4 vLit;
in vec3 vShaded;
#ifdef TEXTURED
in vec3 vAdd;
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef SHADOWED
in vec3 vShadow;
uniform vec2 uShadowTexel;
#ifdef SHADOW_MASK
uniform sampler2D uShadowMask;
#else
uniform sampler2DShadow uShadowMap;
#endif
#endif
layout(location = 0) out vec4 fragColour;

void main() {
#ifdef SHADOWED
  // No range checks here: the map's outermost ring of texels is kept at the far depth, so look-ups beyond its
  // edges (clamped onto that ring) read as lit, and depths past the far side clamp to it and pass. A surface
  // facing away from the sun has vShaded == vLit, so whatever the map says there changes nothing.
#ifdef SHADOW_MASK
  // A receiver that casts nothing (the ground) lies below the casters: where the mask says covered, it is in
  // shadow, with no depth comparison. Bilinear filtering gives the soft 2x2-texel edge.
#ifdef SOFT_SHADOWS
  vec2 o = uShadowTexel;
  float lit = texture(uShadowMask, vShadow.xy + vec2(-o.x, -o.y)).r + texture(uShadowMask, vShadow.xy + vec2(o.x, -o.y)).r +
              texture(uShadowMask, vShadow.xy + vec2(-o.x, o.y)).r + texture(uShadowMask, vShadow.xy + vec2(o.x, o.y)).r;
  lit *= 0.25;
#else
  float lit = texture(uShadowMask, vShadow.xy).r;
#endif
#elif defined(SOFT_SHADOWS)
  // Four bilinear comparisons (each already a 2x2 filter): a wider 4x4-texel edge for four look-ups.
  vec2 o = uShadowTexel;
  float lit = texture(uShadowMap, vec3(vShadow.xy + vec2(-o.x, -o.y), vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(o.x, -o.y), vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(-o.x, o.y), vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(o.x, o.y), vShadow.z));
  lit *= 0.25;
#else
  // One comparison with linear filtering: the hardware's 2x2 percentage-closer filter.
  float lit = texture(uShadowMap, vShadow);
#endif
  vec3 light = mix(vShaded, vLit.rgb, lit);
#else
  vec3 light = vLit.rgb;
#endif
#ifdef TEXTURED
  vec4 t = texture(uTexture, vUv);
  fragColour = vec4(t.rgb * light + vAdd, t.a * vLit.a);
#else
  fragColour = vec4(light, vLit.a);
#endif
}
)";

inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightMvp;
void main() { gl_Position = uLightMvp * vec4(aPosition, 1.0); }
)";

// Casters write their depth, and 0 into the caster mask (cleared to 1).
inline constexpr const char* kDepthFragment = R"(
layout(location = 0) out vec4 fragColour;
void main() { fragColour = vec4(0.0); }
)";

// The sky: a grid over the viewport at the far plane, so it only fills what the world left empty. Its colour is
// worked out per vertex (the gradient and the sun's glow change slowly across the screen) and the pixels only
// interpolate it: the cheapest fill a software rasteriser has. The grid has kSkyColumns x kSkyRows cells; the
// draw gives six vertices a cell, and each vertex finds its place from its number.
inline constexpr int kSkyColumns = 24, kSkyRows = 14;
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColour;
uniform vec2 uGrid;
out vec3 vColour;
void main() {
  int cell = gl_VertexID / 6, corner = gl_VertexID - cell * 6;
  int columns = int(uGrid.x);
  vec2 at = vec2(float(cell - (cell / columns) * columns), float(cell / columns));
  at += vec2(corner == 1 || corner == 2 || corner == 4 ? 1.0 : 0.0, corner == 2 || corner == 4 || corner == 5 ? 1.0 : 0.0);
  vec2 p = at / uGrid * 2.0 - 1.0;
  vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, sqrt(max(dir.y, 0.0))) : mix(uHorizon, uGround, min(-dir.y * 6.0, 1.0));
  float s = max(dot(dir, uSunDir), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s32 = s8 * s8 * s8 * s8;
  c += uSunColour * (s8 * 0.18 + s32 * s32 * s32 * s32 * 0.7);
  vColour = c;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec3 vColour;
layout(location = 0) out vec4 fragColour;
void main() { fragColour = vec4(vColour, 1.0); }
)";

// The scaled world's picture stretched over the drawable: one triangle covering the screen, bilinear look-ups.
inline constexpr const char* kPresentVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

inline constexpr const char* kPresentFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColour;
void main() { fragColour = vec4(texture(uTexture, vUv).rgb, 1.0); }
)";

// Camera-facing quads, one instance each: billboards, label glyphs, particles.
inline constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentre;
layout(location = 2) in vec4 aSizeOffset;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aUvRect;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uCameraPos;
uniform vec3 uFogParams;
uniform float uFogOn;
out vec2 vUv;
out vec4 vColour;
out float vFog;
void main() {
  float c = cos(aCentre.w), s = sin(aCentre.w);
  vec2 local = aCorner * aSizeOffset.xy;
  local = vec2(local.x * c - local.y * s, local.x * s + local.y * c) + aSizeOffset.zw;
  vec3 world = aCentre.xyz + uRight * local.x + uUp * local.y;
  vUv = mix(aUvRect.xy, aUvRect.zw, vec2(aCorner.x + 0.5, 0.5 - aCorner.y));
  vColour = aColour;
  vFog = uFogOn * clamp((distance(world, uCameraPos) - uFogParams.x) * uFogParams.y, 0.0, uFogParams.z);
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColour;
in float vFog;
uniform sampler2D uTexture;
uniform float uAdditive;
uniform vec3 uFogColourSrgb;
layout(location = 0) out vec4 fragColour;
void main() {
  vec4 c = vColour * texture(uTexture, vUv);
  if (c.a < 0.004) discard;
  if (uAdditive > 0.5)
    c.rgb *= 1.0 - vFog;
  else
    c.rgb = mix(c.rgb, uFogColourSrgb, vFog);
  fragColour = c;
}
)";

// The interface and full-screen overlays: pixel positions, straight alpha, optional fills.
inline constexpr const char* kInterfaceVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
out vec2 vLocal;
out vec4 vFill;
void main() {
  vUv = aUv;
  vColour = aColour;
  vLocal = aLocal;
  vFill = aFill;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kInterfaceFragment = R"(
in vec2 vUv;
in vec4 vColour;
in vec2 vLocal;
in vec4 vFill;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColour;
void main() {
#ifdef FILLS
  // vFill: x mode (0 none, 1 horizontal, 2 vertical, 3 radial), y amount, z reversed. Only quads with a fill
  // use this variant: a software rasteriser would run the fill's code for every interface pixel otherwise.
  if (vFill.x > 0.5) {
    float t;
    if (vFill.x < 1.5) {
      t = vFill.z > 0.5 ? 1.0 - vLocal.x : vLocal.x;
    } else if (vFill.x < 2.5) {
      t = vFill.z > 0.5 ? vLocal.y : 1.0 - vLocal.y;
    } else {
      vec2 d = vLocal - vec2(0.5);
      t = atan(d.x, -d.y) / 6.2831853;  // 0 at the top, growing clockwise on screen
      if (t < 0.0) t += 1.0;
      if (vFill.z > 0.5) t = 1.0 - t;
    }
    if (t > vFill.y) discard;
  }
#endif
#ifdef SOLID
  // Quads without a texture (the white texel) skip the look-up.
  fragColour = vColour;
#else
  fragColour = vColour * texture(uTexture, vUv);
#endif
}
)";

} // namespace fw::gl
