/*
 * Collects what the scene's components want drawn into one RenderFrame and has the renderer draw
 * it. OnDraw rebuilds that frame from nothing each time, while textures and meshes are created on
 * first use and kept in caches for later frames. World labels and interface text share one path
 * that lays out glyphs and uploads changed atlas pages before their quads join the interface list,
 * whose order is the painting order. Rendering and presenting are separate steps: a drawn frame
 * stays pending until ShowPending puts it on the screen.
 */
#include "platform/view/ViewSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"
#include "platform/view/Camera.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/ParticleEmitter.h"
#include "platform/view/SceneLighting.h"
#include "platform/view/FullScreenOverlay.h"
#include "platform/view/SpriteLibrary.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/WorldLabel.h"

#include <algorithm>

namespace fw {

// The sized-sprite cache gets its textures through these two callbacks, which hold the renderer
// itself rather than this object.
ViewSystem::ViewSystem(Renderer& renderer, FontAtlas& atlas, UiSystem* ui)
    : renderer_(renderer), atlas_(atlas), ui_(ui),
      sizedSprites_([&renderer](const ImageRGBA& image) {
                      return renderer.CreateTexture(image.width, image.height, image.pixels.data(), TextureDef{});
                    },
                    [&renderer](TextureId id) { renderer.DestroyTexture(id); }) {}

// The renderer must outlive this object: the body frees the textures and meshes held here, and
// afterwards the sized-sprite cache frees its own through the renderer as the members are
// destroyed.
ViewSystem::~ViewSystem() {
  for (auto& [key, m] : meshes_) renderer_.DestroyMesh(m.id);
  for (auto& [name, t] : sprites_) renderer_.DestroyTexture(t);
  for (auto& [name, t] : meshTextures_) renderer_.DestroyTexture(t);
  for (TextureId t : glyphPages_) renderer_.DestroyTexture(t);
}

TextureId ViewSystem::SpriteTexture(const std::string& name) {
  if (name.empty()) return {};
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  const ImageRGBA& image = SpriteLibrary::Image(name);
  TextureId id;
  if (image.width > 0) {
    // No mipmaps: sprites are drawn near their own size, and trilinear filtering is costly on software
    // renderers.
    id = renderer_.CreateTexture(image.width, image.height, image.pixels.data(), TextureDef{});
  } else {
    LogErrorOnce("view", "no sprite named \"" + name + "\"");
  }
  // An unknown name is stored too, with its empty id, so later frames neither look for the image
  // nor try to make a texture again.
  sprites_[name] = id;
  return id;
}

// Kept apart from SpriteTexture because these textures repeat: the same name can be both a sprite
// and a mesh texture, and each use needs its own wrapping.
TextureId ViewSystem::MeshTexture(const std::string& name) {
  auto it = meshTextures_.find(name);
  if (it != meshTextures_.end()) return it->second;
  const ImageRGBA& image = SpriteLibrary::Image(name);
  TextureId id;
  if (image.width > 0) {
    TextureDef def;
    def.repeat = true;
    id = renderer_.CreateTexture(image.width, image.height, image.pixels.data(), def);
  } else {
    LogErrorOnce("view", "no sprite named \"" + name + "\"");
  }
  meshTextures_[name] = id;
  return id;
}

// Prefers a copy made at the exact pixel size shown and falls back to the sprite's own texture
// whenever the cache returns none. The uv rectangle stays valid for both, since each holds the
// whole picture.
TextureId ViewSystem::InterfaceSpriteTexture(const std::string& name, glm::vec2 rectSize, glm::vec4 uv) {
  const TextureId own = SpriteTexture(name);
  const glm::vec2 shown(std::abs(uv.z - uv.x), std::abs(uv.w - uv.y));
  // A nearly empty uv range would make the division below blow up.
  if (!own || shown.x < 1e-3f || shown.y < 1e-3f) return own;
  // A cut fill shows part of the picture over part of the rect: the whole picture's size is the same.
  const glm::vec2 whole = glm::abs(rectSize) / shown;
  // For example, a 50 by 100 rect showing the left half of a picture has shown.x = 0.5, so the
  // whole picture is 100 by 100. The test is negated so that a NaN size also ends here.
  if (!(whole.x < 4096.0f && whole.y < 4096.0f)) return own;
  const TextureId sized = sizedSprites_.At(name, SpriteLibrary::Image(name), glm::ivec2(glm::round(whole)));
  return sized ? sized : own;
}

// Meshes are keyed by address, which a new mesh may receive once the old one is freed. An expired
// source reveals that case, and the entry is then replaced instead of returning the old model.
MeshId ViewSystem::Mesh(const std::shared_ptr<const MeshData>& mesh) {
  auto it = meshes_.find(mesh.get());
  if (it != meshes_.end() && !it->second.source.expired()) return it->second.id;
  if (it != meshes_.end()) renderer_.DestroyMesh(it->second.id); // an old mesh at a reused address
  const MeshId id = renderer_.CreateMesh(*mesh);
  meshes_[mesh.get()] = {mesh, id};
  return id;
}

// Frees the renderer's copy of each mesh whose last owner has let go of it; the cache itself does
// not keep meshes alive.
void ViewSystem::ForgetUnusedMeshes() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      renderer_.DestroyMesh(it->second.id);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

// Brings the glyph textures up to date with the atlas. Textures are created without texels, and
// glyphPageRows_ counts the rows, from the top, that have been filled across the full width.
void ViewSystem::UploadGlyphPages() {
  for (int p = 0; p < atlas_.PageCount(); ++p) {
    const AtlasPage& page = atlas_.Page(p);
    if (p >= static_cast<int>(glyphPages_.size())) {
      // A full page of texels at once costs the first frame several milliseconds on a software rasteriser.
      glyphPages_.push_back(renderer_.CreateTexture(page.size, page.size, nullptr, TextureDef{}));
      glyphPageRows_.push_back(0);
    }
    if (!page.dirty()) continue;
    // The rows up to one below the new glyphs (what filtering at their lower edge reads) get all their texels
    // when the texture does not hold them yet; else only the changed box is sent.
    int x0 = page.dirtyX0, x1 = page.dirtyX1, y0 = page.dirtyY0, y1 = page.dirtyY1;
    int& rows = glyphPageRows_[p];
    // With no rows filled, a box covering rows 5 to 20 sends rows 0 to 21 at full width. A later
    // box over rows 8 to 16 needs only 17 rows, so just the box is sent.
    if (std::min(page.size, y1 + 1) > rows) {
      x0 = 0;
      x1 = page.size;
      y0 = std::min(y0, rows);
      y1 = std::min(page.size, y1 + 1);
      rows = y1;
    }
    // Coverage becomes the alpha of white texels, so the quad colour tints the glyphs.
    const int w = x1 - x0, h = y1 - y0;
    // Tightly packed, w texels to a row, while the page is read with its own width as the stride.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t a = page.pixels[static_cast<size_t>(y0 + y) * page.size + x0 + x];
        uint8_t* px = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        px[0] = px[1] = px[2] = 255;
        px[3] = a;
      }
    renderer_.UpdateTexture(glyphPages_[p], x0, y0, w, h, rgba.data());
    atlas_.MarkClean(p);
  }
}

