// The channel's pictures: the service buttons' icons (privacy policy, customer service, more games, exit,
// language), the age-rating badges "My/Textrues/<age>" for the ages the settings can name, and the title
// emblem of the start-up notice screen. Icons are 128×128 on transparent, badges 160×192, the emblem 256×256.
#include "content/sprites/SpriteArt.h"

#include <array>
#include <cmath>
#include <string>

namespace sprites {

namespace {

using namespace palette;

fw::ImageRGBA Privacy() {
  SpritePainter p = IconPainter();
  const Shape shield = RoundedPolygon({{64, 10}, {110, 26}, {104, 76}, {64, 118}, {24, 76}, {18, 26}}, 8);
  PaintToken(p, shield, Glossy(Rgb(0x3aa86a), 0.22f));
  const Shape tick = Shape::Capsule({42, 62}, {58, 80}, 7) | Shape::Capsule({58, 80}, {88, 44}, 7);
  p.Fill(tick.Translated({0, 3}), Paint(Rgb(0x145a30, 0.5f)));
  p.Fill(tick, Paint::Vertical(44, 86, White(), OffWhite()));
  return p.ToImage();
}

fw::ImageRGBA Service() {
  SpritePainter p = IconPainter();
  const Shape bubble = Shape::RoundedBox(12, 18, 104, 74, 30) |
                       RoundedPolygon({{34, 80}, {58, 86}, {28, 112}}, 3);
  PaintToken(p, bubble, Glossy(Rgb(0x3aa0f0), 0.22f));
  for (float x : {38.0f, 64.0f, 90.0f}) {
    const Shape dot = Shape::Circle({x, 55}, 8);
    p.Fill(dot.Translated({0, 2}), Paint(Rgb(0x134a8a, 0.5f)));
    p.Fill(dot, Paint(White()));
  }
  return p.ToImage();
}

fw::ImageRGBA MoreGames() {
  SpritePainter p = IconPainter();
  const std::array<unsigned, 4> colours{0xf0483c, 0xffc233, 0x3aa86a, 0x3aa0f0};
  for (int i = 0; i < 4; ++i) {
    const float x = 14.0f + (i % 2) * 54.0f, y = 14.0f + (i / 2) * 54.0f;
    PaintToken(p, Shape::RoundedBox(x, y, 46, 46, 12), Glossy(Rgb(colours[i]), 0.22f));
  }
  return p.ToImage();
}

fw::ImageRGBA Exit() {
  SpritePainter p = IconPainter();
  PaintToken(p, Shape::Circle({64, 64}, 52), Glossy(Rgb(0xee4a3a), 0.22f));
  const float pi = 3.14159265f;
  const Shape power = Arc({64, 68}, 28, -pi / 2 + 0.75f, 1.5f * pi - 0.75f, 10) | Shape::Capsule({64, 28}, {64, 62}, 6);
  p.Fill(power.Translated({0, 3}), Paint(Rgb(0x7a1208, 0.5f)));
  p.Fill(power, Paint::Vertical(28, 100, White(), OffWhite()));
  return p.ToImage();
}

fw::ImageRGBA Language() {
  SpritePainter p = IconPainter();
  const Shape globe = Shape::Circle({64, 64}, 52);
  PaintToken(p, globe, Glossy(Rgb(0x2f8fd8), 0.22f));
  // A meridian, the equator and two parallels, clipped to the globe.
  const Shape lines = Shape::Line({64, 12}, {64, 116}, 6) | Shape::Line({12, 64}, {116, 64}, 6) |
                      Shape::Line({20, 38}, {108, 38}, 5) | Shape::Line({20, 90}, {108, 90}, 5);
  const Shape meridian = Shape::RoundedRect({64, 64}, {24, 50}, 24).Shell(6);
  p.Fill((lines | meridian) & globe, Paint(Rgb(0xe8f6ff, 0.85f)));
  return p.ToImage();
}

// A seven-segment digit in a box of `w` × `h` from its top-left corner, strokes `t` wide.
Shape Digit(int digit, float x, float y, float w, float h, float t) {
  //  a: top, b: top right, c: bottom right, d: bottom, e: bottom left, f: top left, g: middle
  static const std::array<const char*, 10> segments{"abcdef", "bc", "abdeg", "abcdg", "bcfg",
                                                     "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
  const float l = x + t * 0.5f, r = x + w - t * 0.5f, top = y + t * 0.5f, mid = y + h * 0.5f,
              bottom = y + h - t * 0.5f, rad = t * 0.5f;
  Shape out;
  for (const char* s = segments[digit]; *s; ++s) {
    Shape seg;
    switch (*s) {
      case 'a': seg = Shape::Capsule({l, top}, {r, top}, rad); break;
      case 'b': seg = Shape::Capsule({r, top}, {r, mid}, rad); break;
      case 'c': seg = Shape::Capsule({r, mid}, {r, bottom}, rad); break;
      case 'd': seg = Shape::Capsule({l, bottom}, {r, bottom}, rad); break;
      case 'e': seg = Shape::Capsule({l, mid}, {l, bottom}, rad); break;
      case 'f': seg = Shape::Capsule({l, top}, {l, mid}, rad); break;
      case 'g': seg = Shape::Capsule({l, mid}, {r, mid}, rad); break;
    }
    out = out | seg;
  }
  return out;
}

// The age-rating badge: a coloured shield-like plate with the age and a "+".
fw::ImageRGBA AgeBadge(int age, unsigned colour) {
  SpritePainter p(160, 192);
  const Shape plate = Shape::RoundedBox(10, 8, 140, 172, 26);
  Material m = Glossy(Rgb(colour), 0.2f);
  m.outlineWidth = 6.0f;
  PaintToken(p, plate, m);
  p.Fill(Shape::RoundedBox(22, 20, 116, 148, 18).Shell(4), Paint(Rgb(0xffffff, 0.8f)));
  const std::string text = std::to_string(age);
  const float digitW = 34.0f, digitH = 62.0f, gap = 8.0f, plusW = 30.0f;
  const float total = text.size() * digitW + (text.size() - 1) * gap + gap + plusW;
  float x = 80.0f - total * 0.5f;
  const float y = 50.0f;
  Shape glyphs;
  for (char c : text) {
    glyphs = glyphs | Digit(c - '0', x, y, digitW, digitH, 11.0f);
    x += digitW + gap;
  }
  const glm::vec2 plus{x + plusW * 0.5f, y + digitH * 0.5f};
  glyphs = glyphs | Shape::Capsule(plus - glm::vec2(plusW * 0.5f - 5, 0), plus + glm::vec2(plusW * 0.5f - 5, 0), 5) |
           Shape::Capsule(plus - glm::vec2(0, plusW * 0.5f - 5), plus + glm::vec2(0, plusW * 0.5f - 5), 5);
  p.Fill(glyphs.Translated({0, 3}), Paint(Rgb(0x000000, 0.35f)));
  p.Fill(glyphs, Paint(White()));
  // "AGE" is left to the label under the button; a bar at the foot keeps the badge from looking empty.
  p.Fill(Shape::RoundedBox(40, 136, 80, 14, 7), Paint(Rgb(0xffffff, 0.85f)));
  return p.ToImage();
}

fw::ImageRGBA TitleEmblem() {
  SpritePainter p(256, 256);
  p.SetView(2.0f, {0.0f, 0.0f});
  Material gold = Glossy(GoldLight(), 0.25f);
  gold.bottom = GoldDeep();
  gold.outlineWidth = 4.0f;
  PaintToken(p, Shape::Circle({64, 62}, 54), gold);
  p.Fill(Shape::Circle({64, 62}, 44), Paint::Vertical(18, 106, Rgb(0x4caf50), Rgb(0x2e7d32)));
  p.InnerShadow(Shape::Circle({64, 62}, 44), 5, Rgb(0x000000, 0.35f), {0, 3});
  const Shape track = Footprint({64, 66}, 0.95f, 0.0f);
  p.Fill(track.Translated({0, 3}), Paint(Rgb(0x0d3b10, 0.5f)));
  p.Fill(track, Paint::Vertical(20, 100, Cream(), CreamDeep()));
  return p.ToImage();
}

} // namespace

void AddServiceIcons(std::vector<SpriteRecipe>& out) {
  out.push_back({"icon_privacy", Privacy, {}});
  out.push_back({"icon_service", Service, {}});
  out.push_back({"icon_moregames", MoreGames, {}});
  out.push_back({"icon_exit", Exit, {}});
  out.push_back({"icon_language", Language, {}});
  out.push_back({"title_emblem", TitleEmblem, {}});
  // Green for the youngest rating, then blue, amber and red, as the rating boards colour them.
  struct Age {
    int age;
    unsigned colour;
  };
  for (const Age a : {Age{8, 0x3aa86a}, Age{12, 0x2f8fd8}, Age{16, 0xf0a020}, Age{18, 0xe0483c}})
    out.push_back({"My/Textrues/" + std::to_string(a.age), [a] { return AgeBadge(a.age, a.colour); }, {}});
}

} // namespace sprites
