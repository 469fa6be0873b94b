/*
 * Builds the shared pieces of a scene straight into the engine it is given. The free functions
 * create scene objects or templates, set their components and hand back references into them, so
 * the engine owns what they make and the caller only borrows it. Clip ids are the one shared
 * state: PetSounds::Of finds or makes a single holder among the scene's root objects, Clip fills
 * its cache on demand, and OnDestroy gives the clips back. The advert and top bar are put together
 * from the UI kit's nodes, pictures and labels.
 */
#include "content/scenes/PetSceneKit.h"

#include "channel/Constant.h"
#include "content/audio/PetSounds.h"
#include "content/ui/UiKit.h"
#include "petgame/BGSoundController.h"
#include "petgame/MT_HouseAdvert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace content::pet {

namespace kit = content::ui;
using glm::vec2;
using glm::vec4;

// Searches the root objects only, so the holder must stay a root to be found again. One that is
// already pending destruction is passed over, since its clips are about to be unloaded; a new
// holder is made instead.
PetSounds& PetSounds::Of(fw::Engine& engine) {
  for (fw::GameObject* root : engine.roots())
    if (auto* s = root->GetComponent<PetSounds>(); s && !root->IsPendingDestroy()) return *s;
  return engine.CreateObject("PetSounds").AddComponent<PetSounds>();
}

// Looks the name up in a linear cache and loads the clip on a miss. An id of 0 is cached like any
// other, so that name is not loaded again while the cache lasts.
fw::ClipId PetSounds::Clip(std::string_view name) {
  fw::Audio& audio = fw::GlobalAudio();
  // Ids belong to the audio object that issued them. When another one has been installed, the
  // cached ids mean nothing to it, so they are dropped and the names load afresh.
  if (audio_ != &audio) {
    clips_.clear();
    audio_ = &audio;
  }
  for (const auto& [n, id] : clips_)
    if (n == name) return id;
  const fw::ClipId id = audio.LoadClip(GetPetSound(name));
  clips_.emplace_back(std::string(name), id);
  return id;
}

void PetSounds::OnDestroy() {
  // The stored pointer is compared before it is used: if the installed audio has changed, the old
  // one may be gone, and its ids must not be unloaded from the new one.
  if (audio_ == nullptr || audio_ != &fw::GlobalAudio()) return;
  for (const auto& entry : clips_)
    if (entry.second != 0) audio_->UnloadClip(entry.second);
  clips_.clear();
}

void AddCamera(fw::Engine& engine) {
  fw::GameObject& o = engine.CreateObject("Main Camera");
  // Behind the plane, turned to look back at it (-Z), so that +X is to the right on screen.
  o.transform().SetPosition(kViewCentre + glm::vec3(0.0f, 0.0f, 10.0f));
  o.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  auto& camera = o.AddComponent<fw::Camera>();
  camera.orthographic = true;
  // The size is half the view's height, so 6 shows 12 world units from top to bottom.
  camera.orthographicSize = kViewHalfHeight;
  camera.nearClipPlane = 0.1f;
  camera.farClipPlane = 50.0f;
  camera.clear = fw::ClearMode::Colour;
  camera.clearColour = {0.02f, 0.01f, 0.04f, 1.0f};
}

// The position is local: relative to the parent when one is given, otherwise the same as a world
// position.
fw::SpriteRenderer& AddSprite(fw::Engine& engine, const std::string& name, const std::string& sprite, vec2 size,
                              int order, glm::vec3 position, fw::GameObject* parent) {
  fw::GameObject& o = engine.CreateObject(name, parent);
  o.transform().SetLocalPosition(position);
  auto& r = o.AddComponent<fw::SpriteRenderer>();
  r.sprite = sprite;
  r.size = size;
  r.sortingOrder = order;
  return r;
}

fw::GameObject& SpriteTemplate(fw::Engine& engine, const std::string& name, const std::string& sprite, vec2 size,
                               int order, vec4 tint) {
  fw::GameObject& t = engine.CreateTemplate(name);
  auto& r = t.AddComponent<fw::SpriteRenderer>();
  r.sprite = sprite;
  r.size = size;
  r.sortingOrder = order;
  r.color = tint;
  return t;
}

fw::SpriteRenderer& AddBackground(fw::Engine& engine, const std::string& sprite) {
  // The full view height is 2 * 6 = 12 units, which makes the picture 12 * 16 / 9 = 21.33 wide and
  // fills a 16:9 view exactly. Order -100 keeps it behind sprites with higher orders.
  const float h = 2.0f * kViewHalfHeight;
  return AddSprite(engine, "Background", sprite, {h * 16.0f / 9.0f, h}, -100, kViewCentre);
}

void AddMusic(fw::Engine& engine) {
  fw::GameObject& o = engine.CreateObject("BGSound");
  auto& music = o.AddComponent<BGSoundController>();
  music.staticWord = "MainMenu";
  // Only the address is kept, so the sound GetPetSound refers to must outlive the controller.
  music.music = &GetPetSound("music-pet");
}