// Lays the text out in the box from min to max and adds one interface quad per glyph. With a
// positive minimumSize the text is fitted to the box first, down to that size at the least.
void ViewSystem::AddText(const std::string& text, float size, glm::vec4 colour, int anchor, glm::vec2 min,
                         glm::vec2 max, bool wrap, int effect, glm::vec4 effectColour, float effectSize,
                         float minimumSize) {
  if (text.empty() || size <= 0.5f) return;
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(size + 0.5f));
  style.color = colour;
  // The anchor counts row by row, three to a row: 5 gives column 2 and row 1.
  style.horizontal = static_cast<HorizontalAlign>(anchor % 3);
  style.vertical = static_cast<VerticalAlign>(anchor / 3);
  style.wrap = wrap;
  if (effect == static_cast<int>(TextEffect::Outline)) {
    style.outlineWidth = std::max(1, static_cast<int>(effectSize + 0.5f));
    style.outlineColor = effectColour;
  } else if (effect == static_cast<int>(TextEffect::Shadow)) {
    style.shadowOffset = glm::vec2(std::max(1.0f, effectSize));
    style.shadowColor = effectColour;
  }
  if (minimumSize > 0.0f) {
    const glm::ivec2 box(max - min);
    // The key holds the size asked for; the fitted size replaces it in the style only after the
    // lookup. Remembering the result avoids fitting unchanged text again every frame.
    const auto key = std::make_tuple(text, style.pixelSize, box.x, box.y, wrap, style.outlineWidth);
    auto fitted = fittedSizes_.find(key);
    if (fitted == fittedSizes_.end()) {
      if (fittedSizes_.size() > 4096) fittedSizes_.clear(); // texts that keep changing (counters)
      const int least = std::max(1, static_cast<int>(minimumSize + 0.5f));
      fitted = fittedSizes_.emplace(key, TextLayout::FitPixelSize(atlas_, text, style, max - min, least)).first;
    }
    style.pixelSize = fitted->second;
  }
  const TextLayout layout = TextLayout::Make(atlas_, text, style, max - min);
  // Uploading follows the layout, since laying out can add new glyphs to the atlas, and these must
  // be in the textures before the frame is rendered.
  UploadGlyphPages();
  for (const GlyphQuad& q : layout.quads()) {
    OverlayQuad o;
    o.position = min + q.min;
    o.size = q.max - q.min;
    o.colour = q.color;
    o.texture = q.page < static_cast<int>(glyphPages_.size()) ? glyphPages_[q.page] : TextureId{};
    o.uvRect = q.uv;
    frame_.interface.push_back(o);
  }
}

