// Icons of things the player has or earns: gold, gems, hearts, energy, stars, medals, gifts, DNA, locks.
// All 128×128 on transparent, coloured, with the shared outline, shadow and gloss.
#include "content/sprites/SpriteArt.h"

#include <cmath>

namespace sprites {

namespace {

using namespace palette;
constexpr float kPi = 3.14159265f;

// A thin outline for the inner details of an icon.
Material Detail(glm::vec4 top, glm::vec4 bottom) {
  Material m;
  m.top = top;
  m.bottom = bottom;
  m.outlineWidth = 3.0f;
  m.shadowDrop = 0.0f;
  m.bevelWidth = 3.0f;
  m.gloss = 0.0f;
  return m;
}

// A gold coin seen almost face-on: its thickness shows below, a raised rim and an embossed star.
fw::ImageRGBA GoldCoin() {
  SpritePainter p = IconPainter();
  const Shape edge = Shape::Circle({64, 68}, 50);
  const Shape face = Shape::Circle({64, 61}, 50);
  Material body = Glossy(GoldDeep(), 0.05f);
  body.gloss = 0.0f;
  body.bevelWidth = 0.0f;
  PaintToken(p, edge | face, body);
  p.Fill(face, Paint::Vertical(11, 111, GoldLight(), palette::Gold()));
  p.Bevel(face, 6, glm::vec4(1, 1, 1, 0.7f), WithAlpha(Rgb(0xa35a00), 0.45f));
  const Shape inner = Shape::Circle({64, 61}, 36);
  p.Stroke(inner, 3.0f, Paint(Rgb(0xd98413, 0.9f)));
  p.Fill(inner.Inflated(-1.5f), Paint::Vertical(25, 97, Rgb(0xffc93a), Rgb(0xffe57a)));
  const Shape star = RoundedStar({64, 63}, 5, 25, 11.5f, 2.0f);
  p.Fill(star.Inflated(2.5f), Paint(Rgb(0xc06d08)));
  p.Fill(star, Paint::Vertical(38, 88, Rgb(0xfff6c4), Rgb(0xffcf40)));
  p.Gloss(face, 11, 111, 0.42f, 0.35f, 5);
  p.Fill(Shape::Capsule({34, 36}, {42, 28}, 4.0f), Paint(Rgb(0xffffff, 0.9f)));
  return p.ToImage();
}

// A cut gem: a crown of three facets over a pavilion of four, in pink and magenta.
fw::ImageRGBA Gem() {
  SpritePainter p = IconPainter();
  const glm::vec2 tip(64, 112);
  const Shape whole = RoundedPolygon({{40, 22}, {88, 22}, {110, 48}, tip, {18, 48}}, 3);
  Material m;
  m.gloss = 0.0f;
  m.bevelWidth = 0.0f;
  m.top = Rgb(0xff6fd0);
  m.bottom = Rgb(0xc2168a);
  PaintToken(p, whole, m);
  const glm::vec4 tones[] = {Rgb(0xffb8ec), Rgb(0xff7ad6), Rgb(0xf54fbe), Rgb(0xd92a9f), Rgb(0xa8177c)};
  // Crown: top table and two sides.
  p.Fill(Shape::Polygon({{40, 22}, {88, 22}, {78, 48}, {50, 48}}) & whole, Paint(tones[0]));
  p.Fill(Shape::Polygon({{40, 22}, {50, 48}, {18, 48}}) & whole, Paint(tones[1]));
  p.Fill(Shape::Polygon({{88, 22}, {110, 48}, {78, 48}}) & whole, Paint(tones[2]));
  // Pavilion: four facets meeting at the tip.
  p.Fill(Shape::Polygon({{18, 48}, {50, 48}, tip}) & whole, Paint(tones[2]));
  p.Fill(Shape::Polygon({{50, 48}, {78, 48}, tip}) & whole, Paint(tones[1]));
  p.Fill(Shape::Polygon({{78, 48}, {110, 48}, tip}) & whole, Paint(tones[4]));
  p.Fill(Shape::Polygon({{64, 48}, {78, 48}, tip}) & whole, Paint(tones[3]));
  const glm::vec4 line = Rgb(0xffffff, 0.45f);
  for (auto [a, b] : {std::pair{glm::vec2{18, 48}, glm::vec2{110, 48}}, std::pair{glm::vec2{50, 48}, tip},
                      std::pair{glm::vec2{78, 48}, tip}, std::pair{glm::vec2{40, 22}, glm::vec2{50, 48}},
                      std::pair{glm::vec2{88, 22}, glm::vec2{78, 48}}}) {
    p.Fill(Shape::Capsule(a, b, 0.9f) & whole, Paint(line));
  }
  p.Bevel(whole, 4, glm::vec4(1, 1, 1, 0.6f), WithAlpha(Shadow(), 0.3f));
  // A twinkle on the table.
  p.Fill(Shape::Star({52, 34}, 4, 10, 2.5f), Paint(Rgb(0xffffff, 0.95f)));
  return p.ToImage();
}

// A padlock: a steel shackle over a gold body with a keyhole.
fw::ImageRGBA Lock() {
  SpritePainter p = IconPainter();
  const Shape shackle = (Shape::Ring({64, 48}, 25, 13) & Shape::HalfPlane({0, 50}, {0, 1})) |
                        Shape::Line({39, 48}, {39, 70}, 13) | Shape::Line({89, 48}, {89, 70}, 13);
  Material steel = Glossy(Rgb(0xc9d1d8), 0.2f);
  steel.gloss = 0.0f;
  PaintToken(p, shackle, steel);
  const Shape body = Shape::RoundedBox(22, 60, 84, 56, 14);
  PaintToken(p, body, Glossy(palette::Gold(), 0.3f));
  const Shape keyhole = Shape::Circle({64, 81}, 8.5f) | RoundedPolygon({{59, 84}, {69, 84}, {72, 102}, {56, 102}}, 2);
  p.Fill(keyhole, Paint(Rgb(0x5a3410)));
  // A light lip below the hole: it is cut into the metal.
  p.Fill(keyhole.Translated({0, 2.0f}) - keyhole, Paint(Rgb(0xffffff, 0.45f)));
  return p.ToImage();
}

// A gold medal on a two-coloured ribbon: the "cleared" mark of a mission.
fw::ImageRGBA Medal() {
  SpritePainter p = IconPainter();
  Material back = Glossy(Rgb(0x2e7fd6), 0.12f);
  back.gloss = 0.0f;
  Material front = Glossy(Rgb(0xe8453a), 0.12f);
  front.gloss = 0.0f;
  PaintToken(p, RoundedPolygon({{72, 8}, {96, 8}, {78, 62}, {54, 62}}, 2), back);
  PaintToken(p, RoundedPolygon({{32, 8}, {56, 8}, {74, 62}, {50, 62}}, 2), front);
  const Shape disc = Shape::Circle({64, 82}, 36);
  PaintToken(p, disc, Glossy(palette::Gold(), 0.28f));
  p.Stroke(Shape::Circle({64, 82}, 26), 3.0f, Paint(Rgb(0xd07a0c, 0.85f)));
  const Shape star = RoundedStar({64, 84}, 5, 18, 8, 1.5f);
  p.Fill(star.Inflated(2.0f), Paint(Rgb(0xc06d08)));
  p.Fill(star, Paint::Vertical(66, 100, Rgb(0xfff6c4), Rgb(0xffcf40)));
  p.Fill(Shape::Capsule({42, 66}, {48, 59}, 3.5f), Paint(Rgb(0xffffff, 0.9f)));
  return p.ToImage();
}

fw::ImageRGBA Heart() {
  SpritePainter p = IconPainter();
  const Shape lobes = Shape::Circle({44, 48}, 27) | Shape::Circle({84, 48}, 27);
  const Shape point = RoundedPolygon({{20, 60}, {108, 60}, {64, 110}}, 8);
  const Shape heart = lobes.SmoothUnion(point, 10);
  PaintToken(p, heart, Glossy(Rgb(0xf0384a), 0.25f));
  p.Fill(Shape::Capsule({30, 44}, {38, 32}, 5.5f), Paint(Rgb(0xffffff, 0.9f)));
  return p.ToImage();
}

fw::ImageRGBA Energy() {
  SpritePainter p = IconPainter();
  const Shape bolt = RoundedPolygon({{64, 6}, {100, 6}, {80, 46}, {108, 46}, {44, 122}, {58, 70}, {24, 70}}, 3.5f);
  Material m;
  m.top = Rgb(0xfff27a);
  m.bottom = Rgb(0xffa514);
  PaintToken(p, bolt, m);
  return p.ToImage();
}

// A red gift box with a gold ribbon and bow.
fw::ImageRGBA Gift() {
  SpritePainter p = IconPainter();
  Material gold = Glossy(palette::Gold(), 0.28f);
  gold.gloss = 0.0f;
  // The bow's loops behind the lid.
  PaintToken(p, TaperedStroke({62, 46}, {30, 10}, {34, 44}, 22) | TaperedStroke({66, 46}, {98, 10}, {94, 44}, 22), gold);
  // The ribbon runs down the middle of the box and of the lid, each inside its own outline.
  const Shape ribbon = Shape::Line({64, 40}, {64, 118}, 18);
  const Shape box = Shape::RoundedBox(22, 62, 84, 52, 8);
  PaintToken(p, box, Glossy(Rgb(0xe23b35), 0.18f));
  p.Fill(ribbon & box, Paint::Vertical(62, 114, GoldLight(), GoldDeep()));
  const Shape lid = Shape::RoundedBox(14, 44, 100, 24, 8);
  PaintToken(p, lid, Glossy(Rgb(0xf4534a), 0.2f));
  p.Fill(ribbon & lid, Paint::Vertical(44, 68, GoldLight(), palette::Gold()));
  p.Gloss(lid, 44, 68, 0.5f, 0.3f, 3);
  PaintToken(p, Shape::Circle({64, 44}, 9), Detail(GoldLight(), palette::Gold()));
  return p.ToImage();
}

fw::ImageRGBA Star() {
  SpritePainter p = IconPainter();
  Material m;
  m.top = Rgb(0xffec78);
  m.bottom = Rgb(0xffa418);
  PaintToken(p, RoundedStar({64, 68}, 5, 58, 27, 6), m);
  return p.ToImage();
}

// A double helix leaning to the right: a green and a blue strand crossing twice, joined by cream rungs.
fw::ImageRGBA Dna() {
  SpritePainter p = IconPainter();
  const glm::vec2 centre(64, 64);
  const float lean = 0.42f;
  constexpr float kAmplitude = 27.0f;
  constexpr float kLength = 96.0f;
  auto place = [&](float t, float across) {
    const glm::vec2 local(across, -kLength * 0.5f + kLength * t);
    return centre + glm::vec2(std::cos(lean) * local.x - std::sin(lean) * local.y,
                              std::sin(lean) * local.x + std::cos(lean) * local.y);
  };
  auto across = [&](float t) { return kAmplitude * std::sin(kPi * 0.5f + 2.0f * kPi * t); };
  // One strand between two fractions of its length; the other strand is the same, mirrored.
  auto strand = [&](float from, float to, float side) {
    std::vector<glm::vec2> points;
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
      const float t = from + (to - from) * static_cast<float>(i) / kSteps;
      points.push_back(place(t, side * across(t)));
    }
    return Shape::Polyline(points, 5.5f);
  };
  Shape rungs;
  for (float t : {0.04f, 0.14f, 0.36f, 0.5f, 0.64f, 0.86f, 0.96f}) {
    rungs = rungs | Shape::Capsule(place(t, across(t)), place(t, -across(t)), 3.0f);
  }
  Material rung = Glossy(Cream(), 0.05f);
  rung.outlineWidth = 3.0f;
  rung.gloss = 0.0f;
  PaintToken(p, rungs, rung);
  Material blue = Glossy(Rgb(0x4fb3ff), 0.2f);
  blue.gloss = 0.0f;
  blue.outlineWidth = 4.0f;
  blue.bevelWidth = 3.0f;
  Material green = blue;
  green.top = Shade(Rgb(0x6ad84a), 0.2f);
  green.bottom = Shade(Rgb(0x6ad84a), -0.2f);
  // The strands swap places at each crossing (a quarter and three quarters along): back pieces first.
  PaintToken(p, strand(0.0f, 0.25f, -1.0f), blue);
  PaintToken(p, strand(0.25f, 0.75f, 1.0f), green);
  PaintToken(p, strand(0.75f, 1.0f, -1.0f), blue);
  PaintToken(p, strand(0.0f, 0.25f, 1.0f), green);
  PaintToken(p, strand(0.25f, 0.75f, -1.0f), blue);
  PaintToken(p, strand(0.75f, 1.0f, 1.0f), green);
  return p.ToImage();
}

} // namespace

void AddItemIcons(std::vector<SpriteRecipe>& out) {
  out.push_back({"icon_gold", GoldCoin, {}});
  out.push_back({"icon_gem", Gem, {}});
  out.push_back({"icon_lock", Lock, {}});
  out.push_back({"icon_medal", Medal, {}});
  out.push_back({"icon_heart", Heart, {}});
  out.push_back({"icon_energy", Energy, {}});
  out.push_back({"icon_gift", Gift, {}});
  out.push_back({"icon_star", Star, {}});
  out.push_back({"icon_dna", Dna, {}});
}

} // namespace sprites
