// Bars: a dark trough and three glossy fills made to be drawn inside it and cut by a horizontal fill.
//
// The fills have small corner radii and purely vertical shading, so stretching them sideways (and cutting
// them at any fill amount) keeps their look; the trough's rounded ends want 9-slicing when stretched far.
#include "content/sprites/SpriteArt.h"

namespace sprites {

namespace {

using namespace palette;

fw::ImageRGBA BarBack() {
  SpritePainter p(256, 48);
  const Shape outer = Shape::RoundedBox(2, 2, 252, 44, 15);
  const Shape trough = Shape::RoundedBox(6, 6, 244, 36, 11);
  p.Fill(outer, Paint(Ink()));
  p.Fill(trough, Paint::Vertical(6, 42, Rgb(0x2c1c12), Rgb(0x5a4030)));
  p.InnerShadow(trough, 6, Rgb(0x000000, 0.5f), {0, 3});
  // A faint light line along the bottom inside edge: the trough has depth.
  p.Fill(trough - trough.Translated({0, -2}), Paint(Rgb(0xffffff, 0.18f)));
  return p.ToImage();
}

fw::ImageRGBA BarFill(glm::vec4 light, glm::vec4 base, glm::vec4 deep) {
  SpritePainter p(256, 36);
  const Shape bar = Shape::RoundedBox(0.5f, 0.5f, 255, 35, 9);
  p.Fill(bar, Paint::Linear({0, 0.5f}, {0, 35.5f}, {{0.0f, light}, {0.45f, base}, {1.0f, deep}}));
  // A bright band across the top half and a darker line along the bottom.
  p.Fill(Shape::RoundedBox(6, 4, 244, 11, 5.5f), Paint::Vertical(4, 15, Rgb(0xffffff, 0.6f), Rgb(0xffffff, 0.15f)),
         Blend::Atop);
  p.Fill(bar & Shape::HalfPlane({0, 31}, {0, -1}), Paint(WithAlpha(Shade(deep, -0.25f), 0.6f)), Blend::Atop);
  return p.ToImage();
}

} // namespace

void AddBarSprites(std::vector<SpriteRecipe>& out) {
  out.push_back({"bar_back", BarBack, {18, 18, 18, 18}});
  const SpriteBorder fill{12, 0, 12, 0}; // stretched along only
  out.push_back({"bar_fill_red", [] { return BarFill(Rgb(0xff9a84), Rgb(0xf0402f), Rgb(0xa81c14)); }, fill});
  out.push_back({"bar_fill_blue", [] { return BarFill(Rgb(0x9ee6ff), Rgb(0x2f9ef0), Rgb(0x165bb0)); }, fill});
  out.push_back({"bar_fill_yellow", [] { return BarFill(Rgb(0xfff3a0), Rgb(0xffc62a), Rgb(0xd07c0c)); }, fill});
}

} // namespace sprites
