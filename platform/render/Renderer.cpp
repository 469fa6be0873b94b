// Sections:
//   [Resources]  mesh and texture slots with generations
//   [Create]     programs, shared buffers, the shadow map
//   [Frame]      per-camera passes: shadow, opaque, sky, transparent, sprites
//   [Interface]  the interface quads and full-screen overlays
//   [Readback]   pixels and screenshots
#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/render/CameraMath.h"
#include "platform/render/InterfaceCover.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/PngWriter.h"
#include "platform/render/gl/Shaders.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <limits>

namespace fw {

namespace {

constexpr uint32_t kSlotBits = 20;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1u;

uint32_t MakeId(uint32_t slot, uint32_t generation) { return (generation << kSlotBits) | (slot + 1u); }

struct Vertex {
  float position[3];
  float normal[3];
  uint8_t colour[4];
  float uv[2];
};

struct SpriteInstance {
  float centre[4];      // xyz, rotation
  float sizeOffset[4];  // size xy, offset xy
  float colour[4];
  float uvRect[4];
};

struct InterfaceVertex {
  float position[2];
  float uv[2];
  float colour[4];
  float local[2];
  float fill[4];
};

glm::vec3 Linear(glm::vec3 c) { return c * c; }

uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The lit shaders' attributes, read from the bound array buffer of Vertex.
void PointAtVertices() {
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, colour)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
}

// The six planes of a view-projection's frustum (inward normals), for sphere tests.
struct Frustum {
  std::array<glm::vec4, 6> planes;
  explicit Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  }
  bool Sees(glm::vec3 centre, float radius) const {
    for (const glm::vec4& p : planes)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
  }
  // Whether a sphere of `radius` moved from `from` to `to` may pass through (conservative).
  bool SeesSweep(glm::vec3 from, glm::vec3 to, float radius) const {
    for (const glm::vec4& p : planes)
      if (glm::dot(glm::vec3(p), from) + p.w < -radius && glm::dot(glm::vec3(p), to) + p.w < -radius) return false;
    return true;
  }
};

// A view less what the opaque interface hides: the frusta of the parts left visible (none: nothing is), and
// those of the whole views they cut from, which turn away what lies out of view in one test instead of one per
// part (most of a large mesh's cells lie out of view).
struct VisibleView {
  std::vector<Frustum> wholes;  // empty: the parts are the whole views
  std::vector<Frustum> parts;
  bool Sees(glm::vec3 centre, float radius) const {
    auto sees = [&](const Frustum& f) { return f.Sees(centre, radius); };
    return (wholes.empty() || std::any_of(wholes.begin(), wholes.end(), sees)) &&
           std::any_of(parts.begin(), parts.end(), sees);
  }
  bool SeesSweep(glm::vec3 from, glm::vec3 to, float radius) const {
    auto sees = [&](const Frustum& f) { return f.SeesSweep(from, to, radius); };
    return (wholes.empty() || std::any_of(wholes.begin(), wholes.end(), sees)) &&
           std::any_of(parts.begin(), parts.end(), sees);
  }
};

} // namespace

// [Resources] -------------------------------------------------------------------------------------------------

