// Buttons: candy-like rounded faces on a darker lip that reads as the button's depth.
#include "content/sprites/SpriteArt.h"

namespace sprites {

namespace {

using namespace palette;

// Colours of one button: the face shades from top to bottom, and lip is the darker edge below it.
// An entry that leaves out gloss gets the default.
struct ButtonColours {
  glm::vec4 top;
  glm::vec4 bottom;
  glm::vec4 lip;
  float gloss = 0.45f;
};

// Paints from back to front: shadow, ink outline, lip, face, then highlights. The face is 10
// pixels shorter than the lip and starts at the same top, so a 10-pixel strip of lip stays visible
// underneath.
fw::ImageRGBA Button(ButtonColours c) {
  SpritePainter p(256, 104);
  const Shape outer = Shape::RoundedBox(4, 4, 248, 92, 30);
  const Shape lip = Shape::RoundedBox(8, 8, 240, 84, 26);
  const Shape face = Shape::RoundedBox(8, 8, 240, 74, 26);
  p.DropShadow(outer, {0, 4}, 3, WithAlpha(Shadow(), 0.35f));
  p.Fill(outer, Paint(Ink()));
  p.Fill(lip, Paint(c.lip));
  p.Fill(face, Paint::Vertical(8, 82, c.top, c.bottom));
  p.Bevel(face, 6, glm::vec4(1, 1, 1, 0.5f), WithAlpha(c.lip, 0.5f));
  p.Gloss(face, 8, 82, 0.5f, c.gloss, 5);
  // A small glint in the upper-left corner (inside the left 9-slice border, so it never stretches).
  p.Fill(Shape::Capsule({18, 24}, {26, 17}, 3.5f), Paint(Rgb(0xffffff, 0.85f * c.gloss / 0.45f)));
  // Opacity follows the gloss, with 0.45 as full strength: a gloss of 0.25 gives about 0.39 in
  // place of 0.7.
  p.Fill(Shape::Circle({32.5f, 14.5f}, 2.5f), Paint(Rgb(0xffffff, 0.7f * c.gloss / 0.45f)));
  return p.ToImage();
}

// The round base of the battle's action buttons; the icon goes on top.
fw::ImageRGBA ButtonRound() {
  SpritePainter p(160, 160);
  const Shape outer = Shape::Circle({80, 78}, 72);
  const Shape lip = Shape::Circle({80, 78}, 67);
  // Five pixels smaller and five higher than the lip, so the two meet at the top and 10 pixels of
  // lip show at the bottom.
  const Shape face = Shape::Circle({80, 73}, 62);
  p.DropShadow(outer, {0, 4}, 3, WithAlpha(Shadow(), 0.35f));
  p.Fill(outer, Paint(Ink()));
  p.Fill(lip, Paint(Rgb(0xb4500c)));
  p.Fill(face, Paint::Radial({70, 45}, 95, {{0.0f, Rgb(0xffd35c)}, {0.55f, Rgb(0xffa524)}, {1.0f, Rgb(0xf07214)}}));
  p.Bevel(face, 7, glm::vec4(1, 1, 1, 0.5f), WithAlpha(Rgb(0xa0400a), 0.5f));
  p.Gloss(face, 11, 135, 0.48f, 0.42f, 6);
  p.Fill(Shape::Capsule({40, 40}, {52, 30}, 4.5f), Paint(Rgb(0xffffff, 0.8f)));
  return p.ToImage();
}

} // namespace

void AddButtonSprites(std::vector<SpriteRecipe>& out) {
  // The 30-pixel corners end 34 pixels in, inside these borders, so stretching leaves them intact.
  const SpriteBorder border{36, 46, 36, 48};
  // The recipes store functions, so no button is painted while the list is being filled.
  out.push_back({"button_green", [] { return Button({Rgb(0x9aea5e), Rgb(0x3aa52c), Rgb(0x22701c)}); }, border});
  out.push_back({"button_orange", [] { return Button({Rgb(0xffcf4a), Rgb(0xf5841a), Rgb(0xb0500c)}); }, border});
  out.push_back({"button_blue", [] { return Button({Rgb(0x7ad8ff), Rgb(0x2a88e4), Rgb(0x18559f)}); }, border});
  out.push_back({"button_red", [] { return Button({Rgb(0xff8a70), Rgb(0xdc3a2c), Rgb(0x931e16)}); }, border});
  out.push_back({"button_grey", [] { return Button({Rgb(0xdcd8d2), Rgb(0xa19c95), Rgb(0x6d6862), 0.25f}); }, border});
  out.push_back({"button_round", ButtonRound, {}});
}

} // namespace sprites
