// Effect sprites: the on-screen joystick, the blood vignette, particle dots and sparks.
#include "content/sprites/SpriteArt.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sprites {

namespace {

using namespace palette;
constexpr float kPi = 3.14159265f;

// Smooth value noise in 0..1 from a fixed integer hash: the same pattern on every run.
float Hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float Noise(glm::vec2 p) {
  const glm::vec2 i = glm::floor(p);
  const glm::vec2 f = p - i;
  const glm::vec2 u = f * f * (3.0f - 2.0f * f);
  const int x = static_cast<int>(i.x);
  const int y = static_cast<int>(i.y);
  const float a = Hash(x, y);
  const float b = Hash(x + 1, y);
  const float c = Hash(x, y + 1);
  const float d = Hash(x + 1, y + 1);
  return a + (b - a) * u.x + (c - a) * u.y + (a - b - c + d) * u.x * u.y;
}

// A translucent ring the knob moves inside, with four small arrowheads.
fw::ImageRGBA JoystickBase() {
  SpritePainter p(256, 256);
  const glm::vec2 c(128, 128);
  p.Fill(Shape::Circle(c, 122), Paint::Radial(c, 122, {{0.0f, Rgb(0x1a120c, 0.18f)}, {1.0f, Rgb(0x1a120c, 0.38f)}}));
  p.Fill(Shape::Ring(c, 117, 7), Paint(Rgb(0xffffff, 0.6f)));
  p.Fill(Shape::Ring(c, 122.5f, 2.5f), Paint(Rgb(0x000000, 0.35f)));
  p.Fill(Shape::Ring(c, 72, 3), Paint(Rgb(0xffffff, 0.2f)));
  for (int i = 0; i < 4; ++i) {
    const Shape head = RoundedPolygon({{128, 18}, {146, 38}, {110, 38}}, 3);
    p.Fill(head.Rotated(kPi * 0.5f * static_cast<float>(i), c), Paint(Rgb(0xffffff, 0.65f)));
  }
  return p.ToImage();
}

// The mini-map's face: a dark rim round a green field, one picture so its pixels are drawn once.
fw::ImageRGBA MiniMapFace() {
  SpritePainter p(256, 256);
  const glm::vec2 c(128, 128);
  p.Fill(Shape::Circle(c, 127), Paint(glm::vec4(0.16f, 0.10f, 0.05f, 0.92f)));
  // The field as it showed laid over the rim (0.88 of green, the rest the rim's colour).
  p.Fill(Shape::Circle(c, 127.0f * 190.0f / 204.0f), Paint(glm::vec4(0.160f, 0.313f, 0.166f, 0.99f)));
  return p.ToImage();
}

fw::ImageRGBA JoystickKnob() {
  SpritePainter p(128, 128);
  const Shape knob = Shape::Circle({64, 62}, 52);
  p.DropShadow(knob, {0, 4}, 4, WithAlpha(Shadow(), 0.4f));
  p.Fill(knob.Inflated(3), Paint(Rgb(0x3a2213, 0.85f)));
  p.Fill(knob, Paint::Radial({54, 44}, 80, {{0.0f, Rgb(0xffffff, 0.96f)}, {1.0f, Rgb(0xd8d0c4, 0.96f)}}));
  p.Bevel(knob, 6, glm::vec4(1, 1, 1, 0.6f), WithAlpha(Shadow(), 0.25f));
  // A shallow thumb dimple.
  const Shape dimple = Shape::Circle({64, 62}, 30);
  p.InnerShadow(dimple, 8, Rgb(0x6a5a48, 0.35f), {0, -3});
  p.Stroke(dimple.Translated({0, 1.5f}), 1.5f, Paint(Rgb(0xffffff, 0.5f)), Blend::Atop);
  return p.ToImage();
}

// Dark red creeping in from the edges, ragged, the centre clear: the screen when badly hurt.
fw::ImageRGBA VignetteBlood() {
  constexpr float w = 256;
  constexpr float h = 144;
  SpritePainter p(256, 144, 2);
  const Paint blood = Paint::Custom([](glm::vec2 q) {
    const glm::vec2 n = (q - glm::vec2(w * 0.5f, h * 0.5f)) / glm::vec2(w * 0.5f, h * 0.5f);
    // A rounded-square measure reaches into the corners more than an ellipse would.
    const float e = std::pow(std::pow(std::abs(n.x), 3.0f) + std::pow(std::abs(n.y), 3.0f), 1.0f / 3.0f);
    const float ragged = (Noise(q / 20.0f) - 0.5f) * 0.2f + (Noise(q / 8.0f) - 0.5f) * 0.06f;
    const float t = std::clamp((e + ragged - 0.6f) / 0.5f, 0.0f, 1.0f);
    const float alpha = t * t * (3.0f - 2.0f * t) * 0.92f;
    const glm::vec3 colour = glm::mix(glm::vec3(0.62f, 0.04f, 0.03f), glm::vec3(0.32f, 0.0f, 0.0f), t);
    return glm::vec4(colour, alpha);
  });
  p.Fill(Shape::RoundedBox(-2, -2, w + 4, h + 4, 0), blood);
  return p.ToImage();
}

fw::ImageRGBA SoftDot() {
  SpritePainter p(64, 64);
  const glm::vec2 c(32, 32);
  p.Fill(Shape::Circle(c, 32), Paint::Radial(c, 32, {{0.0f, Rgb(0xffffff, 1.0f)}, {0.25f, Rgb(0xffffff, 0.8f)},
                                                     {0.55f, Rgb(0xffffff, 0.32f)}, {0.8f, Rgb(0xffffff, 0.08f)},
                                                     {1.0f, Rgb(0xffffff, 0.0f)}}));
  return p.ToImage();
}

// A four-pointed glint with a soft glow: hit sparks, coin shine, level-up twinkles.
fw::ImageRGBA Spark() {
  SpritePainter p(64, 64, 4);
  const glm::vec2 c(32, 32);
  p.Fill(Shape::Circle(c, 22), Paint::Radial(c, 22, {{0.0f, Rgb(0xffffff, 0.7f)}, {1.0f, Rgb(0xffffff, 0.0f)}}));
  p.FillSoft(Shape::Star(c, 4, 30, 4.5f), Paint(Rgb(0xffffff)), 0.8f);
  p.FillSoft(Shape::Star(c, 4, 17, 3.0f, kPi * 0.25f), Paint(Rgb(0xffffff, 0.8f)), 0.8f);
  p.Fill(Shape::Circle(c, 4.5f), Paint(Rgb(0xffffff)));
  return p.ToImage();
}

} // namespace

void AddEffectSprites(std::vector<SpriteRecipe>& out) {
  out.push_back({"joystick_base", JoystickBase, {}});
  out.push_back({"joystick_knob", JoystickKnob, {}});
  out.push_back({"minimap_face", MiniMapFace, {}});
  out.push_back({"vignette_blood", VignetteBlood, {}});
  out.push_back({"soft_dot", SoftDot, {}});
  out.push_back({"spark", Spark, {}});
}

} // namespace sprites