struct Renderer::Impl {
  // A large mesh's triangles, grouped by square cells of its ground plan (object space x and z), so a frame can
  // draw only the cells in view, and take the shadow look-up only where a caster can shade them.
  struct Cell {
    GLsizei first = 0, count = 0;  // indices
    glm::vec3 lo{0.0f}, hi{0.0f};
  };
  static constexpr float kCellSize = 4.0f;
  // A cell's bounding sphere in the world, for a model matrix whose largest axis scale is `scale`.
  struct Sphere {
    glm::vec3 centre;
    float radius;
  };
  static Sphere CellSphere(const glm::mat4& model, const Cell& cell, float scale) {
    return {glm::vec3(model * glm::vec4((cell.lo + cell.hi) * 0.5f, 1.0f)), 0.5f * glm::length(cell.hi - cell.lo) * scale};
  }
  static constexpr size_t kBatchedCasterTriangles = 512;
  static constexpr size_t kOutlinedTriangles = 16384;
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    size_t bufferBytes = 0;  // what the vertex and index buffers were given
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    glm::vec3 lo{0.0f}, hi{0.0f};  // bounds in mesh space
    std::vector<Cell> cells;  // empty for meshes smaller than a few cells
    // With cells: every triangle's three vertices, in the order of the index buffer (cell.first counts into
    // it), for drawing the triangles of a cell near a shadow each as it needs.
    std::vector<Vertex> cellCorners;
    // Meshes up to kOutlinedTriangles keep their triangles' corners (three per triangle, in mesh space): the
    // shadow pass marks where each triangle's shadow can fall, and small ones (`batched`) it also moves into the
    // world itself and draws in one call, where a draw call per body part would cost more than its triangles.
    std::vector<glm::vec3> corners;
    bool batched = false;
    uint32_t generation = 1;
    bool live = false;
  };
  struct Texture {
    GLuint name = 0;
    int width = 0, height = 0;
    uint32_t generation = 1;
    bool live = false;
    bool mipmaps = false;
    std::array<glm::ivec4, kOpaqueBoxes> opaque{};  // texels [x0, y0, x1, y1) that are all opaque (OpaqueTexelBoxes)
  };

  std::vector<Mesh> meshes;
  std::vector<Texture> textures;

  // Lit variants by index: bit 0 textured, bit 1 shadowed, bit 2 soft shadows, bit 3 shadowed through the caster
  // mask instead of the depth comparison (receivers that cast nothing themselves: the ground).
  static constexpr int kLitVariants = 16;
  static constexpr int kTextured = 1, kShadowed = 2, kSoft = 4, kMask = 8;
  gl::GlProgram litVariants[kLitVariants];
  // Variants are built when a frame first draws with them: a software rasteriser's compiler takes about a
  // millisecond each, and the first frame of a scene uses a few of them. One that fails is reported once and
  // what would use it is not drawn.
  bool litBuilt[kLitVariants]{};
  bool litFailed[kLitVariants]{};
  bool gles = false;
  gl::GlProgram depth, sky, sprite, present;
  gl::GlProgram ui[3];  // the interface's variants, by the kInterface… numbers below
  struct LitLocations {
    GLint model, normalMatrix, viewProj, shadowMatrix, shadowNormalOffset, colour, vertexColours,
        texture, unlit, shadowMap, shadowTexel, shadowStrength, lightDir, lightColour, ambientSky,
        ambientGround, emission, cameraPos, fogOn, fogColour, fogParams, doubleSided, shadowMask, textureOffset;
  };
  LitLocations litLoc[kLitVariants]{};
  int litCurrent = -1;  // the variant in use, to skip redundant program switches
  GLint depthMvp = -1;
  // The shadow pass's one draw of small casters, in world space: [0] one-sided, [1] double-sided.
  GLuint casterVao[2] = {0, 0}, casterVbo[2] = {0, 0};
  std::vector<glm::vec3> casterScratch[2];
  struct {
    GLint invViewProj, top, horizon, ground, sunDir, sunColour, grid;
  } skyLoc{};
  struct {
    GLint viewProj, right, up, cameraPos, fogParams, fogOn, texture, additive, fogColourSrgb;
  } spriteLoc{};
  static constexpr int kInterfaceTextured = 0, kInterfaceFills = 1, kInterfaceSolid = 2;
  GLint interfaceScreen[3] = {-1, -1, -1}, interfaceTexture[3] = {-1, -1, -1};

  GLuint white = 0;          // the 1x1 texture behind "no texture"
  GLuint emptyVao = 0;       // the sky's attribute-less draw
  GLuint spriteVao = 0, cornerVbo = 0, instanceVbo = 0;
  // Rewriting a vertex buffer that a draw not yet rasterised still reads makes a software rasteriser finish
  // everything handed to it first, so each of a frame's interface uploads takes the next buffer of a few.
  static constexpr int kInterfaceBuffers = 4;
  GLuint interfaceVao = 0, interfaceVbos[kInterfaceBuffers] = {}, interfaceIbo = 0;
  int nextInterfaceVbo = 0;  // reset each frame: the last frame's uploads were drawn by its swap
  size_t interfaceQuadCapacity = 0;
  // This frame's interface, less what its opaque parts hide; those parts also keep the world from being shaded
  // beneath them (their depth is laid down first).
  std::vector<OverlayQuad> interfaceQuads;  // as the frame has them, overlays included
  InterfaceCover cover;
  float coverScale = 1.0f;
  GLuint occluderVao = 0, occluderVbo = 0;
  // A camera's triangles drawn from copies (see LooseTriangles).
  GLuint looseVao = 0, looseVbo = 0;
  std::vector<Vertex> looseScratch;
  std::vector<glm::vec3> occluderScratch;
  // Interface quads that show their texture texel for pixel sample it through this instead of the texture's
  // bilinear filter: the picture is the same, and a software rasteriser spends about half as long per pixel.
  GLuint nearestSampler = 0;

  // The shadow map: depth for the comparison, and beside it a one-channel mask of where casters cover the map
  // (0 covered, 1 open), which receivers below every caster can filter as an ordinary texture: on a software
  // rasteriser a filtered colour look-up costs well under half of a filtered depth comparison.
  GLuint shadowFbo = 0, shadowTex = 0, shadowMask = 0;
  int shadowSize = kDefaultShadowMapSize;
  int shadowAllocated = 0;

  // The offscreen target the world is drawn into below full resolution, then stretched onto the drawable.
  GLuint worldFbo = 0, worldColour = 0, worldDepth = 0;
  glm::ivec2 worldAllocated{0};
  bool worldBroken = false;  // the context refused the target: draw the world at full resolution instead
  float worldScale = kDefaultWorldScale;
  bool fineLookups = true;

  // The parts of the interface that hold still, as drawn last, kept: an open panel's layers (dimmer, panel, rows,
  // their contents) blend every pixel several times over, and a panel or a battle screen that stays the same from
  // frame to frame is then shown by one copy per pixel instead, with what moves (a marker, a bar being filled, a
  // label following the world) drawn over it. Premultiplied colour, rows from the bottom as GL draws them.
  struct InterfaceCache {
    GLuint fbo = 0, texture = 0;
    glm::ivec2 allocated{0};
    bool broken = false;            // the context refused the target: always draw the interface
    std::vector<OverlayQuad> quads;  // the pieces it stands for, in drawing order
    std::vector<bool> opaque;        // for each, whether it was drawn without blending
    float scale = 0.0f;
    glm::ivec2 drawable{0};
    uint64_t textures = 0;          // textureChanges when it was drawn
    int sameFrames = 0;             // frames in a row that kept `quads`
    bool filled = false;            // the texture holds them
  } uiCache;
  bool interfaceCaching = true;
  std::vector<uint8_t> cacheTiles;  // this frame's, by CacheTiles
  // This frame's pieces of cover.quads by index: those shown from the cache, and those drawn over it.
  std::vector<size_t> cachedPieces, directPieces;
  // The last frame's pieces, by PieceKey, sorted, each with the number of frames in a row that drew it.
  std::vector<std::pair<uint64_t, int>> lastPieceKeys, pieceKeys;
  std::vector<uint8_t> directTiles;
  uint64_t textureChanges = 0;  // counts texture creations, updates and removals: a cached interface may show any

  glm::ivec2 lastDrawable{0};
  bool softShadows = false;
  std::vector<SpriteInstance> instanceScratch;
  std::vector<InterfaceVertex> interfaceScratch;

  ~Impl() {
    for (Mesh& m : meshes)
      if (m.live) FreeMesh(m);
    for (Texture& t : textures)
      if (t.live) glDeleteTextures(1, &t.name);
    glDeleteTextures(1, &white);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteBuffers(1, &cornerVbo);
    glDeleteBuffers(1, &instanceVbo);
    glDeleteVertexArrays(1, &interfaceVao);
    glDeleteBuffers(kInterfaceBuffers, interfaceVbos);
    glDeleteBuffers(1, &interfaceIbo);
    glDeleteVertexArrays(1, &occluderVao);
    glDeleteVertexArrays(1, &looseVao);
    glDeleteBuffers(1, &looseVbo);
    glDeleteBuffers(1, &occluderVbo);
    glDeleteSamplers(1, &nearestSampler);
    glDeleteVertexArrays(2, casterVao);
    glDeleteBuffers(2, casterVbo);
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteTextures(1, &shadowTex);
    glDeleteTextures(1, &shadowMask);
    glDeleteFramebuffers(1, &worldFbo);
    glDeleteTextures(1, &worldColour);
    glDeleteRenderbuffers(1, &worldDepth);
    glDeleteFramebuffers(1, &uiCache.fbo);
    glDeleteTextures(1, &uiCache.texture);
  }

  static void FreeMesh(Mesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    m.vao = m.vbo = m.ibo = 0;
    m.indexCount = 0;
    m.corners = {};
    m.cellCorners = {};
    m.batched = false;
  }

  Mesh* FindMesh(MeshId id) {
    const uint32_t slot = (id.value & kSlotMask) - 1u;
    if (!id || slot >= meshes.size()) return nullptr;
    Mesh& m = meshes[slot];
    return m.live && m.generation == (id.value >> kSlotBits) ? &m : nullptr;
  }
  const Texture* FindTexture(TextureId id) const {
    const uint32_t slot = (id.value & kSlotMask) - 1u;
    if (!id || slot >= textures.size()) return nullptr;
    const Texture& t = textures[slot];
    return t.live && t.generation == (id.value >> kSlotBits) ? &t : nullptr;
  }
  GLuint TextureName(TextureId id) const {
    const Texture* t = FindTexture(id);
    return t ? t->name : white;
  }

  // Reorders `indices` cell by cell (a triangle belongs to the cell under its centroid) and returns the cells;
  // nothing for a mesh spanning fewer than three cells either way, or with few triangles.
  static std::vector<Cell> SplitIntoCells(const std::vector<glm::vec3>& positions, glm::vec3 lo, glm::vec3 hi,
                                          std::vector<uint32_t>& indices, float cellSize) {
    const size_t triangles = indices.size() / 3;
    const int nx = int(std::ceil((hi.x - lo.x) / cellSize)), nz = int(std::ceil((hi.z - lo.z) / cellSize));
    if (triangles < 64 || (nx < 3 && nz < 3) || nx <= 0 || nz <= 0) return {};
    std::vector<std::pair<uint32_t, uint32_t>> order(triangles);  // (cell, triangle)
    for (size_t t = 0; t < triangles; ++t) {
      const glm::vec3 c = (positions[indices[3 * t]] + positions[indices[3 * t + 1]] + positions[indices[3 * t + 2]]) / 3.0f;
      const int x = std::clamp(int((c.x - lo.x) / cellSize), 0, nx - 1);
      const int z = std::clamp(int((c.z - lo.z) / cellSize), 0, nz - 1);
      order[t] = {uint32_t(z * nx + x), uint32_t(t)};
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint32_t> sorted(indices.size());
    std::vector<Cell> cells;
    for (size_t i = 0; i < triangles; ++i) {
      const uint32_t t = order[i].second;
      if (i == 0 || order[i].first != order[i - 1].first) {
        cells.push_back({GLsizei(3 * i), 0, positions[indices[3 * t]], positions[indices[3 * t]]});
      }
      Cell& cell = cells.back();
      for (int k = 0; k < 3; ++k) {
        const uint32_t v = indices[3 * t + k];
        sorted[3 * i + k] = v;
        cell.lo = glm::min(cell.lo, positions[v]);
        cell.hi = glm::max(cell.hi, positions[v]);
      }
      cell.count += 3;
    }
    indices = std::move(sorted);
    return cells;
  }

  void Upload(Mesh& m, const MeshData& data) {
    std::vector<Vertex> vertices(data.positions.size());
    glm::vec3 lo(0.0f), hi(0.0f);
    for (size_t i = 0; i < vertices.size(); ++i) {
      const glm::vec3 p = data.positions[i];
      const glm::vec3 n = i < data.normals.size() ? data.normals[i] : glm::vec3(0, 1, 0);
      const glm::vec4 c = i < data.colours.size() ? data.colours[i] : glm::vec4(1.0f);
      const glm::vec2 uv = i < data.uvs.size() ? data.uvs[i] : glm::vec2(0.0f);
      Vertex& v = vertices[i];
      std::memcpy(v.position, &p, sizeof v.position);
      std::memcpy(v.normal, &n, sizeof v.normal);
      v.colour[0] = ToByte(c.r);
      v.colour[1] = ToByte(c.g);
      v.colour[2] = ToByte(c.b);
      v.colour[3] = ToByte(c.a);
      std::memcpy(v.uv, &uv, sizeof v.uv);
      lo = i == 0 ? p : glm::min(lo, p);
      hi = i == 0 ? p : glm::max(hi, p);
    }
    std::vector<uint32_t> indices;
    if (data.indices.empty()) {
      indices.resize(vertices.size() / 3 * 3);
      for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint32_t(i);
    } else {
      // An index past the vertices would read outside the buffer: such triangles are dropped.
      indices.reserve(data.indices.size());
      for (size_t t = 0; t + 2 < data.indices.size(); t += 3) {
        const uint32_t a = data.indices[t], b = data.indices[t + 1], c = data.indices[t + 2];
        if (a < vertices.size() && b < vertices.size() && c < vertices.size()) indices.insert(indices.end(), {a, b, c});
      }
    }
    m.centre = (lo + hi) * 0.5f;
    m.lo = lo;
    m.hi = hi;
    m.radius = 0.0f;
    for (const glm::vec3& p : data.positions) m.radius = std::max(m.radius, glm::length(p - m.centre));
    m.indexCount = GLsizei(indices.size());
    m.cells = SplitIntoCells(data.positions, lo, hi, indices, data.cellSize > 0.0f ? data.cellSize : kCellSize);
    m.corners.clear();
    m.cellCorners.clear();
    if (!m.cells.empty()) {
      m.cellCorners.reserve(indices.size());
      for (uint32_t i : indices) m.cellCorners.push_back(vertices[i]);
    }
    m.batched = m.cells.empty() && indices.size() / 3 <= kBatchedCasterTriangles;
    if (indices.size() / 3 <= kOutlinedTriangles) {
      m.corners.reserve(indices.size());
      for (uint32_t i : indices) m.corners.push_back(data.positions[i]);
    }

    if (!m.vao) {
      glGenVertexArrays(1, &m.vao);
      glGenBuffers(1, &m.vbo);
      glGenBuffers(1, &m.ibo);
    }
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    m.bufferBytes = vertices.size() * sizeof(Vertex) + indices.size() * sizeof(uint32_t);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    PointAtVertices();
    glBindVertexArray(0);
  }

  void EnsureShadowMap() {
    if (shadowAllocated == shadowSize) return;
    if (!shadowTex) glGenTextures(1, &shadowTex);
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Hardware comparison with linear filtering: every look-up is already a 2x2 percentage-closer filter.
    // (Measured on llvmpipe: cheaper than fetching texels and comparing in the shader.)
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!shadowFbo) glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
    if (!shadowMask) glGenTextures(1, &shadowMask);
    glBindTexture(GL_TEXTURE_2D, shadowMask);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, shadowSize, shadowSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shadowMask, 0);
    const GLenum colour = GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &colour);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shadowAllocated = shadowSize;
  }

  // Gives an offscreen colour target `size` RGBA8 pixels of undefined contents, clamped at its edges.
  static void AllocateTarget(GLuint texture, glm::ivec2 size, GLint filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
  }

  // True when the world target of `size` pixels is bound for drawing.
  bool BindWorldTarget(glm::ivec2 size) {
    if (worldBroken) return false;
    if (worldAllocated != size) {
      if (!worldFbo) {
        glGenFramebuffers(1, &worldFbo);
        glGenTextures(1, &worldColour);
        glGenRenderbuffers(1, &worldDepth);
      }
      AllocateTarget(worldColour, size, GL_LINEAR);
      glBindRenderbuffer(GL_RENDERBUFFER, worldDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
      glBindRenderbuffer(GL_RENDERBUFFER, 0);
      glBindFramebuffer(GL_FRAMEBUFFER, worldFbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, worldColour, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, worldDepth);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        worldBroken = true;
        return false;
      }
      worldAllocated = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, worldFbo);
    return true;
  }

  // Stretches the world target over the whole drawable with bilinear filtering.
  void PresentWorld(glm::ivec2 drawable) {
    glDisable(GL_SCISSOR_TEST);  // the last camera's scissor would clip it otherwise
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.x, drawable.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    present.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, worldColour);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
  }

  // [Frame] ---------------------------------------------------------------------------------------------------

  struct ShadowSetup {
    bool on = false;
    glm::mat4 lightViewProj{1.0f};
    glm::mat4 textureMatrix{1.0f};  // world to shadow-map texture coordinates and depth
    float texel = 0.0f;             // metres per shadow texel
    // The box the map covers: a receiver wholly outside it is drawn without the (costly) shadow look-up.
    Frustum box{glm::mat4(1.0f)};
    // Where casters are, coarsely: the map's square split into kGrid x kGrid, each holding the depth (light
    // clip space, -1 near the light) of the nearest caster over it, +inf where none. Receivers' cells whose
    // light-space bounds meet no caster in front of them skip the look-up: it would read "lit" everywhere.
    static constexpr int kGrid = 64;
    std::vector<float> casters;

    // Light clip-space bounds (x, y, z min and max) of a box in a model's space.
    std::pair<glm::vec3, glm::vec3> Bounds(const glm::mat4& model, glm::vec3 lo, glm::vec3 hi) const {
      const glm::mat4 m = lightViewProj * model;
      glm::vec3 a(std::numeric_limits<float>::max()), b(-std::numeric_limits<float>::max());
      for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const glm::vec3 p(m * glm::vec4(corner, 1.0f));  // orthographic: w stays 1
        a = glm::min(a, p);
        b = glm::max(b, p);
      }
      return {a, b};
    }
    glm::ivec4 GridRect(glm::vec3 a, glm::vec3 b) const {
      auto cell = [](float v) { return std::clamp(int((v * 0.5f + 0.5f) * kGrid), 0, kGrid - 1); };
      return {cell(a.x), cell(a.y), cell(b.x), cell(b.y)};
    }
    void MarkCaster(glm::vec3 a, glm::vec3 b) {
      if (b.x < -1.0f || b.y < -1.0f || a.x > 1.0f || a.y > 1.0f) return;
      const glm::ivec4 r = GridRect(a, b);
      for (int y = r.y; y <= r.w; ++y)
        for (int x = r.x; x <= r.z; ++x) casters[size_t(y * kGrid + x)] = std::min(casters[size_t(y * kGrid + x)], a.z);
    }
    // `byDepth`: only casters nearer the light than the box's far side count (the depth comparison); without
    // it any caster over the box does (the mask, which has no depth).
    bool MayBeShaded(glm::vec3 a, glm::vec3 b, bool byDepth) const {
      if (casters.empty()) return true;
      if (!byDepth) b.z = std::numeric_limits<float>::infinity();
      if (b.x < -1.0f || b.y < -1.0f || a.x > 1.0f || a.y > 1.0f) return false;
      const glm::ivec4 r = GridRect(a, b);
      for (int y = r.y; y <= r.w; ++y)
        for (int x = r.x; x <= r.z; ++x)
          if (casters[size_t(y * kGrid + x)] < b.z) return true;
      return false;
    }
  };

  static glm::vec3 ShadowCentre(const RenderFrame& frame, const std::vector<const CameraView*>& cameras) {
    const DirectionalLight& light = frame.light;
    if (light.shadowCenter) return *light.shadowCenter;
    if (cameras.empty()) return glm::vec3(0.0f);
    // Where the first camera's view axis meets the ground (y = 0) nearby; else a radius ahead of it.
    const glm::mat4 inv = glm::inverse(cameras.front()->view);
    const glm::vec3 eye(inv[3]), forward = -glm::normalize(glm::vec3(inv[2]));
    if (forward.y < -1e-3f) {
      const float t = -eye.y / forward.y;
      if (t > 0.0f && t < 3.0f * light.shadowRadius) return eye + forward * t;
    }
    return eye + forward * light.shadowRadius;
  }

  // Marks where the triangles [first, end) of the mesh's corners can shade: triangle by triangle, a tree's
  // shadow is its crown's and trunk's, not its box's. Each mark reaches two texels further, for the filtered
  // look-up beside a shadow's edge.
  void MarkTriangles(ShadowSetup& setup, const glm::mat4& mvp, const Mesh& m, size_t first, size_t end) const {
    const glm::vec3 pad(4.0f / float(shadowSize), 4.0f / float(shadowSize), 0.0f);
    for (size_t i = first; i + 2 < end; i += 3) {
      const glm::vec3 p0(mvp * glm::vec4(m.corners[i], 1.0f)), p1(mvp * glm::vec4(m.corners[i + 1], 1.0f)),
          p2(mvp * glm::vec4(m.corners[i + 2], 1.0f));
      setup.MarkCaster(glm::min(glm::min(p0, p1), p2) - pad, glm::max(glm::max(p0, p1), p2) + pad);
    }
  }

  ShadowSetup ShadowPass(const RenderFrame& frame, const std::vector<const CameraView*>& cameras, glm::ivec2 drawable,
                         RenderStats& stats) {
    ShadowSetup setup;
    const DirectionalLight& light = frame.light;
    if (!light.shadows || light.shadowRadius <= 0.0f || glm::length(light.direction) < 1e-6f) return setup;
    EnsureShadowMap();
    const glm::vec3 dir = glm::normalize(light.direction);
    const float r = light.shadowRadius;
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Snap the centre to whole texels in the light's plane, so the shadows do not shimmer as the camera moves.
    const glm::mat4 rotation = glm::lookAt(glm::vec3(0.0f), dir, up);
    setup.texel = 2.0f * r / float(shadowSize);
    glm::vec3 c = glm::vec3(rotation * glm::vec4(ShadowCentre(frame, cameras), 1.0f));
    c.x = std::floor(c.x / setup.texel) * setup.texel;
    c.y = std::floor(c.y / setup.texel) * setup.texel;
    const glm::vec3 centre = glm::vec3(glm::inverse(rotation) * glm::vec4(c, 1.0f));
    const glm::mat4 view = glm::lookAt(centre - dir * (2.0f * r), centre, up);
    const glm::mat4 proj = glm::ortho(-r, r, -r, r, 0.0f, 4.0f * r);
    setup.lightViewProj = proj * view;
    const glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    setup.textureMatrix = bias * setup.lightViewProj;
    setup.box = Frustum(setup.lightViewProj);
    setup.on = true;
    setup.casters.assign(size_t(ShadowSetup::kGrid * ShadowSetup::kGrid), std::numeric_limits<float>::infinity());
    // A caster whose shadow cannot fall into any camera's view is left out: from it to the map's far side
    // along the light, it passes by every view. Behind the camera and off to the sides, that is most of them.
    // Only the parts of the views that the opaque interface leaves visible count.
    VisibleView views;
    for (const CameraView* camera : cameras) AddVisibleView(*camera, drawable, views);
    // Nothing receives a shadow below the lowest receiver: a shadow's sweep ends there (or at the map's far side).
    float floor = std::numeric_limits<float>::infinity();
    for (const DrawItem& item : frame.draws) {
      if (!item.material.receiveShadows || item.material.unlit) continue;
      const Mesh* m = FindMesh(item.mesh);
      if (!m || m->indexCount == 0) continue;
      // The lowest point of the mesh's box in the world.
      float low = item.model[3].y;
      for (int k = 0; k < 3; ++k) low += std::min(item.model[k].y * m->lo[k], item.model[k].y * m->hi[k]);
      floor = std::min(floor, low);
    }
    auto shadowSeen = [&](glm::vec3 at, float radius) {
      float reach = std::max(0.0f, 2.0f * r - glm::dot(at - centre, dir));
      if (dir.y < -1e-3f && std::isfinite(floor)) reach = std::min(reach, std::max(0.0f, (at.y + radius - floor) / -dir.y));
      return views.SeesSweep(at, at + dir * reach, radius);
    };

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (gles)
      glClearDepthf(1.0f); // OpenGL ES has only the float form, desktop 3.3 only the double one
    else
      glClearDepth(1.0);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    // The outermost ring of texels stays at the far depth and open in the mask: look-ups past the map's edges
    // clamp onto it and read as lit, so the lit shader needs no range test per pixel.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, shadowSize - 2, shadowSize - 2);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depth.Use();
    const Frustum& frustum = setup.box;
    for (const DrawItem& item : frame.draws) {
      if (!item.material.castShadows || item.material.colour.a < 0.5f) continue;
      Mesh* m = FindMesh(item.mesh);
      if (!m || m->indexCount == 0) continue;
      const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                    glm::length(glm::vec3(item.model[2]))});
      const glm::vec3 at(item.model * glm::vec4(m->centre, 1.0f));
      if (!frustum.Sees(at, m->radius * scale) || !shadowSeen(at, m->radius * scale)) continue;
      const glm::mat4 mvp = setup.lightViewProj * item.model;
      if (!m->cells.empty()) {
        // Cell by cell, as the views draw it: a tile of trees reaching into the map's box mostly lies outside it,
        // or casts where no view looks, and each of those triangles would still be shaded and rasterised.
        shadowRuns.clear();
        for (const Cell& cell : m->cells) {
          const auto [c, radius] = CellSphere(item.model, cell, scale);
          if (!frustum.Sees(c, radius) || !shadowSeen(c, radius)) continue;
          if (!m->corners.empty()) {
            marks.push_back({m, mvp, size_t(cell.first), size_t(cell.first + cell.count)});
          } else {  // too many triangles to go through one by one
            const auto [a, b] = setup.Bounds(item.model, cell.lo, cell.hi);
            setup.MarkCaster(a, b);
          }
          AppendRun(shadowRuns, cell);
        }
        if (shadowRuns.empty()) continue;
        if (item.material.doubleSided) glDisable(GL_CULL_FACE);
        glUniformMatrix4fv(depthMvp, 1, GL_FALSE, glm::value_ptr(mvp));
        glBindVertexArray(m->vao);
        stats.shadowTriangles += DrawRuns(shadowRuns);
        stats.drawCalls += int(shadowRuns.size());
        stats.shadowDrawCalls += int(shadowRuns.size());
        if (item.material.doubleSided) glEnable(GL_CULL_FACE);
        continue;
      }
      if (!m->corners.empty()) {
        marks.push_back({m, mvp, 0, m->corners.size()});
      } else {
        // Too many triangles to go through one by one: as a whole.
        const auto [a, b] = setup.Bounds(item.model, m->lo, m->hi);
        setup.MarkCaster(a, b);
      }
      if (m->batched) {
        std::vector<glm::vec3>& out = casterScratch[item.material.doubleSided ? 1 : 0];
        for (const glm::vec3& p : m->corners) out.emplace_back(item.model * glm::vec4(p, 1.0f));
        continue;
      }
      if (item.material.doubleSided) glDisable(GL_CULL_FACE);
      glUniformMatrix4fv(depthMvp, 1, GL_FALSE, glm::value_ptr(mvp));
      glBindVertexArray(m->vao);
      glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
      if (item.material.doubleSided) glEnable(GL_CULL_FACE);
      stats.drawCalls++;
      stats.shadowDrawCalls++;
      stats.shadowTriangles += m->indexCount / 3;
    }
    glUniformMatrix4fv(depthMvp, 1, GL_FALSE, glm::value_ptr(setup.lightViewProj));
    for (int k = 0; k < 2; ++k) {
      std::vector<glm::vec3>& corners = casterScratch[k];
      if (corners.empty()) continue;
      if (k == 1) glDisable(GL_CULL_FACE);
      glBindVertexArray(casterVao[k]);
      glBindBuffer(GL_ARRAY_BUFFER, casterVbo[k]);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(glm::vec3)), corners.data(), GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, GLsizei(corners.size()));
      if (k == 1) glEnable(GL_CULL_FACE);
      stats.drawCalls++;
      stats.shadowDrawCalls++;
      stats.shadowTriangles += int(corners.size() / 3);
      corners.clear();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Only the views' passes need the marks: working them out once the map has gone to the rasteriser lets a
    // software one draw it meanwhile.
    glFlush();
    for (const CasterMarks& job : marks) MarkTriangles(setup, job.mvp, *job.mesh, job.first, job.end);
    marks.clear();
    return setup;
  }
  // Casters' triangles [first, end) whose place in the map is marked once the map is drawn.
  struct CasterMarks {
    const Mesh* mesh;
    glm::mat4 mvp;
    size_t first, end;
  };
  std::vector<CasterMarks> marks;

  bool BuildLit(int v, std::string& error) {
    const std::string defines = std::string(v & kTextured ? "#define TEXTURED\n" : "") +
                                (v & kShadowed ? "#define SHADOWED\n" : "") +
                                (v & kSoft ? "#define SOFT_SHADOWS\n" : "") +
                                (v & kMask ? "#define SHADOW_MASK\n" : "");
    if (!litVariants[v].Build("lit", gl::kLitVertex, gl::kLitFragment, gles, error, defines)) return false;
    const gl::GlProgram& p = litVariants[v];
    litLoc[v] = {p.Uniform("uModel"), p.Uniform("uNormalMatrix"), p.Uniform("uViewProj"), p.Uniform("uShadowMatrix"),
                 p.Uniform("uShadowNormalOffset"), p.Uniform("uColour"), p.Uniform("uVertexColours"),
                 p.Uniform("uTexture"), p.Uniform("uUnlit"), p.Uniform("uShadowMap"),
                 p.Uniform("uShadowTexel"), p.Uniform("uShadowStrength"), p.Uniform("uLightDir"),
                 p.Uniform("uLightColour"), p.Uniform("uAmbientSky"), p.Uniform("uAmbientGround"),
                 p.Uniform("uEmission"), p.Uniform("uCameraPos"), p.Uniform("uFogOn"), p.Uniform("uFogColour"),
                 p.Uniform("uFogParams"), p.Uniform("uDoubleSided"), p.Uniform("uShadowMask"),
                 p.Uniform("uTextureOffset")};
    litBuilt[v] = true;
    return true;
  }

  // What every lit variant is given once a frame, kept for a variant first built later in the frame.
  struct LitFrame {
    glm::vec3 toLight{0.0f}, sun{0.0f}, sky{0.0f}, ground{0.0f}, fogColour{0.0f}, fogParams{0.0f};
    glm::mat4 shadowMatrix{1.0f};
    float normalOffset = 0.0f, texel = 0.0f, strength = 0.0f;
  } litFrame;

  void SetLitFrameUniforms(int v) {
    const LitLocations& l = litLoc[v];
    const LitFrame& f = litFrame;
    litVariants[v].Use();
    glUniform3fv(l.lightDir, 1, glm::value_ptr(f.toLight));
    glUniform3fv(l.lightColour, 1, glm::value_ptr(f.sun));
    glUniform3fv(l.ambientSky, 1, glm::value_ptr(f.sky));
    glUniform3fv(l.ambientGround, 1, glm::value_ptr(f.ground));
    glUniformMatrix4fv(l.shadowMatrix, 1, GL_FALSE, glm::value_ptr(f.shadowMatrix));
    glUniform1f(l.shadowNormalOffset, f.normalOffset);
    glUniform2f(l.shadowTexel, f.texel, f.texel);
    glUniform1f(l.shadowStrength, f.strength);
    glUniform1i(l.texture, 0);
    glUniform1i(l.shadowMap, 1);
    glUniform1i(l.shadowMask, 2);
    glUniform3fv(l.fogColour, 1, glm::value_ptr(f.fogColour));
    glUniform3fv(l.fogParams, 1, glm::value_ptr(f.fogParams));
  }

  // Builds variant `v` the first time it is asked for and gives it this frame's values (the camera's follow
  // with every built variant's); one that cannot be built is reported once and stays unbuilt.
  void EnsureLit(int v) {
    if (litBuilt[v] || litFailed[v]) return;
    std::string error;
    if (!BuildLit(v, error)) {
      litFailed[v] = true;
      LogError("render", "renderer: " + error);
      return;
    }
    SetLitFrameUniforms(v);
  }

  void SetFrameUniforms(const RenderFrame& frame, const ShadowSetup& shadow) {
    const DirectionalLight& light = frame.light;
    const float span = std::max(frame.fog.end - frame.fog.start, 1e-3f);
    LitFrame& f = litFrame;
    f.toLight = glm::length(light.direction) > 1e-6f ? -glm::normalize(light.direction) : glm::vec3(0, 1, 0);
    f.sun = Linear(light.colour) * std::max(light.intensity, 0.0f);
    f.sky = Linear(frame.ambientSky);
    f.ground = Linear(frame.ambientGround);
    f.shadowMatrix = shadow.textureMatrix;
    f.normalOffset = shadow.texel * 1.5f;
    f.texel = std::max(light.shadowSoftness, 0.0f) * 0.5f / float(shadowSize);
    f.strength = std::clamp(light.shadowStrength, 0.0f, 1.0f);
    f.fogColour = frame.fog.colour;
    f.fogParams = glm::vec3(frame.fog.start, 1.0f / span, std::clamp(frame.fog.maxAmount, 0.0f, 1.0f));
    for (int v = 0; v < kLitVariants; ++v)
      if (litBuilt[v]) SetLitFrameUniforms(v);
    litCurrent = -1;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow.on ? shadowTex : 0);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, shadow.on ? shadowMask : 0);
    glActiveTexture(GL_TEXTURE0);
    softShadows = light.shadowSoftness > 1.0f;

    sprite.Use();
    glUniform1i(spriteLoc.texture, 0);
    glUniform3f(spriteLoc.fogParams, frame.fog.start, 1.0f / span, std::clamp(frame.fog.maxAmount, 0.0f, 1.0f));
    glUniform1f(spriteLoc.fogOn, frame.fog.enabled ? 1.0f : 0.0f);
    glUniform3fv(spriteLoc.fogColourSrgb, 1, glm::value_ptr(frame.fog.colour));
  }

  int LitVariant(const Material& mat, bool shadowOn) const {
    const bool shadowed = shadowOn && mat.receiveShadows && !mat.unlit;
    if (!shadowed) return FindTexture(mat.texture) ? kTextured : 0;
    return (FindTexture(mat.texture) ? kTextured : 0) | kShadowed | (softShadows ? kSoft : 0) |
           (mat.castShadows ? 0 : kMask);
  }

  struct IndexRun {
    GLsizei first, count;
  };
  // Adds a cell's triangles to `runs`, in one run with the last when they follow on from it.
  static void AppendRun(std::vector<IndexRun>& runs, const Cell& cell) {
    if (!runs.empty() && runs.back().first + runs.back().count == cell.first)
      runs.back().count += cell.count;
    else
      runs.push_back({cell.first, cell.count});
  }
  // Draws runs of the bound mesh's index buffer; returns their triangles.
  static int DrawRuns(const std::vector<IndexRun>& runs) {
    int triangles = 0;
    for (const IndexRun& run : runs) {
      glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(size_t(run.first) * sizeof(uint32_t)));
      triangles += run.count / 3;
    }
    return triangles;
  }
  std::vector<std::vector<IndexRun>> runScratch;  // a frame's cell runs, per camera
  std::vector<IndexRun> shadowRuns;               // one caster's cells in the shadow pass
  struct Entry {
    const DrawItem* item;
    Mesh* mesh;
    float distance;
    bool inShadowBox;
    int runs;  // index into runScratch, or -1: the whole mesh
    // When looseCount > 0: instead of the mesh, looseScratch's vertices [looseFirst, + looseCount).
    GLint looseFirst = 0;
    GLsizei looseCount = 0;
  };

  void DrawLit(const RenderFrame& frame, const Entry& e, RenderStats& stats) {
    const DrawItem& item = *e.item;
    Mesh& m = *e.mesh;
    const int runs = e.runs;
    const bool shadowOn = e.inShadowBox;
    const Material& mat = item.material;
    const int variant = LitVariant(mat, shadowOn);
    if (!litBuilt[variant]) return;  // could not be built (reported)
    if (variant != litCurrent) {
      litVariants[variant].Use();
      litCurrent = variant;
    }
    const LitLocations& l = litLoc[variant];
    glUniformMatrix4fv(l.model, 1, GL_FALSE, glm::value_ptr(item.model));
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
    glUniformMatrix3fv(l.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(l.colour, 1, glm::value_ptr(mat.colour));
    glUniform1f(l.vertexColours, mat.vertexColours ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, TextureName(mat.texture));
    // Only the fraction: an offset that keeps growing (a surface scrolled by the clock) would otherwise lose the
    // precision of the texture coordinates it is added to.
    if (l.textureOffset >= 0) {
      const glm::vec2 offset = mat.textureOffset - glm::floor(mat.textureOffset);
      glUniform2f(l.textureOffset, offset.x, offset.y);
    }
    glUniform1f(l.unlit, mat.unlit ? 1.0f : 0.0f);
    glUniform3fv(l.emission, 1, glm::value_ptr(mat.emission));
    glUniform1f(l.doubleSided, mat.doubleSided ? 1.0f : 0.0f);
    glUniform1f(l.fogOn, frame.fog.enabled && mat.fog ? 1.0f : 0.0f);
    if (mat.doubleSided) glDisable(GL_CULL_FACE);
    int triangles = 0;
    if (e.looseCount > 0) {
      glBindVertexArray(looseVao);
      glDrawArrays(GL_TRIANGLES, e.looseFirst, e.looseCount);
      stats.drawCalls++;
      triangles = e.looseCount / 3;
    } else if (runs < 0) {
      glBindVertexArray(m.vao);
      glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
      stats.drawCalls++;
      triangles = m.indexCount / 3;
    } else {
      glBindVertexArray(m.vao);
      triangles = DrawRuns(runScratch[size_t(runs)]);
      stats.drawCalls += int(runScratch[size_t(runs)].size());
    }
    stats.triangles += triangles;
    if (variant & kShadowed) stats.lookupTriangles += triangles;
    if (mat.doubleSided) glEnable(GL_CULL_FACE);
    if (variant & kShadowed) stats.shadowLookups++;
  }

  // The triangles of a receiver's cells near a shadow, drawn from copies instead of the mesh's own buffers:
  // those the shadow cannot reach without the look-up (`plain`), the others with it (`shaded`). Mesh space.
  struct LooseTriangles {
    std::vector<Vertex> plain, shaded;
  };
  LooseTriangles loose;

  // Sorts the triangles of `cell` into `loose`.
  void SplitShadedCell(const ShadowSetup& shadow, const glm::mat4& model, const Mesh& m, const Cell& cell) {
    const glm::mat4 toLight = shadow.lightViewProj * model;
    // Beyond the marks' own margin (the filter's reach): the look-up is taken a little off the surface.
    const glm::vec3 pad(3.0f / float(shadowSize), 3.0f / float(shadowSize), 0.0f);
    for (GLsizei i = cell.first; i + 2 < cell.first + cell.count; i += 3) {
      const Vertex* t = &m.cellCorners[size_t(i)];
      glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
      for (int k = 0; k < 3; ++k) {
        const glm::vec3 l(toLight * glm::vec4(t[k].position[0], t[k].position[1], t[k].position[2], 1.0f));
        lo = glm::min(lo, l);  // orthographic: w stays 1
        hi = glm::max(hi, l);
      }
      std::vector<Vertex>& to = shadow.MayBeShaded(lo - pad, hi + pad, false) ? loose.shaded : loose.plain;
      to.insert(to.end(), t, t + 3);
    }
  }

  struct Sprite {
    float distance;
    SpriteInstance instance;
    GLuint texture;
    BlendMode blend;
    bool upright;
    bool depthTest;
  };

  void DrawSprites(const RenderFrame& frame, const CameraView& camera, const glm::mat4& viewProj, glm::vec3 eye,
                   RenderStats& stats) {
    const glm::mat4 inv = glm::inverse(camera.view);
    const glm::vec3 right = glm::normalize(glm::vec3(inv[0])), up = glm::normalize(glm::vec3(inv[1]));
    const glm::vec3 forward = -glm::normalize(glm::vec3(inv[2]));
    std::vector<Sprite> sprites;
    auto visible = [&](uint32_t layer) { return layer < 32 && (camera.cullingMask >> layer) & 1u; };
    for (const Billboard& b : frame.billboards) {
      if (!visible(b.layer)) continue;
      Sprite s;
      s.distance = glm::dot(b.position - eye, forward);
      if (s.distance < camera.nearPlane * 0.5f && !camera.orthographic) continue;
      s.instance = {{b.position.x, b.position.y, b.position.z, b.rotation},
                    {b.size.x, b.size.y, b.offset.x, b.offset.y},
                    {b.colour.r, b.colour.g, b.colour.b, b.colour.a},
                    {b.uvRect.x, b.uvRect.y, b.uvRect.z, b.uvRect.w}};
      s.texture = TextureName(b.texture);
      s.blend = b.blend;
      s.upright = b.upright;
      s.depthTest = b.depthTest;
      sprites.push_back(s);
    }
    for (const ParticleBatch& batch : frame.particles) {
      if (!visible(batch.layer)) continue;
      const GLuint texture = TextureName(batch.texture);
      for (const ParticleQuad& p : batch.particles) {
        Sprite s;
        s.distance = glm::dot(p.position - eye, forward);
        if (s.distance < camera.nearPlane * 0.5f && !camera.orthographic) continue;
        s.instance = {{p.position.x, p.position.y, p.position.z, p.rotation},
                      {p.size, p.size, 0.0f, 0.0f},
                      {p.colour.r, p.colour.g, p.colour.b, p.colour.a},
                      {0.0f, 0.0f, 1.0f, 1.0f}};
        s.texture = texture;
        s.blend = batch.blend;
        s.upright = false;
        s.depthTest = true;
        sprites.push_back(s);
      }
    }
    if (sprites.empty()) return;
    // Far to near, so blended sprites cover each other correctly; equal states stay in one draw.
    std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.distance > b.distance; });
    instanceScratch.resize(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) instanceScratch[i] = sprites[i].instance;

    sprite.Use();
    glUniformMatrix4fv(spriteLoc.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(spriteLoc.cameraPos, 1, glm::value_ptr(eye));
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceScratch.size() * sizeof(SpriteInstance)), instanceScratch.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    const glm::vec3 flatRight = glm::length(glm::vec3(right.x, 0, right.z)) > 1e-4f
                                    ? glm::normalize(glm::vec3(right.x, 0, right.z))
                                    : glm::vec3(1, 0, 0);
    size_t start = 0;
    while (start < sprites.size()) {
      const Sprite& first = sprites[start];
      size_t end = start + 1;
      while (end < sprites.size() && sprites[end].texture == first.texture && sprites[end].blend == first.blend &&
             sprites[end].upright == first.upright && sprites[end].depthTest == first.depthTest)
        ++end;
      const glm::vec3 r = first.upright ? flatRight : right;
      const glm::vec3 u = first.upright ? glm::vec3(0, 1, 0) : up;
      glUniform3fv(spriteLoc.right, 1, glm::value_ptr(r));
      glUniform3fv(spriteLoc.up, 1, glm::value_ptr(u));
      const bool additive = first.blend == BlendMode::Additive;
      glUniform1f(spriteLoc.additive, additive ? 1.0f : 0.0f);
      glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      if (first.depthTest)
        glEnable(GL_DEPTH_TEST);
      else
        glDisable(GL_DEPTH_TEST);
      glBindTexture(GL_TEXTURE_2D, first.texture);
      // No base-instance draw in GL 3.3 / ES 3.0: point the instance attributes at this run instead.
      const size_t base = start * sizeof(SpriteInstance);
      for (GLuint a = 0; a < 4; ++a)
        glVertexAttribPointer(1 + a, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance),
                              reinterpret_cast<void*>(base + a * 4 * sizeof(float)));
      glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(end - start));
      stats.drawCalls++;
      stats.triangles += int(2 * (end - start));
      start = end;
    }
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
  }

  void DrawCamera(const RenderFrame& frame, const CameraView& camera, glm::ivec2 drawable, const ShadowSetup& shadow,
                  RenderStats& stats) {
    const glm::ivec4 vp = ViewportPixels(camera, drawable);
    if (vp.z <= 0 || vp.w <= 0) return;
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
    case ClearMode::Colour:
      glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, camera.clearColour.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Sky:
    case ClearMode::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);  // the sky covers every pixel the world leaves
      break;
    case ClearMode::Nothing:
      break;
    }
    if (camera.clear != ClearMode::Nothing) DrawOccluders(vp, drawable, stats);
    const glm::mat4 proj = ProjectionMatrix(camera, float(vp.z) / float(vp.w));
    const glm::mat4 viewProj = proj * camera.view;
    const glm::vec3 eye(glm::inverse(camera.view)[3]);
    VisibleView frustum;
    AddVisibleView(camera, drawable, frustum);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);

    // Opaque first (grouped by texture, then mesh), then transparent far to near.
    std::vector<Entry> opaque, transparent;
    runScratch.clear();
    looseScratch.clear();

    for (const DrawItem& item : frame.draws) {
      if (item.layer >= 32 || !((camera.cullingMask >> item.layer) & 1u)) continue;
      Mesh* m = FindMesh(item.mesh);
      if (!m || m->indexCount == 0 || item.material.colour.a <= 0.0f) continue;
      const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                    glm::length(glm::vec3(item.model[2]))});
      const glm::vec3 centre(item.model * glm::vec4(m->centre, 1.0f));
      if (!frustum.Sees(centre, m->radius * scale)) {
        stats.culled++;
        continue;
      }
      const bool inShadowBox = shadow.on && shadow.box.Sees(centre, m->radius * scale);
      std::vector<Entry>& list = item.material.colour.a < 0.999f ? transparent : opaque;
      if (m->cells.empty()) {
        list.push_back({&item, m, glm::distance(centre, eye), inShadowBox, -1});
        continue;
      }
      // Cell by cell: those out of view are left out, and those no caster reaches drop the shadow look-up.
      const bool receives = inShadowBox && (LitVariant(item.material, true) & kShadowed);
      // A receiver that casts nothing lies below every shadow: in its cells near one, only the triangles the
      // shadow can reach take the look-up (a ground cell's two triangles can be large on screen).
      const bool byTriangle = fineLookups && receives && !item.material.castShadows && &list == &opaque;
      loose.plain.clear();
      loose.shaded.clear();
      const int parts[2] = {int(runScratch.size()), int(runScratch.size()) + 1};  // [0] plain, [1] shadowed
      runScratch.emplace_back();
      runScratch.emplace_back();
      for (const Cell& cell : m->cells) {
        const auto [c, radius] = CellSphere(item.model, cell, scale);
        if (!frustum.Sees(c, radius)) continue;
        int part = 0;
        if (receives && shadow.box.Sees(c, radius)) {
          const auto [a, b] = shadow.Bounds(item.model, cell.lo, cell.hi);
          const bool shaded = shadow.MayBeShaded(a, b, item.material.castShadows);
          if (shaded && byTriangle) {
            SplitShadedCell(shadow, item.model, *m, cell);
            continue;
          }
          part = shaded ? 1 : 0;
        }
        AppendRun(runScratch[size_t(parts[part])], cell);
      }
      const float distance = glm::distance(centre, eye);
      if (!runScratch[size_t(parts[0])].empty()) list.push_back({&item, m, distance, false, parts[0]});
      if (!runScratch[size_t(parts[1])].empty()) list.push_back({&item, m, distance, true, parts[1]});
      auto addLoose = [&](const std::vector<Vertex>& v, bool shaded) {
        if (v.empty()) return;
        list.push_back({&item, m, distance, shaded, -1, GLint(looseScratch.size()), GLsizei(v.size())});
        looseScratch.insert(looseScratch.end(), v.begin(), v.end());
      };
      addLoose(loose.plain, false);
      addLoose(loose.shaded, true);
    }
    if (!looseScratch.empty()) {
      glBindBuffer(GL_ARRAY_BUFFER, looseVbo);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(looseScratch.size() * sizeof(Vertex)), looseScratch.data(), GL_STREAM_DRAW);
    }
    std::sort(opaque.begin(), opaque.end(), [&](const Entry& a, const Entry& b) {
      const int va = LitVariant(a.item->material, a.inShadowBox), vb = LitVariant(b.item->material, b.inShadowBox);
      if (va != vb) return va < vb;
      if (a.item->material.texture.value != b.item->material.texture.value)
        return a.item->material.texture.value < b.item->material.texture.value;
      return a.distance < b.distance;  // near first: later fragments fail the depth test early
    });
    std::sort(transparent.begin(), transparent.end(), [](const Entry& a, const Entry& b) { return a.distance > b.distance; });

    for (const std::vector<Entry>* list : {&opaque, &transparent})
      for (const Entry& e : *list) EnsureLit(LitVariant(e.item->material, e.inShadowBox));
    for (int v = 0; v < kLitVariants; ++v) {
      if (!litBuilt[v]) continue;
      litVariants[v].Use();
      glUniformMatrix4fv(litLoc[v].viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
      glUniform3fv(litLoc[v].cameraPos, 1, glm::value_ptr(eye));
    }
    litCurrent = -1;
    for (size_t i = 0; i < opaque.size(); ++i) {
      DrawLit(frame, opaque[i], stats);
      // A software rasteriser starts on draws only once they are handed over, and its threads would sit idle
      // while this thread works through a whole pass: handing them on in small groups keeps both at work.
      if ((i + 1) % kDrawsPerHandOver == 0) glFlush();
    }

    if (camera.clear == ClearMode::Sky) {
      sky.Use();
      const glm::mat4 invViewProj = glm::inverse(viewProj);
      litCurrent = -1;
      glUniformMatrix4fv(skyLoc.invViewProj, 1, GL_FALSE, glm::value_ptr(invViewProj));
      glUniform3fv(skyLoc.top, 1, glm::value_ptr(camera.skyTop));
      glUniform3fv(skyLoc.horizon, 1, glm::value_ptr(camera.skyHorizon));
      glUniform3fv(skyLoc.ground, 1, glm::value_ptr(camera.skyGround));
      const glm::vec3 sunDir = glm::length(frame.light.direction) > 1e-6f ? -glm::normalize(frame.light.direction)
                                                                         : glm::vec3(0, 1, 0);
      glUniform3fv(skyLoc.sunDir, 1, glm::value_ptr(sunDir));
      glUniform3fv(skyLoc.sunColour, 1, glm::value_ptr(frame.light.colour));
      glUniform2f(skyLoc.grid, float(gl::kSkyColumns), float(gl::kSkyRows));
      glDepthMask(GL_FALSE);
      glBindVertexArray(emptyVao);
      for (const glm::ivec2& run : SkyCellRuns(invViewProj, gl::kSkyColumns, gl::kSkyRows, camera.skyLowestElevation)) {
        glDrawArrays(GL_TRIANGLES, 6 * run.x, 6 * run.y);
        stats.drawCalls++;
        stats.skyCells += run.y;
      }
      glDepthMask(GL_TRUE);
    }

    if (!transparent.empty()) {
      litCurrent = -1;
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      for (const Entry& e : transparent) DrawLit(frame, e, stats);
      glDepthMask(GL_TRUE);
      glDisable(GL_BLEND);
    }
    if (camera.drawBillboards) DrawSprites(frame, camera, viewProj, eye, stats);
    glDisable(GL_SCISSOR_TEST);
  }

  static constexpr size_t kDrawsPerHandOver = 20;

  // [Interface] -----------------------------------------------------------------------------------------------

  void EnsureInterfaceIndices(size_t quads) {
    if (quads <= interfaceQuadCapacity) return;
    interfaceQuadCapacity = std::max<size_t>(quads, interfaceQuadCapacity * 2);
    std::vector<uint32_t> indices(interfaceQuadCapacity * 6);
    for (size_t q = 0; q < interfaceQuadCapacity; ++q) {
      const uint32_t v = uint32_t(q * 4);
      const uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
      std::copy(quad, quad + 6, indices.begin() + std::ptrdiff_t(q * 6));
    }
    glBindVertexArray(interfaceVao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, interfaceIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
  }

  struct InterfaceRun {
    size_t firstQuad, quadCount;
    GLuint texture;
    bool scissor;
    glm::ivec4 box;  // GL pixels, bottom-left origin
    bool fills;      // some quad of the run has a fill
    bool nearest;    // every quad of the run maps one texel to one pixel
    bool blend;      // off for quads over opaque texels only: the same pixels for less work
  };

  // True when an upright quad of `size` drawable pixels shows `uv` of a texture texel for pixel (within half a
  // pixel each way), or the texture is a single texel: then nearest sampling gives what bilinear would.
  static bool TexelForPixel(const Texture* t, glm::vec2 size, glm::vec4 uv, float rotation) {
    if (!t) return true;  // the 1x1 white texture
    if (t->width == 1 && t->height == 1) return true;
    if (rotation != 0.0f) return false;
    const glm::vec2 texels(std::abs(uv.z - uv.x) * float(t->width), std::abs(uv.w - uv.y) * float(t->height));
    return std::abs(std::abs(size.x) - texels.x) <= 0.5f && std::abs(std::abs(size.y) - texels.y) <= 0.5f;
  }

  void AddQuad(const OverlayQuad& q, bool nearest, bool blend, float scale, glm::ivec2 drawable,
               std::vector<InterfaceRun>& runs) {
    const glm::vec2 pos = q.position * scale, size = q.size * scale;
    const glm::vec2 centre = pos + size * 0.5f;
    const float c = std::cos(q.rotation), s = std::sin(q.rotation);
    const glm::vec2 locals[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const float mode = q.fill == FillMode::Horizontal ? 1.0f
                       : q.fill == FillMode::Vertical ? 2.0f
                       : q.fill == FillMode::Radial   ? 3.0f
                                                      : 0.0f;
    for (const glm::vec2& l : locals) {
      const glm::vec2 d = (l - 0.5f) * size;
      // Screen y points down, so this turns clockwise on screen for positive angles.
      const glm::vec2 p = centre + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
      InterfaceVertex v;
      v.position[0] = p.x;
      v.position[1] = p.y;
      v.uv[0] = q.uvRect.x + (q.uvRect.z - q.uvRect.x) * l.x;
      v.uv[1] = q.uvRect.y + (q.uvRect.w - q.uvRect.y) * l.y;
      v.colour[0] = q.colour.r;
      v.colour[1] = q.colour.g;
      v.colour[2] = q.colour.b;
      v.colour[3] = q.colour.a;
      v.local[0] = l.x;
      v.local[1] = l.y;
      v.fill[0] = mode;
      v.fill[1] = std::clamp(q.fillAmount, 0.0f, 1.0f);
      v.fill[2] = q.fillReverse ? 1.0f : 0.0f;
      v.fill[3] = 0.0f;
      interfaceScratch.push_back(v);
    }
    const GLuint texture = TextureName(q.texture);
    glm::ivec4 box(0);
    if (q.scissor) {
      const glm::vec4 r = *q.scissor * scale;
      const int x0 = int(std::floor(r.x)), x1 = int(std::ceil(r.x + r.z));
      const int y0 = int(std::floor(r.y)), y1 = int(std::ceil(r.y + r.w));
      box = {x0, drawable.y - y1, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }
    const size_t index = interfaceScratch.size() / 4 - 1;
    if (!runs.empty()) {
      InterfaceRun& last = runs.back();
      if (last.texture == texture && last.scissor == q.scissor.has_value() && (!last.scissor || last.box == box) &&
          last.fills == (mode > 0.0f) && last.nearest == nearest && last.blend == blend) {
        last.quadCount++;
        return;
      }
    }
    runs.push_back({index, 1, texture, q.scissor.has_value(), box, mode > 0.0f, nearest, blend});
  }

  // The parts of the camera's view that the opaque interface leaves visible, each as a frustum; the whole view
  // when nothing is opaque, none when it hides everything. `target` is what the camera draws into.
  void AddVisibleView(const CameraView& camera, glm::ivec2 target, VisibleView& into) const {
    const glm::ivec4 vp = ViewportPixels(camera, target);
    if (vp.z <= 0 || vp.w <= 0 || lastDrawable.x <= 0 || lastDrawable.y <= 0) return;
    const glm::mat4 viewProj = ProjectionMatrix(camera, float(vp.z) / float(vp.w)) * camera.view;
    if (cover.occluders.empty()) {  // the interface hides nothing this frame, for every view
      into.parts.emplace_back(viewProj);
      return;
    }
    into.wholes.emplace_back(viewProj);
    const glm::vec2 ratio = glm::vec2(target) / glm::vec2(lastDrawable);
    const glm::vec2 lo(vp.x, vp.y), hi(vp.x + vp.z, vp.y + vp.w);
    for (const glm::vec4& v : cover.visible) {
      // In GL pixels (rows from the bottom), two wider each way for a stretched world's filter.
      const glm::vec2 a = glm::max(glm::vec2(v.x * ratio.x, float(target.y) - v.w * ratio.y) - 2.0f, lo);
      const glm::vec2 b = glm::min(glm::vec2(v.z * ratio.x, float(target.y) - v.y * ratio.y) + 2.0f, hi);
      if (b.x <= a.x || b.y <= a.y) continue;
      const glm::vec2 n0 = 2.0f * (a - lo) / (hi - lo) - 1.0f, n1 = 2.0f * (b - lo) / (hi - lo) - 1.0f;
      // Stretches that part of the view over the whole of clip space.
      glm::mat4 crop(1.0f);
      crop[0][0] = 2.0f / (n1.x - n0.x);
      crop[1][1] = 2.0f / (n1.y - n0.y);
      crop[3][0] = -(n1.x + n0.x) / (n1.x - n0.x);
      crop[3][1] = -(n1.y + n0.y) / (n1.y - n0.y);
      into.parts.emplace_back(crop * viewProj);
    }
  }

  bool Nearest(const OverlayQuad& q, float scale) const {
    return TexelForPixel(FindTexture(q.texture), q.size * scale, q.uvRect, q.rotation);
  }

  // The parts of the quad's texture (uv boxes) whose texels are all opaque; returns how many.
  int OpaqueParts(const OverlayQuad& q, std::array<glm::vec4, kOpaqueBoxes>& boxes) const {
    const Texture* t = FindTexture(q.texture);
    if (!t) {  // the white texel: opaque all over
      const glm::vec2 a(q.uvRect.x, q.uvRect.y), b(q.uvRect.z, q.uvRect.w);
      boxes[0] = glm::vec4(glm::min(a, b), glm::max(a, b));
      return 1;
    }
    if (t->mipmaps) return 0;
    const glm::vec2 size(float(t->width), float(t->height));
    int n = 0;
    for (const glm::ivec4& o : t->opaque)
      if (o.z > o.x && o.w > o.y) boxes[size_t(n++)] = glm::vec4(glm::vec2(o.x, o.y) / size, glm::vec2(o.z, o.w) / size);
    return n;
  }

  // The interface in drawing order (the overlays beneath it, its quads, the overlays above), cut around what
  // its opaque parts hide. Done before the world is drawn, which those parts hide as well.
  void PlanInterface(const RenderFrame& frame, glm::ivec2 drawable) {
    float scale = 1.0f;
    if (frame.interfaceSpace.reference && frame.interfaceSpace.reference->x > 0 && frame.interfaceSpace.reference->y > 0) {
      const glm::vec2 ref = *frame.interfaceSpace.reference;
      const float m = std::clamp(frame.interfaceSpace.match, 0.0f, 1.0f);
      scale = std::exp(glm::mix(std::log(drawable.x / ref.x), std::log(drawable.y / ref.y), m));
    }
    coverScale = scale;
    interfaceQuads.clear();
    auto addOverlays = [&](bool above) {
      for (const ScreenOverlay& o : frame.overlays) {
        if (o.aboveInterface != above || o.colour.a <= 0.0f) continue;
        OverlayQuad q;
        q.size = glm::vec2(drawable) / scale;
        q.colour = o.colour;
        q.texture = o.texture;
        interfaceQuads.push_back(q);
      }
    };
    addOverlays(false);
    for (const OverlayQuad& q : frame.interface)
      if (q.colour.a > 0.0f && q.size.x != 0.0f && q.size.y != 0.0f) interfaceQuads.push_back(q);
    addOverlays(true);
    cover = CoverInterface(interfaceQuads, scale, drawable,
                           [this](const OverlayQuad& q, std::array<glm::vec4, kOpaqueBoxes>& boxes) {
                             return OpaqueParts(q, boxes);
                           });
  }

  // Lays the opaque interface's depth at the near plane, so that the world beneath it fails the depth test before
  // it is shaded. `target` is the size of what the world is drawn into, `vp` the camera's part of it.
  void DrawOccluders(const glm::ivec4& vp, glm::ivec2 target, RenderStats& stats) {
    if (cover.occluders.empty() || lastDrawable.x <= 0 || lastDrawable.y <= 0) return;
    const glm::vec2 ratio = glm::vec2(target) / glm::vec2(lastDrawable);
    const int margin = target != lastDrawable ? 1 : 0;  // a stretched world blends each pixel with its neighbours
    occluderScratch.clear();
    for (const glm::ivec4& o : cover.occluders) {
      const int x0 = std::max(int(std::ceil(float(o.x) * ratio.x)) + margin, vp.x);
      const int x1 = std::min(int(std::floor(float(o.z) * ratio.x)) - margin, vp.x + vp.z);
      // GL counts rows from the bottom.
      const int y0 = std::max(target.y - int(std::floor(float(o.w) * ratio.y)) + margin, vp.y);
      const int y1 = std::min(target.y - int(std::ceil(float(o.y) * ratio.y)) - margin, vp.y + vp.w);
      if (x1 <= x0 || y1 <= y0) continue;
      auto ndc = [&](int x, int y) {
        return glm::vec3(2.0f * float(x - vp.x) / float(vp.z) - 1.0f, 2.0f * float(y - vp.y) / float(vp.w) - 1.0f, -1.0f);
      };
      const glm::vec3 a = ndc(x0, y0), b = ndc(x1, y0), c = ndc(x1, y1), d = ndc(x0, y1);
      occluderScratch.insert(occluderScratch.end(), {a, b, c, a, c, d});
    }
    if (occluderScratch.empty()) return;
    depth.Use();
    const glm::mat4 identity(1.0f);
    glUniformMatrix4fv(depthMvp, 1, GL_FALSE, glm::value_ptr(identity));
    glBindVertexArray(occluderVao);
    glBindBuffer(GL_ARRAY_BUFFER, occluderVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(occluderScratch.size() * sizeof(glm::vec3)), occluderScratch.data(),
                 GL_STREAM_DRAW);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(occluderScratch.size()));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    stats.drawCalls++;
    litCurrent = -1;
  }

  // How interface quads are blended onto the bound target: the layers onto the frame; the layers into the
  // cache, where colour is kept premultiplied and coverage adds up in alpha; the cache (premultiplied) onto the
  // frame.
  enum class Layering { OntoFrame, IntoCache, CacheOntoFrame };

  void DrawInterface(glm::ivec2 drawable, RenderStats& stats) {
    const float scale = coverScale;
    InterfaceCache& c = uiCache;
    if (cover.quads.empty()) {
      c.sameFrames = 0;
      c.filled = false;
      lastPieceKeys.clear();
      return;
    }
    auto drawAll = [&] {
      directPieces.resize(cover.quads.size());
      std::iota(directPieces.begin(), directPieces.end(), size_t(0));
      DrawPieces(directPieces, drawable, Layering::OntoFrame, stats);
    };
    if (!interfaceCaching) {
      lastPieceKeys.clear();
      drawAll();
      return;
    }
    SplitStillPieces(drawable);

    // Held still for a few frames: drawn once more into the cache, and from then on shown from it. (Filling it
    // costs a copy over the screen besides, which an interface that changes again at once would not repay.)
    const bool same = c.sameFrames > 0 && c.scale == scale && c.drawable == drawable && c.textures == textureChanges &&
                      CacheHoldsStillPieces();
    if (!same) {
      c.quads.clear();
      c.opaque.clear();
      for (size_t k : cachedPieces) {
        c.quads.push_back(cover.quads[k]);
        c.opaque.push_back(cover.opaque[k]);
      }
      c.scale = scale;
      c.drawable = drawable;
      c.textures = textureChanges;
      c.sameFrames = 1;
      c.filled = false;
    } else {
      c.sameFrames++;
    }
    const bool steady = same && (c.filled || c.sameFrames > kSteadyFrames);
    if (cachedPieces.empty() || !steady || !CachePays(drawable) || (!c.filled && !BindInterfaceCache(drawable))) {
      drawAll();
      return;
    }
    if (!c.filled) {
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      DrawPieces(cachedPieces, drawable, Layering::IntoCache, stats);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      c.filled = true;
    }
    ShowInterfaceCache(drawable, stats);
    if (!directPieces.empty()) DrawPieces(directPieces, drawable, Layering::OntoFrame, stats);
  }

  // A piece counts as still once this many frames in a row have drawn it alike: what moves with the world's fixed
  // steps holds still for a frame or two between them, and would otherwise go in and out of the cache.
  static constexpr int kStillFrames = 6;
  // Frames in a row that keep the same still pieces before the cache is filled.
  static constexpr int kSteadyFrames = 1;

  // Draws the pieces of cover.quads at `pieces`, in their order, onto the bound target.
  void DrawPieces(const std::vector<size_t>& pieces, glm::ivec2 drawable, Layering layering, RenderStats& stats) {
    const float scale = coverScale;
    interfaceScratch.clear();
    std::vector<InterfaceRun> runs;
    for (size_t k : pieces)
      AddQuad(cover.quads[k], Nearest(interfaceQuads[cover.source[k]], scale), !cover.opaque[k], scale, drawable, runs);
    if (!runs.empty()) DrawInterfaceRuns(runs, drawable, layering, stats);
  }

  static bool SameQuad(const OverlayQuad& x, const OverlayQuad& y) {
    return x.position == y.position && x.size == y.size && x.rotation == y.rotation && x.colour == y.colour &&
           x.texture.value == y.texture.value && x.uvRect == y.uvRect && x.fill == y.fill &&
           x.fillAmount == y.fillAmount && x.fillReverse == y.fillReverse && x.scissor == y.scissor;
  }

  bool CacheHoldsStillPieces() const {
    const InterfaceCache& c = uiCache;
    if (c.quads.size() != cachedPieces.size()) return false;
    for (size_t i = 0; i < cachedPieces.size(); ++i)
      if (c.opaque[i] != cover.opaque[cachedPieces[i]] || !SameQuad(c.quads[i], cover.quads[cachedPieces[i]])) return false;
    return true;
  }

  // Stands for a piece as drawn, to find it again the next frame (a match only makes it worth caching: what the
  // cache holds is compared in full).
  static uint64_t PieceKey(const OverlayQuad& q, bool opaque) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
      uint32_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      h = (h ^ bits) * 1099511628211ull;
    };
    for (float v : {q.position.x, q.position.y, q.size.x, q.size.y, q.rotation, q.colour.r, q.colour.g, q.colour.b,
                    q.colour.a, q.uvRect.x, q.uvRect.y, q.uvRect.z, q.uvRect.w, q.fillAmount})
      mix(v);
    h = (h ^ q.texture.value) * 1099511628211ull;
    h = (h ^ (uint64_t(q.fill) << 2 | uint64_t(q.fillReverse) << 1 | uint64_t(opaque))) * 1099511628211ull;
    if (q.scissor)
      for (int k = 0; k < 4; ++k) mix((*q.scissor)[k]);
    return h;
  }

  // The drawable pixels [x0, y0, x1, y1), y down, that a piece may touch.
  static glm::vec4 PieceBounds(const OverlayQuad& q, float scale) {
    const glm::vec2 size = q.size * scale, centre = q.position * scale + size * 0.5f;
    const float c = std::abs(std::cos(q.rotation)), s = std::abs(std::sin(q.rotation));
    const glm::vec2 half = 0.5f * glm::vec2(std::abs(size.x) * c + std::abs(size.y) * s, std::abs(size.x) * s + std::abs(size.y) * c);
    return {std::floor(centre.x - half.x), std::floor(centre.y - half.y), std::ceil(centre.x + half.x), std::ceil(centre.y + half.y)};
  }

  static constexpr int kCacheTile = 16;
  // Columns and rows of cache tiles over the drawable.
  static glm::ivec2 CacheGrid(glm::ivec2 drawable) { return (drawable + kCacheTile - 1) / kCacheTile; }
  // The cache tiles [x0, y0, x1, y1) that pixel bounds reach, within a screen of `cols` x `rows` tiles.
  static glm::ivec4 TilesReached(const glm::vec4& b, int cols, int rows) {
    return {std::clamp(int(b.x) / kCacheTile, 0, cols), std::clamp(int(b.y) / kCacheTile, 0, rows),
            std::clamp((int(b.z) + kCacheTile - 1) / kCacheTile, 0, cols),
            std::clamp((int(b.w) + kCacheTile - 1) / kCacheTile, 0, rows)};
  }
  // The cache tiles [x0, y0, x1, y1) wholly inside pixel bounds.
  static glm::ivec4 TilesInside(const glm::vec4& b, int cols, int rows) {
    return {std::clamp((int(b.x) + kCacheTile - 1) / kCacheTile, 0, cols),
            std::clamp((int(b.y) + kCacheTile - 1) / kCacheTile, 0, rows), std::clamp(int(b.z) / kCacheTile, 0, cols),
            std::clamp(int(b.w) / kCacheTile, 0, rows)};
  }

  // Sorts this frame's pieces into those shown from the cache (still: drawn alike for kStillFrames frames in a
  // row) and those drawn directly. A still piece that lies over one drawn directly before it is drawn directly
  // too: the cache is laid beneath everything drawn directly, and that piece must stay on top.
  void SplitStillPieces(glm::ivec2 drawable) {
    const size_t n = cover.quads.size();
    cachedPieces.clear();
    directPieces.clear();
    pieceKeys.resize(n);
    for (size_t k = 0; k < n; ++k) {
      const uint64_t key = PieceKey(cover.quads[k], cover.opaque[k]);
      auto it = std::lower_bound(lastPieceKeys.begin(), lastPieceKeys.end(), std::make_pair(key, 0));
      pieceKeys[k] = {key, it != lastPieceKeys.end() && it->first == key ? it->second + 1 : 1};
    }
    const glm::ivec2 grid = CacheGrid(drawable);
    const int cols = grid.x, rows = grid.y;
    directTiles.assign(size_t(cols) * size_t(rows), 0);
    for (size_t k = 0; k < n; ++k) {
      const glm::ivec4 t = TilesReached(PieceBounds(cover.quads[k], coverScale), cols, rows);
      bool still = pieceKeys[k].second >= kStillFrames;
      for (int y = t.y; still && y < t.w; ++y)
        for (int x = t.x; x < t.z; ++x)
          if (directTiles[size_t(y) * size_t(cols) + size_t(x)]) {
            still = false;
            break;
          }
      if (still) {
        cachedPieces.push_back(k);
        continue;
      }
      directPieces.push_back(k);
      for (int y = t.y; y < t.w; ++y)
        for (int x = t.x; x < t.z; ++x) directTiles[size_t(y) * size_t(cols) + size_t(x)] = 1;
    }
    lastPieceKeys = pieceKeys;
    std::sort(lastPieceKeys.begin(), lastPieceKeys.end());
  }

  // True when the cache's target of `size` pixels is bound for drawing.
  bool BindInterfaceCache(glm::ivec2 size) {
    InterfaceCache& c = uiCache;
    if (c.broken) return false;
    if (c.allocated != size) {
      if (!c.fbo) {
        glGenFramebuffers(1, &c.fbo);
        glGenTextures(1, &c.texture);
      }
      AllocateTarget(c.texture, size, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, c.fbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c.texture, 0);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        c.broken = true;
        return false;
      }
      c.allocated = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, c.fbo);
    return true;
  }

  // The screen in tiles for laying the cache over it: those some cached piece reaches (kBlended), and of those the
  // ones wholly inside a piece drawn without blending (kOpaque). Returns how many tiles are reached.
  static constexpr uint8_t kBlended = 1, kOpaque = 2;
  size_t CacheTiles(glm::ivec2 drawable, std::vector<uint8_t>& tiles) const {
    const glm::ivec2 grid = CacheGrid(drawable);
    const int cols = grid.x, rows = grid.y;
    tiles.assign(size_t(cols) * size_t(rows), 0);
    auto mark = [&](const glm::ivec4& t, uint8_t state) {
      for (int y = t.y; y < t.w; ++y)
        for (int x = t.x; x < t.z; ++x) tiles[size_t(y) * size_t(cols) + size_t(x)] = state;
    };
    for (size_t k : cachedPieces) mark(TilesReached(PieceBounds(cover.quads[k], coverScale), cols, rows), kBlended);
    for (size_t k : cachedPieces)  // opaque pieces are upright: their bounds are exact
      if (cover.opaque[k]) mark(TilesInside(PieceBounds(cover.quads[k], coverScale), cols, rows), kOpaque);
    return size_t(std::count_if(tiles.begin(), tiles.end(), [](uint8_t t) { return t != 0; }));
  }

  // Whether showing the interface from the cache costs less than drawing it: its quads must cover the pixels it
  // reaches more than once (most of all an open panel over a dimmed screen); the copy's own tiles take about
  // as long per pixel as one blended layer.
  bool CachePays(glm::ivec2 drawable) {
    double drawn = 0.0;
    for (size_t k : cachedPieces) drawn += std::abs(double(cover.quads[k].size.x) * double(cover.quads[k].size.y));
    drawn *= double(coverScale) * double(coverScale);
    const double reached = double(CacheTiles(drawable, cacheTiles)) * kCacheTile * kCacheTile;
    return drawn > reached;
  }

  // Lays the cache over the frame where the interface drew anything (the tiles CachePays found), merged along
  // their rows. Tiles wholly inside an opaque part are copied without blending (the cache is opaque there, so
  // blending would change nothing).
  void ShowInterfaceCache(glm::ivec2 drawable, RenderStats& stats) {
    constexpr int kTile = kCacheTile;
    const glm::ivec2 grid = CacheGrid(drawable);
    const int cols = grid.x, rows = grid.y;
    const std::vector<uint8_t>& tiles = cacheTiles;
    interfaceScratch.clear();
    std::vector<InterfaceRun> runs;
    const glm::vec2 size(drawable);
    for (const uint8_t state : {kOpaque, kBlended}) {
      runs.push_back({interfaceScratch.size() / 4, 0, uiCache.texture, false, glm::ivec4(0), false, true, state == kBlended});
      for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols;) {
          if (tiles[size_t(y) * size_t(cols) + size_t(x)] != state) {
            ++x;
            continue;
          }
          int end = x;
          while (end < cols && tiles[size_t(y) * size_t(cols) + size_t(end)] == state) ++end;
          const glm::vec2 a(float(x * kTile), float(y * kTile));
          const glm::vec2 b(std::min(float(end * kTile), size.x), std::min(float((y + 1) * kTile), size.y));
          const glm::vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
          for (const glm::vec2& p : corners) {
            InterfaceVertex vertex{};
            vertex.position[0] = p.x;
            vertex.position[1] = p.y;
            vertex.uv[0] = p.x / size.x;
            vertex.uv[1] = 1.0f - p.y / size.y;  // the cache's rows run from the bottom
            for (float& channel : vertex.colour) channel = 1.0f;
            interfaceScratch.push_back(vertex);
          }
          runs.back().quadCount++;
          x = end;
        }
      if (runs.back().quadCount == 0) runs.pop_back();
    }
    if (!runs.empty()) DrawInterfaceRuns(runs, drawable, Layering::CacheOntoFrame, stats);
  }

  // Makes `vbo` the bound interface vertex array's source (the array must be bound).
  static void BindInterfaceVertices(GLuint vbo) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = sizeof(InterfaceVertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(InterfaceVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(InterfaceVertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(InterfaceVertex, colour)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(InterfaceVertex, local)));
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(InterfaceVertex, fill)));
  }

  // Draws the quads in interfaceScratch by runs, onto the bound target.
  void DrawInterfaceRuns(const std::vector<InterfaceRun>& runs, glm::ivec2 drawable, Layering layering,
                         RenderStats& stats) {
    glViewport(0, 0, drawable.x, drawable.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (layering == Layering::IntoCache)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (layering == Layering::CacheOntoFrame)
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (int v = 0; v < 3; ++v) {
      ui[v].Use();
      glUniform2f(interfaceScreen[v], float(drawable.x), float(drawable.y));
      glUniform1i(interfaceTexture[v], 0);
    }
    int variant = kInterfaceSolid;  // the last one set up above
    bool blending = true;
    EnsureInterfaceIndices(interfaceScratch.size() / 4);
    glBindVertexArray(interfaceVao);
    BindInterfaceVertices(interfaceVbos[nextInterfaceVbo]);
    nextInterfaceVbo = (nextInterfaceVbo + 1) % kInterfaceBuffers;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(interfaceScratch.size() * sizeof(InterfaceVertex)), interfaceScratch.data(),
                 GL_STREAM_DRAW);
    for (const InterfaceRun& run : runs) {
      if (run.scissor) {
        if (run.box.z == 0 || run.box.w == 0) continue;
        glEnable(GL_SCISSOR_TEST);
        glScissor(run.box.x, run.box.y, run.box.z, run.box.w);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      const int v = run.fills ? kInterfaceFills : run.texture == white ? kInterfaceSolid : kInterfaceTextured;
      if (v != variant) {
        variant = v;
        ui[v].Use();
      }
      if (run.blend != blending) {
        blending = run.blend;
        (blending ? glEnable : glDisable)(GL_BLEND);
      }
      glBindTexture(GL_TEXTURE_2D, run.texture);
      glBindSampler(0, run.nearest ? nearestSampler : 0);
      glDrawElements(GL_TRIANGLES, GLsizei(run.quadCount * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(run.firstQuad * 6 * sizeof(uint32_t)));
      stats.drawCalls++;
      if (run.nearest) stats.nearestQuads += run.quadCount;
    }
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    if (layering == Layering::CacheOntoFrame) stats.interfaceFromCache = true;
  }
};

// [Create] ----------------------------------------------------------------------------------------------------

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
  if (!glGetString(GL_VERSION)) {
    error = "renderer: no current GL context";
    return nullptr;
  }
  // Every GL function and shader feature the renderer uses is core in OpenGL 3.3 and in OpenGL ES 3.0, so the
  // context's version and its shading language version decide whether it can draw. Checked here, before any
  // call: a function the context lacks would otherwise end the program in the loader at the first frame.
  const bool gles = !epoxy_is_desktop_gl();
  const int version = epoxy_gl_version();
  const std::string api = gles ? "OpenGL ES " : "OpenGL ";
  auto dotted = [](int v) { return std::to_string(v / 10) + "." + std::to_string(v % 10); };
  if ((gles && version < 30) || (!gles && version < 33)) {
    error = "renderer: OpenGL 3.3 or OpenGL ES 3.0 needed, the context offers " + api + dotted(version) + " (" +
            reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ")";
    return nullptr;
  }
  const int shading = epoxy_glsl_version();
  if ((gles && shading < 300) || (!gles && shading < 330)) {
    const char* text = reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION));
    error = "renderer: shading language " + std::string(gles ? "GLSL ES 3.00" : "GLSL 3.30") +
            " needed, the context offers " + (text ? text : "none") + " (with " + api + dotted(version) + ")";
    return nullptr;
  }
  std::unique_ptr<Renderer> self(new Renderer());
  Impl& r = *self->impl_;
  r.gles = gles;
  // The plain variant now, so a context whose compiler cannot take the lit source fails here; the others
  // when first drawn with.
  if (!r.BuildLit(0, error)) {
    error = "renderer: " + error;
    return nullptr;
  }
  if (!r.depth.Build("depth", gl::kDepthVertex, gl::kDepthFragment, gles, error) ||
      !r.sky.Build("sky", gl::kSkyVertex, gl::kSkyFragment, gles, error) ||
      !r.present.Build("present", gl::kPresentVertex, gl::kPresentFragment, gles, error) ||
      !r.sprite.Build("sprite", gl::kSpriteVertex, gl::kSpriteFragment, gles, error) ||
      !r.ui[Impl::kInterfaceTextured].Build("interface", gl::kInterfaceVertex, gl::kInterfaceFragment, gles, error) ||
      !r.ui[Impl::kInterfaceFills].Build("interface with fills", gl::kInterfaceVertex, gl::kInterfaceFragment, gles,
                                          error, "#define FILLS\n") ||
      !r.ui[Impl::kInterfaceSolid].Build("solid interface", gl::kInterfaceVertex, gl::kInterfaceFragment, gles, error,
                                          "#define SOLID\n")) {
    error = "renderer: " + error;
    return nullptr;
  }
  r.depthMvp = r.depth.Uniform("uLightMvp");
  r.skyLoc = {r.sky.Uniform("uInvViewProj"), r.sky.Uniform("uTop"),    r.sky.Uniform("uHorizon"),
              r.sky.Uniform("uGround"),      r.sky.Uniform("uSunDir"), r.sky.Uniform("uSunColour"),
              r.sky.Uniform("uGrid")};
  const gl::GlProgram& s = r.sprite;
  r.spriteLoc = {s.Uniform("uViewProj"), s.Uniform("uRight"),   s.Uniform("uUp"),
                 s.Uniform("uCameraPos"), s.Uniform("uFogParams"), s.Uniform("uFogOn"),
                 s.Uniform("uTexture"),   s.Uniform("uAdditive"),  s.Uniform("uFogColourSrgb")};
  for (int v = 0; v < 3; ++v) {
    r.interfaceScreen[v] = r.ui[v].Uniform("uScreen");
    r.interfaceTexture[v] = r.ui[v].Uniform("uTexture");
  }

  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &r.white);
  glBindTexture(GL_TEXTURE_2D, r.white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glGenVertexArrays(1, &r.emptyVao);

  glGenVertexArrays(1, &r.spriteVao);
  glBindVertexArray(r.spriteVao);
  const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glGenBuffers(1, &r.cornerVbo);
  glBindBuffer(GL_ARRAY_BUFFER, r.cornerVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &r.instanceVbo);
  glBindBuffer(GL_ARRAY_BUFFER, r.instanceVbo);
  for (GLuint a = 1; a <= 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance),
                          reinterpret_cast<void*>((a - 1) * 4 * sizeof(float)));
    glVertexAttribDivisor(a, 1);
  }

  glGenVertexArrays(1, &r.interfaceVao);
  glBindVertexArray(r.interfaceVao);
  glGenBuffers(Impl::kInterfaceBuffers, r.interfaceVbos);
  glGenBuffers(1, &r.interfaceIbo);
  for (int a = 0; a < 5; ++a) glEnableVertexAttribArray(GLuint(a));
  r.BindInterfaceVertices(r.interfaceVbos[0]);
  r.EnsureInterfaceIndices(256);
  glBindVertexArray(0);
  glGenVertexArrays(2, r.casterVao);
  glGenBuffers(2, r.casterVbo);
  for (int k = 0; k < 2; ++k) {
    glBindVertexArray(r.casterVao[k]);
    glBindBuffer(GL_ARRAY_BUFFER, r.casterVbo[k]);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  }
  glGenVertexArrays(1, &r.occluderVao);
  glGenBuffers(1, &r.occluderVbo);
  glBindVertexArray(r.occluderVao);
  glBindBuffer(GL_ARRAY_BUFFER, r.occluderVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  glGenVertexArrays(1, &r.looseVao);
  glGenBuffers(1, &r.looseVbo);
  glBindVertexArray(r.looseVao);
  glBindBuffer(GL_ARRAY_BUFFER, r.looseVbo);
  PointAtVertices();
  glBindVertexArray(0);
  glGenSamplers(1, &r.nearestSampler);
  glSamplerParameteri(r.nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(r.nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(r.nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(r.nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  GLint maxTexture = 2048;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  r.shadowSize = std::min(Renderer::kDefaultShadowMapSize, int(maxTexture));
  return self;
}

void Renderer::SetFineShadowLookUps(bool on) { impl_->fineLookups = on; }
bool Renderer::FineShadowLookUps() const { return impl_->fineLookups; }
void Renderer::SetInterfaceCache(bool on) {
  impl_->interfaceCaching = on;
  impl_->uiCache.filled = false;
}

void Renderer::SetWorldScale(float scale) { impl_->worldScale = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1.0f; }
float Renderer::WorldScale() const { return impl_->worldScale; }

void Renderer::SetShadowMapSize(int size) {
  GLint maxTexture = 2048;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  impl_->shadowSize = std::clamp(size, 64, int(maxTexture));
}

MeshId Renderer::CreateMesh(const MeshData& mesh) {
  auto& meshes = impl_->meshes;
  size_t slot = 0;
  while (slot < meshes.size() && meshes[slot].live) ++slot;
  if (slot == meshes.size()) {
    if (slot >= kSlotMask) return {};
    meshes.emplace_back();
  }
  Impl::Mesh& m = meshes[slot];
  m.live = true;
  impl_->Upload(m, mesh);
  return MeshId{MakeId(uint32_t(slot), m.generation)};
}

bool Renderer::UpdateMesh(MeshId id, const MeshData& mesh) {
  Impl::Mesh* m = impl_->FindMesh(id);
  if (!m) return false;
  impl_->Upload(*m, mesh);
  return true;
}

void Renderer::DestroyMesh(MeshId id) {
  Impl::Mesh* m = impl_->FindMesh(id);
  if (!m) return;
  Impl::FreeMesh(*m);
  m->live = false;
  m->generation = (m->generation + 1) & ((1u << (32 - kSlotBits)) - 1u);
  if (m->generation == 0) m->generation = 1;
}

TextureId Renderer::CreateTexture(int width, int height, const uint8_t* rgba, const TextureDef& def) {
  if (width <= 0 || height <= 0) return {};
  impl_->textureChanges++;
  auto& textures = impl_->textures;
  size_t slot = 0;
  while (slot < textures.size() && textures[slot].live) ++slot;
  if (slot == textures.size()) {
    if (slot >= kSlotMask) return {};
    textures.emplace_back();
  }
  Impl::Texture& t = textures[slot];
  glGenTextures(1, &t.name);
  glBindTexture(GL_TEXTURE_2D, t.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const GLint mag = def.linear ? GL_LINEAR : GL_NEAREST;
  const GLint min = def.mipmaps ? (def.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  const GLint wrap = def.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (def.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  t.width = width;
  t.height = height;
  t.mipmaps = def.mipmaps;
  t.opaque = OpaqueTexelBoxes(width, height, rgba);
  t.live = true;
  return TextureId{MakeId(uint32_t(slot), t.generation)};
}

RendererMemory Renderer::Memory() const {
  const Impl& im = *impl_;
  RendererMemory m;
  for (const Impl::Texture& t : im.textures)
    if (t.live) {
      const uint64_t base = uint64_t(t.width) * uint64_t(t.height) * 4u;
      m.textureBytes += t.mipmaps ? base * 4u / 3u : base; // a mip chain adds a third
    }
  for (const Impl::Mesh& mesh : im.meshes)
    if (mesh.live) m.bufferBytes += mesh.bufferBytes;
  const uint64_t shadow = uint64_t(im.shadowAllocated) * uint64_t(im.shadowAllocated);
  m.targetBytes = shadow * 4u + shadow; // 24-bit depth (kept in 32) and the 8-bit caster mask
  m.targetBytes += uint64_t(im.worldAllocated.x) * uint64_t(im.worldAllocated.y) * 8u; // colour and depth
  m.targetBytes += uint64_t(im.uiCache.allocated.x) * uint64_t(im.uiCache.allocated.y) * 4u;
  return m;
}

bool Renderer::UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
  const Impl::Texture* t = impl_->FindTexture(id);
  if (!t || !rgba || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > t->width || y + height > t->height)
    return false;
  impl_->textureChanges++;
  // New texels over an opaque box may not be opaque: it is not worked out again, only given up.
  for (glm::ivec4& o : impl_->textures[(id.value & kSlotMask) - 1u].opaque)
    if (x < o.z && x + width > o.x && y < o.w && y + height > o.y) o = glm::ivec4(0);
  glBindTexture(GL_TEXTURE_2D, t->name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return true;
}

void Renderer::DestroyTexture(TextureId id) {
  const Impl::Texture* found = impl_->FindTexture(id);
  if (!found) return;
  impl_->textureChanges++;
  Impl::Texture& t = impl_->textures[(id.value & kSlotMask) - 1u];
  glDeleteTextures(1, &t.name);
  t.name = 0;
  t.live = false;
  t.generation = (t.generation + 1) & ((1u << (32 - kSlotBits)) - 1u);
  if (t.generation == 0) t.generation = 1;
}

glm::ivec2 Renderer::TextureSize(TextureId id) const {
  const Impl::Texture* t = impl_->FindTexture(id);
  return t ? glm::ivec2(t->width, t->height) : glm::ivec2(0);
}

void Renderer::Render(const RenderFrame& frame, glm::ivec2 drawable) {
  stats_ = {};
  Impl& r = *impl_;
  r.lastDrawable = drawable;
  if (drawable.x <= 0 || drawable.y <= 0) return;  // minimised

  std::vector<const CameraView*> cameras;
  for (const CameraView& c : frame.cameras)
    if (c.enabled) cameras.push_back(&c);
  std::stable_sort(cameras.begin(), cameras.end(), [](const CameraView* a, const CameraView* b) { return a->order < b->order; });

  r.nextInterfaceVbo = 0;
  r.PlanInterface(frame, drawable);
  stats_.interfaceOccluders = int(r.cover.occluders.size());
  // Texture uploads use unit 0; the shadow map lives on unit 1 for the whole frame.
  glActiveTexture(GL_TEXTURE0);
  const Impl::ShadowSetup shadow = cameras.empty() ? Impl::ShadowSetup{} : r.ShadowPass(frame, cameras, drawable, stats_);
  // The world goes into the smaller offscreen target when scaled; the interface always gets every pixel.
  glm::ivec2 world = drawable;
  if (!cameras.empty() && r.worldScale < 1.0f) world = glm::max(glm::ivec2(glm::round(glm::vec2(drawable) * r.worldScale)), 1);
  const bool scaled = world != drawable && r.BindWorldTarget(world);
  if (!scaled) {
    world = drawable;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // Nothing drawn where no camera looks: start from black, as an empty scene would show.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glViewport(0, 0, world.x, world.y);
  if (cameras.empty() || cameras.front()->viewport != glm::vec4(0, 0, 1, 1)) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  r.SetFrameUniforms(frame, shadow);
  for (const CameraView* camera : cameras) r.DrawCamera(frame, *camera, world, shadow, stats_);
  stats_.worldSize = world;
  if (scaled) r.PresentWorld(drawable);
  // Hands the world to the rasteriser now: a software one then draws it while this thread prepares the
  // interface, instead of starting on everything at the swap.
  glFlush();
  r.DrawInterface(drawable, stats_);
  glBindVertexArray(0);
  // And the interface: the rasteriser draws it while this thread goes on (to the next frame's update, when the
  // frame is presented late).
  glFlush();
}

// [Readback] --------------------------------------------------------------------------------------------------

bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) const {
  size = impl_->lastDrawable;
  if (size.x <= 0 || size.y <= 0) return false;
  std::vector<uint8_t> raw(size_t(size.x) * size_t(size.y) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  while (glGetError() != GL_NO_ERROR) {
  }  // only the read's own error counts
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL's rows start at the bottom; images start at the top.
  rgba.resize(raw.size());
  const size_t row = size_t(size.x) * 4;
  for (int y = 0; y < size.y; ++y)
    std::memcpy(&rgba[size_t(y) * row], &raw[size_t(size.y - 1 - y) * row], row);
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window has no alpha to keep
  return true;
}

bool Renderer::Screenshot(const std::string& path, std::string& error) const {
  std::vector<uint8_t> rgba;
  glm::ivec2 size;
  if (!ReadPixels(rgba, size)) {
    error = "screenshot: nothing drawn yet";
    return false;
  }
  return gl::WritePng(path, size.x, size.y, rgba.data(), error);
}

} // namespace fw
