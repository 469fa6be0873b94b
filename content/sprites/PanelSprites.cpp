// Panels: the cream menu panel, the dark HUD backing, the title ribbon, list rows and the notification badge.
#include "content/sprites/SpriteArt.h"

namespace sprites {

namespace {

using namespace palette;

// A cream sheet in a carved orange-wood frame with gold rivets in the corners.
fw::ImageRGBA Panel() {
  SpritePainter p(512, 384);
  const Shape outer = Shape::RoundedBox(6, 4, 500, 368, 44);
  const Shape frame = Shape::RoundedBox(11, 9, 490, 358, 39);
  const Shape sheet = Shape::RoundedBox(28, 26, 456, 324, 24);
  p.DropShadow(outer, {0, 6}, 5, WithAlpha(Shadow(), 0.4f));
  p.Fill(outer, Paint(Ink()));
  p.Fill(frame, Paint::Vertical(9, 367, Rgb(0xf7a94f), Rgb(0xc9672a)));
  p.Bevel(frame, 7, glm::vec4(1, 1, 1, 0.6f), WithAlpha(Shadow(), 0.35f));
  // The sheet sits a little below the frame's face: a dark lip above it, a light one below.
  p.Fill(sheet.Inflated(4), Paint::Vertical(22, 354, Rgb(0x9c4f1c), Rgb(0xe59a52)));
  p.Fill(sheet, Paint::Radial({256, 140}, 300, {{0.0f, Rgb(0xfffbef)}, {1.0f, CreamDeep()}}));
  p.InnerShadow(sheet, 10, WithAlpha(Rgb(0x8a4b1c), 0.35f), {0, 5});
  for (glm::vec2 rivet : {glm::vec2{28, 24}, glm::vec2{484, 24}, glm::vec2{28, 350}, glm::vec2{484, 350}}) {
    Material m = Glossy(Gold(), 0.3f);
    m.outlineWidth = 2.5f;
    m.shadowDrop = 1.5f;
    m.shadowBlur = 1.5f;
    m.bevelWidth = 2.5f;
    m.gloss = 0.0f;
    PaintToken(p, Shape::Circle(rivet, 7), m);
  }
  return p.ToImage();
}

// Smoked glass for HUD backgrounds: readable white text over any part of the 3D view.
fw::ImageRGBA PanelDark() {
  SpritePainter p(256, 128);
  const Shape body = Shape::RoundedBox(3, 3, 250, 122, 28);
  p.Fill(body, Paint::Vertical(3, 125, Rgb(0x2a1f18, 0.66f), Rgb(0x120c08, 0.72f)));
  p.Stroke(body.Inflated(-2.5f), 2.0f, Paint::Vertical(3, 125, Rgb(0xffffff, 0.28f), Rgb(0xffffff, 0.08f)));
  p.Stroke(body.Inflated(-0.75f), 1.5f, Paint(Rgb(0x000000, 0.45f)));
  return p.ToImage();
}

// A red-orange title ribbon with folded tails at both ends, for panel titles in white outlined text.
fw::ImageRGBA PanelHeader() {
  SpritePainter p(512, 128);
  const glm::vec4 tail = Rgb(0xc8401d);
  const glm::vec4 fold = Rgb(0x7e220f);
  // Tails: behind the band, lower, with a notch cut into the outer end.
  const Shape leftTail = RoundedPolygon({{10, 42}, {96, 42}, {96, 106}, {10, 106}, {34, 74}}, 4);
  const Shape rightTail = leftTail.MirroredX(256);
  const Shape band = Shape::RoundedBox(52, 16, 408, 76, 12);
  // The folds: where the band turns back into the tails.
  const Shape leftFold = Shape::Polygon({{52, 80}, {96, 80}, {96, 106}});
  const Shape rightFold = leftFold.MirroredX(256);
  for (const Shape& t : {leftTail, rightTail}) {
    p.DropShadow(t.Inflated(4), {0, 4}, 3, WithAlpha(Shadow(), 0.35f));
    p.Fill(t.Inflated(4), Paint(Ink()));
    p.Fill(t, Paint::Vertical(42, 106, Shade(tail, 0.12f), Shade(tail, -0.18f)));
    p.Bevel(t, 4, glm::vec4(1, 1, 1, 0.35f), WithAlpha(Shadow(), 0.3f));
  }
  for (const Shape& f : {leftFold, rightFold}) {
    p.Fill(f.Inflated(2), Paint(Ink()));
    p.Fill(f, Paint(fold));
  }
  p.DropShadow(band.Inflated(4), {0, 5}, 4, WithAlpha(Shadow(), 0.4f));
  p.Fill(band.Inflated(4), Paint(Ink()));
  p.Fill(band, Paint::Vertical(16, 92, Rgb(0xff9a4a), Rgb(0xe2461f)));
  p.Bevel(band, 6, glm::vec4(1, 1, 1, 0.55f), WithAlpha(Shadow(), 0.3f));
  p.Gloss(band, 16, 92, 0.45f, 0.35f, 4);
  // A seam just inside the long edges: the ribbon reads as cloth (continuous, so it stretches cleanly).
  for (float y : {25.0f, 83.0f}) p.Fill(Shape::Capsule({66, y}, {446, y}, 1.1f), Paint(Rgb(0xffd9a8, 0.6f)));
  return p.ToImage();
}

// A list row: a light card with a soft lip below, on the cream panel.
fw::ImageRGBA Tile() {
  SpritePainter p(512, 128);
  const Shape card = Shape::RoundedBox(4, 4, 504, 116, 24);
  const Shape face = Shape::RoundedBox(7, 7, 498, 104, 21);
  p.DropShadow(card, {0, 3}, 3, WithAlpha(Rgb(0x7a4a1c), 0.3f));
  p.Fill(card, Paint(Rgb(0xb98147)));
  p.Fill(card.Inflated(-3), Paint(Rgb(0xe3c08a)));
  p.Fill(face, Paint::Vertical(7, 111, Rgb(0xfffdf6), Rgb(0xfbeccc)));
  p.Bevel(face, 4, glm::vec4(1, 1, 1, 0.8f), WithAlpha(Rgb(0x8a5a26), 0.25f));
  return p.ToImage();
}

// The red dot that says "something to do here", with a white rim so it reads on any colour.
fw::ImageRGBA Badge() {
  SpritePainter p(64, 64, 4);
  const glm::vec2 c(32, 31);
  p.DropShadow(Shape::Circle(c, 27), {0, 2}, 2, WithAlpha(Shadow(), 0.45f));
  p.Fill(Shape::Circle(c, 27), Paint(Ink()));
  p.Fill(Shape::Circle(c, 25), Paint(White()));
  const Shape dot = Shape::Circle(c, 19);
  p.Fill(dot, Paint::Vertical(12, 50, Rgb(0xff6a55), Rgb(0xd81e1e)));
  p.Bevel(dot, 4, glm::vec4(1, 1, 1, 0.4f), WithAlpha(Shadow(), 0.3f));
  p.Fill(Shape::Capsule({24, 20}, {32, 18}, 3.5f), Paint(Rgb(0xffffff, 0.75f)));
  return p.ToImage();
}

} // namespace

void AddPanelSprites(std::vector<SpriteRecipe>& out) {
  out.push_back({"panel", Panel, {56, 54, 56, 60}});
  out.push_back({"panel_dark", PanelDark, {32, 32, 32, 32}});
  out.push_back({"panel_header", PanelHeader, {104, 0, 104, 0}});
  out.push_back({"tile", Tile, {30, 30, 30, 40}});
  out.push_back({"badge", Badge, {}});
}

} // namespace sprites