void ViewSystem::AddInterface() {
  if (!ui_) return;
  // Pictures and text go into the same list in draw-list order, so a panel can cover text that
  // comes before it.
  for (const UiDrawItem& item : ui_->drawList().items) {
    if (const auto* quad = std::get_if<UiQuad>(&item)) {
      OverlayQuad o;
      o.position = quad->rect.min;
      o.size = quad->rect.size();
      o.colour = quad->tint;
      o.texture = InterfaceSpriteTexture(quad->sprite, o.size, quad->uv);
      o.uvRect = quad->uv;
      if (quad->radial) {
        o.fill = FillMode::Radial;
        o.fillAmount = quad->radialAmount;
        o.fillReverse = !quad->radialClockwise;
      }
      frame_.interface.push_back(o);
    } else if (const auto* run = std::get_if<UiTextRun>(&item)) {
      AddText(run->text, run->size, run->colour, static_cast<int>(run->alignment), run->rect.min, run->rect.max,
              run->wrap, static_cast<int>(run->effect), run->effectColour, run->effectSize, run->minimumSize);
    }
  }
}

void ViewSystem::OnDraw() {
  Engine& engine = Engine::Current();
  // Nothing carries over from the previous frame, so an object that is gone or disabled simply is
  // not added again.
  frame_ = RenderFrame{};
  sizedSprites_.BeginFrame();
  // Disabled cameras are passed on as well, with their view's enabled flag false.
  for (Camera* c : engine.FindObjectsOfType<Camera>()) frame_.cameras.push_back(c->View());
  const Camera* main = Camera::main();
  const glm::vec3 eye = main ? main->transform().position() : glm::vec3(0.0f);
  for (MeshRenderer* m : engine.FindObjectsOfType<MeshRenderer>()) {
    if (!m->enabled() || !m->mesh) continue;
    // Without a main camera there is no distance to judge by, so the null eye selects the full
    // mesh.
    frame_.draws.push_back({Mesh(m->MeshSeenFrom(main ? &eye : nullptr)), m->transform().WorldMatrix(), m->drawnMaterial(),
                            static_cast<uint32_t>(m->gameObject().layer)});
    if (!m->texture.empty() && !m->material.texture) frame_.draws.back().material.texture = MeshTexture(m->texture);
  }
  if (SceneLighting* l = engine.FindObjectOfType<SceneLighting>()) {
    // The sun is copied whole, then its direction is overwritten with the object's forward.
    frame_.light = l->sun;
    frame_.light.direction = l->transform().forward();
    frame_.ambientSky = l->ambientSky;
    frame_.ambientGround = l->ambientGround;
    frame_.fog = l->fog;
  }
  for (ParticleEmitter* e : engine.FindObjectsOfType<ParticleEmitter>())
    if (e->enabled() && e->system() && !e->system()->Quads().empty())
      frame_.particles.push_back(e->system()->Batch(SpriteTexture(e->texture), e->gameObject().layer));

  // 2D pictures: a higher sorting order is drawn a hair nearer the main camera, so it covers lower ones.
  {
    // The offset is 0.001 world units per order step: order 5 moves the quad 0.005 towards the
    // camera, and a negative order moves it away.
    const glm::vec3 towardCamera = main ? -main->transform().forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    for (SpriteRenderer* s : engine.FindObjectsOfType<SpriteRenderer>()) {
      if (!s->enabled() || s->color.a <= 0.0f) continue;
      const glm::mat4 world = s->transform().WorldMatrix();
      // The first two columns of the world matrix are the object's right and up axes with scale
      // included, so their lengths are the scale: a size of 1 by 2 at scale 3 is drawn 3 by 6.
      const glm::vec3 right(world[0]), up(world[1]);
      Billboard b;
      b.position = glm::vec3(world[3]) + towardCamera * (0.001f * static_cast<float>(s->sortingOrder));
      b.size = s->size * glm::vec2(glm::length(right), glm::length(up));
      b.colour = s->color;
      b.texture = s->sprite.empty() ? TextureId{} : SpriteTexture(s->sprite);
      if (right.x < 0.0f) b.uvRect = {1.0f, 0.0f, 0.0f, 1.0f};  // turned round: mirrored
      b.layer = static_cast<uint32_t>(s->gameObject().layer);
      frame_.billboards.push_back(b);
    }
  }

  // World labels sit under the interface: project them with the main camera.
  const glm::vec2 screen(drawable_);
  // The geometric mean of both ratios to 1280 by 720: 2560 by 1440 gives 2, and 1280 by 1440 gives
  // about 1.41. A drawable with a zero side falls back to 1.
  const float uiScale = std::min(screen.x / 1280.0f, screen.y / 720.0f) > 0
                            ? std::sqrt((screen.x / 1280.0f) * (screen.y / 720.0f))
                            : 1.0f;
  if (Camera* cam = Camera::main()) {
    const glm::vec3 eye = cam->transform().position();
    for (WorldLabel* label : engine.FindObjectsOfType<WorldLabel>()) {
      if (!label->enabled()) continue;
      const glm::vec3 at = label->transform().position() + label->offset;
      if (glm::distance(at, eye) > label->maxDistance) continue;
      // The label's point serves as both corners of the box, so the centred text has no width to
      // fit and sits around the point.
      if (auto p = cam->WorldToScreenPoint(at, screen))
        AddText(label->text, label->size * uiScale, label->colour, static_cast<int>(TextAnchor::MiddleCenter), *p, *p,
                false, static_cast<int>(label->effect), label->effectColour, 2.0f * uiScale);
    }
    if (ui_) {
      // The main camera is looked up on each call, so a camera change after this frame is followed
      // without setting the function again.
      ui_->worldToScreen = [this](glm::vec3 world) -> std::optional<glm::vec2> {
        if (Camera* c = Camera::main()) return c->WorldToScreenPoint(world, glm::vec2(drawable_));
        return std::nullopt;
      };
    }
  }
  AddInterface();

  std::vector<FullScreenOverlay*> overlays = engine.FindObjectsOfType<FullScreenOverlay>();
  // A stable sort leaves overlays of equal order in the order they were found.
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](const FullScreenOverlay* a, const FullScreenOverlay* b) { return a->order < b->order; });
  for (FullScreenOverlay* o : overlays)
    if (o->enabled() && o->colour.a > 0.0f)
      frame_.overlays.push_back({o->colour, SpriteTexture(o->sprite), o->aboveInterface});

  ShowPending();  // a frame presented late goes to the screen before this one is drawn over it
  renderer_.Render(frame_, drawable_);
  // Rendered but not yet presented; ShowPending clears this.
  pending_ = true;
  drewFrame_ = true;
}

// Does nothing unless a frame is waiting and a present function is set, so calling it repeatedly
// presents each frame once.
void ViewSystem::ShowPending() {
  if (!pending_ || !present_) return;
  pending_ = false;
  present_();
  const auto now = std::chrono::steady_clock::now();
  // The first present has no earlier one to measure from, so the gap is set from the second
  // onwards.
  if (presents_++ > 0) presentGap_ = std::chrono::duration<double>(now - lastPresent_).count();
  lastPresent_ = now;
}

// Returns an empty string on success, else the reason for the failure.
std::string ViewSystem::Screenshot(const std::string& path) {
  if (!drewFrame_) return "no frame has been drawn yet";
  std::string error;
  if (!renderer_.Screenshot(path, error)) return error;
  return {};
}

} // namespace fw
