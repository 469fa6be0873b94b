// What the pet game's two scenes share: the 2D camera over the plane z = 0, pictures in the world, the
// scene's sound clips, the music that carries across both scenes, the optional advert host and the top bar
// (DNA in hand and the pet's evolution bar).
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace fw {
class Image;
class SpriteRenderer;
class Text;
} // namespace fw

namespace content::pet {

// The middle of the pet's and the farm's rectangles, where the camera looks.
inline constexpr glm::vec3 kViewCentre{0.15f, 0.25f, 0.0f};
inline constexpr float kViewHalfHeight = 6.0f;

// The scene's clips, loaded on first use into the installed audio and unloaded with the scene.
class PetSounds : public fw::Behaviour<PetSounds> {
public:
  static PetSounds& Of(fw::Engine& engine);
  fw::ClipId Clip(std::string_view name);
  void OnDestroy() override;

private:
  fw::Audio* audio_ = nullptr;
  std::vector<std::pair<std::string, fw::ClipId>> clips_;
};

void AddCamera(fw::Engine& engine);
// A picture in the world (a scene object, or a template's child when `parent` is given).
fw::SpriteRenderer& AddSprite(fw::Engine& engine, const std::string& name, const std::string& sprite,
                              glm::vec2 size, int order, glm::vec3 position, fw::GameObject* parent = nullptr);
// A template holding one picture.
fw::GameObject& SpriteTemplate(fw::Engine& engine, const std::string& name, const std::string& sprite,
                               glm::vec2 size, int order, glm::vec4 tint = glm::vec4(1.0f));
fw::SpriteRenderer& AddBackground(fw::Engine& engine, const std::string& sprite);
void AddMusic(fw::Engine& engine);
// The interstitial advert host when the settings name one, else nothing.
fw::ObjectRef AddInterstitialHost(fw::Engine& engine);

struct TopBar {
  fw::Text* DNA_Show = nullptr;
  fw::Image* Progress_fill = nullptr;
};
TopBar BuildTopBar(fw::Engine& engine, fw::GameObject& canvas);
// A plain one-line hint at the bottom left (the keys of the screen).
void AddKeyHint(fw::Engine& engine, fw::GameObject& canvas, const std::string& text);

} // namespace content::pet
