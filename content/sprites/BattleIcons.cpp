// Icons of the battle's action buttons: attack (claw marks), growl (a roaring head), run (a footprint at
// speed) and skill (a flame). 128×128 on transparent, made to sit on "button_round".
#include "content/sprites/SpriteArt.h"

#include <glm/geometric.hpp>
#include <cmath>

namespace sprites {

namespace {

using namespace palette;

// Three curved scratch marks, top right to bottom left; the outer two shorter.
fw::ImageRGBA Claw() {
  SpritePainter p = IconPainter();
  const glm::vec2 a(94, 14);
  const glm::vec2 c(86, 72);
  const glm::vec2 b(34, 112);
  const glm::vec2 across = glm::normalize(glm::vec2(b.y - a.y, a.x - b.x)) * 29.0f;
  const glm::vec2 mid = (a + b) * 0.5f;
  Shape slashes;
  for (int i = -1; i <= 1; ++i) {
    const float length = i == 0 ? 0.95f : 0.75f;
    const glm::vec2 o = across * static_cast<float>(i);
    auto place = [&](glm::vec2 q) { return mid + o + (q - mid) * length; };
    slashes = slashes | TaperedStroke(place(a), place(c), place(b), i == 0 ? 19.0f : 16.0f);
  }
  Material m = WhiteIcon();
  m.bottom = Rgb(0xffe2d6);
  PaintToken(p, slashes, m);
  return p.ToImage();
}

// A dinosaur head in profile, jaws wide open, with sound waves coming out.
fw::ImageRGBA Roar() {
  SpritePainter p = IconPainter();
  const Shape upper = RoundedPolygon({{8, 58}, {14, 34}, {34, 20}, {58, 18}, {78, 26}, {92, 40}, {88, 50}, {58, 50}, {34, 64}}, 6);
  const Shape lower = RoundedPolygon({{22, 70}, {46, 66}, {80, 76}, {84, 86}, {60, 98}, {34, 98}, {18, 86}}, 6);
  Shape teeth;
  for (float x : {62.0f, 72.0f, 82.0f}) teeth = teeth | Shape::Polygon({{x - 4.5f, 49}, {x + 4.5f, 49}, {x, 60}});
  for (float x : {52.0f, 64.0f, 74.0f}) {
    const float y = 66 + (x - 46) * 0.29f;
    teeth = teeth | Shape::Polygon({{x - 4.5f, y + 3}, {x + 4.5f, y + 3}, {x, y - 7}});
  }
  // The inside of the mouth, behind the jaws and teeth.
  Material mouth = Glossy(Rgb(0xb8322c), 0.15f);
  mouth.gloss = 0.0f;
  mouth.bevelWidth = 0.0f;
  PaintToken(p, RoundedPolygon({{30, 62}, {88, 46}, {84, 80}}, 4), mouth);
  Material head = Glossy(Rgb(0xffffff), 0.0f);
  head.bottom = Rgb(0xe9e2d6);
  head.gloss = 0.0f;
  head.bevelLight = 0.0f;
  PaintToken(p, lower | upper | teeth, head);
  p.Fill(Shape::Circle({52, 32}, 5.5f), Paint(Ink()));
  p.Fill(Shape::Circle({50.5f, 30.5f}, 1.8f), Paint(White()));
  // A brow ridge and nostril.
  p.Fill(Shape::Capsule({42, 24}, {60, 22}, 2.5f), Paint(Ink()));
  p.Fill(Shape::Capsule({82, 34}, {85, 35}, 2.2f), Paint(Ink()));
  PaintToken(p, Arc({88, 64}, 18, -0.7f, 0.7f, 8) | Arc({88, 64}, 32, -0.65f, 0.65f, 8), WhiteIcon());
  return p.ToImage();
}

// A three-toed footprint leaning forward, with speed lines behind it.
fw::ImageRGBA Run() {
  SpritePainter p = IconPainter();
  const Shape lines = Shape::Capsule({12, 54}, {32, 54}, 5) | Shape::Capsule({6, 74}, {36, 74}, 5) |
                      Shape::Capsule({14, 94}, {36, 94}, 5);
  PaintToken(p, lines | Footprint({78, 70}, 1.2f, 0.3f), WhiteIcon());
  return p.ToImage();
}

// A flame: an orange body with a yellow heart.
fw::ImageRGBA Skill() {
  SpritePainter p = IconPainter();
  const Shape base = Shape::Circle({64, 84}, 32);
  const Shape tongue = TaperedStroke({44, 96}, {40, 50}, {64, 6}, 44);
  const Shape left = TaperedStroke({44, 100}, {24, 70}, {28, 40}, 22);
  const Shape right = TaperedStroke({84, 100}, {100, 72}, {96, 36}, 24);
  const Shape flame = base.SmoothUnion(tongue, 12).SmoothUnion(left, 8).SmoothUnion(right, 8);
  Material outer;
  outer.top = Rgb(0xff5a1a);
  outer.bottom = Rgb(0xffa21f);
  outer.gloss = 0.0f;
  PaintToken(p, flame, outer);
  const Shape heart = flame.Scaled(0.55f, {64, 112}).Translated({0, -4});
  p.FillSoft(heart.Inflated(2), Paint(Rgb(0xffd23a, 0.9f)), 3.0f, Blend::Atop);
  p.Fill(heart, Paint::Vertical(60, 112, Rgb(0xfff6b0), Rgb(0xffe05a)), Blend::Atop);
  return p.ToImage();
}

} // namespace

void AddBattleIcons(std::vector<SpriteRecipe>& out) {
  out.push_back({"icon_claw", Claw, {}});
  out.push_back({"icon_roar", Roar, {}});
  out.push_back({"icon_run", Run, {}});
  out.push_back({"icon_skill", Skill, {}});
}

} // namespace sprites