fw::ObjectRef AddInterstitialHost(fw::Engine& engine) {
  // With any other setting the result is an empty reference, which the caller has to allow for.
  if (Constant::settings().adsInterstitial != "house") return {};
  // The advert: a dark veil over everything with a panel for the program's other games.
  fw::GameObject& t = engine.CreateTemplate("HouseAdvertPanel");
  t.AddComponent<fw::Canvas>().sortOrder = 50;
  t.AddComponent<fw::UiRect>().Stretch();
  kit::Picture(t, "", vec4(0.0f, 0.0f, 0.0f, 0.82f));
  fw::GameObject& panel = kit::Node(engine, t, "Panel", {0.5f, 0.5f}, {760.0f, 520.0f});
  kit::Picture(panel, "panel");
  auto& header = kit::Node(engine, panel, "Header", {0.5f, 0.0f}, {520.0f, 96.0f}, {0.0f, -30.0f});
  kit::Picture(header, "panel_header");
  kit::Label(engine, kit::Fill(engine, header, "Text", 10.0f), "MORE GAMES FROM FENWOLD", 32.0f, kit::kGold);
  struct Tile {
    const char* name;
    const char* title;
    const char* line;
    const char* icon;
    float x;
  };
  // The tile centres are 340 apart and each tile is 300 wide, which leaves a gap of 40 between
  // them.
  for (const Tile& tile : {Tile{"DinoTile", "FENWOLD", "Raise a dinosaur, win battles", "icon_claw", -170.0f},
                           Tile{"RunnerTile", "BALL RUNNER", "Tilt, fall, dodge the blocks", "icon_run", 170.0f}}) {
    fw::GameObject& box = kit::Node(engine, panel, tile.name, {0.5f, 0.5f}, {300.0f, 250.0f}, {tile.x, 10.0f});
    kit::Picture(box, "tile");
    kit::Picture(kit::Node(engine, box, "Icon", {0.5f, 0.0f}, {110.0f, 110.0f}, {0.0f, 20.0f}), tile.icon);
    kit::Label(engine, kit::Node(engine, box, "Title", {0.5f, 0.0f}, {280.0f, 44.0f}, {0.0f, 136.0f}), tile.title, 30.0f,
               kit::kInk, fw::TextAnchor::MiddleCenter, false);
    kit::Label(engine, kit::Node(engine, box, "Line", {0.5f, 0.0f}, {280.0f, 40.0f}, {0.0f, 184.0f}), tile.line, 20.0f,
               kit::kInk, fw::TextAnchor::MiddleCenter, false);
  }
  fw::Button& more = kit::TextButton(engine, panel, "MoreGamesAdvert", {0.5f, 1.0f}, {240.0f, 84.0f}, {-130.0f, -30.0f},
                                     "button_green", "PLAY", 30.0f);
  more.AddListener([] { Constant::moreGame(); });
  kit::TextButton(engine, panel, "CloseAdvert", {0.5f, 1.0f}, {240.0f, 84.0f}, {130.0f, -30.0f}, "button_red", "CLOSE", 30.0f);
  auto& anim = panel.AddComponent<fw::PanelAnimation>();
  anim.playOnEnable = true;

  fw::GameObject& host = engine.CreateObject("InterstitialHost");
  host.AddComponent<MT_HouseAdvert>().panel = t;
  return host;
}

// The returned pointers are borrowed from objects under the canvas and are valid only as long as
// those live.
TopBar BuildTopBar(fw::Engine& engine, fw::GameObject& canvas) {
  TopBar out;
  fw::GameObject& box = kit::Node(engine, canvas, "DNA_Box", {0.0f, 0.0f}, {250.0f, 64.0f}, {24.0f, 18.0f});
  // The bar's pictures are no raycast targets, so presses on them go to whatever lies beneath.
  kit::Picture(box, "panel_dark", vec4(1.0f, 1.0f, 1.0f, 0.92f)).raycastTarget = false;
  kit::Picture(kit::Node(engine, box, "Icon", {0.0f, 0.5f}, {76.0f, 76.0f}, {-14.0f, 0.0f}), "icon_dna").raycastTarget = false;
  fw::GameObject& text = kit::Node(engine, box, "DNA_Show", {0.0f, 0.5f}, {160.0f, 54.0f}, {70.0f, 0.0f});
  out.DNA_Show = &kit::Label(engine, text, "0", 34.0f, kit::kCream, fw::TextAnchor::MiddleLeft);

  fw::GameObject& bar = kit::Node(engine, canvas, "Evolution", {0.5f, 0.0f}, {460.0f, 70.0f}, {0.0f, 14.0f});
  kit::Label(engine, kit::Node(engine, bar, "Title", {0.5f, 0.0f}, {460.0f, 30.0f}), "EVOLUTION", 22.0f, kit::kGold);
  out.Progress_fill = &kit::Bar(engine, bar, "Progress", {0.5f, 1.0f}, {440.0f, 36.0f}, {0.0f, 0.0f}, "bar_fill_yellow");
  // Renames the object holding the returned image, so that it is found as "Progress_fill" and not
  // under the name Bar gave it.
  out.Progress_fill->gameObject().name = "Progress_fill";
  return out;
}

void AddKeyHint(fw::Engine& engine, fw::GameObject& canvas, const std::string& text) {
  // Offsets grow downwards, so -12 from the bottom anchor lifts the hint off the edge.
  fw::GameObject& node = kit::Node(engine, canvas, "KeyHint", {0.0f, 1.0f}, {700.0f, 34.0f}, {20.0f, -12.0f});
  kit::Label(engine, node, text, 20.0f, vec4(1.0f, 1.0f, 1.0f, 0.75f), fw::TextAnchor::MiddleLeft);
}

} // namespace content::pet
