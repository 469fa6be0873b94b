// Icons of the menus and controls: sound and music switches, arrows, close, pause and play, settings, shop,
// missions, upgrade, rewarded video. 128×128 on transparent. The plain controls are white with the shared
// outline so that they read on any button colour; the rest are coloured.
#include "content/sprites/SpriteArt.h"

#include <cmath>

namespace sprites {

namespace {

using namespace palette;
constexpr float kPi = 3.14159265f;

// The outline spans 48 units, x 16 to 64, and is symmetric about row 64. dx slides it sideways:
// the callers pass -4, so the cone's wide edge lands on x 60 and the space to its right stays free
// for the waves or the cross.
Shape Speaker(float dx) {
  return RoundedPolygon({{16 + dx, 46}, {38 + dx, 46}, {64 + dx, 22}, {64 + dx, 106}, {38 + dx, 82}, {16 + dx, 82}}, 5);
}

// A red cross with its own outline, drawn over a control icon to say "off".
void PaintOffCross(SpritePainter& p, glm::vec2 c, float half) {
  // The two bars are joined before painting, so the token's outline follows the whole cross and
  // does not cut across its middle. half is measured along each axis: with c (92, 64) and half 15
  // one bar runs from (77, 49) to (107, 79).
  const Shape cross = Shape::Capsule(c + glm::vec2(-half, -half), c + glm::vec2(half, half), 6) |
                      Shape::Capsule(c + glm::vec2(-half, half), c + glm::vec2(half, -half), 6);
  PaintToken(p, cross, Glossy(Rgb(0xf0483c), 0.2f));
}

fw::ImageRGBA SoundOn() {
  SpritePainter p = IconPainter();
  const Shape waves = Arc({64, 64}, 22, -0.85f, 0.85f, 10) | Arc({64, 64}, 42, -0.8f, 0.8f, 10);
  // The waves move by the same -4 as the speaker, so their centre, 64 before the shift, stays on
  // its wide edge at x 60.
  PaintToken(p, Speaker(-4) | waves.Translated({-4, 0}), WhiteIcon());
  return p.ToImage();
}

fw::ImageRGBA SoundOff() {
  SpritePainter p = IconPainter();
  PaintToken(p, Speaker(-4), WhiteIcon());
  PaintOffCross(p, {92, 64}, 15);
  return p.ToImage();
}

// Two beamed quavers.
Shape MusicNotes() {
  // Each head turns about its own midpoint, so it tilts without moving. The right note is the left
  // one moved by (48, -10), stem included; a change to one needs the same change to the other.
  const Shape heads = Shape::Capsule({30, 96}, {42, 92}, 12).Rotated(-0.2f, {36, 94}) |
                      Shape::Capsule({78, 86}, {90, 82}, 12).Rotated(-0.2f, {84, 84});
  const Shape stems = Shape::Line({48.5f, 94}, {48.5f, 30}, 9) | Shape::Line({96.5f, 84}, {96.5f, 20}, 9);
  // The beam's ends, x 44 and 101, lie 4.5 outside the stems' centre lines. It climbs 12 over 57
  // units, about the slope between the two notes (10 over 48).
  const Shape beam = RoundedPolygon({{44, 22}, {101, 10}, {101, 32}, {44, 44}}, 3);
  return heads | stems | beam;
}

fw::ImageRGBA Music() {
  SpritePainter p = IconPainter();
  PaintToken(p, MusicNotes(), WhiteIcon());
  return p.ToImage();
}

fw::ImageRGBA MusicOff() {
  SpritePainter p = IconPainter();
  // Shrinking about (64, 58) pulls the right stem in from x 96.5 to 93.25. The cross goes on
  // afterwards, so it covers the notes where they meet.
  PaintToken(p, MusicNotes().Scaled(0.9f, {64, 58}), WhiteIcon());
  PaintOffCross(p, {92, 94}, 14);
  return p.ToImage();
}

// A chunky arrow pointing right (mirrored for left), warm orange.
fw::ImageRGBA Arrow(bool right) {
  SpritePainter p = IconPainter();
  Shape arrow = RoundedPolygon({{18, 46}, {60, 46}, {60, 18}, {110, 64}, {60, 110}, {60, 82}, {18, 82}}, 6);
  // The arrow runs from x 18 to 110, both 46 from the mirror line at 64, so the left and right
  // icons fill the same span.
  if (!right) arrow = arrow.MirroredX(64);
  Material m;
  m.top = Rgb(0xffd84e);
  m.bottom = Rgb(0xff8614);
  PaintToken(p, arrow, m);
  return p.ToImage();
}

// A red round close button with a white cross.
fw::ImageRGBA Close() {
  SpritePainter p = IconPainter();
  const Shape disc = Shape::Circle({64, 62}, 50);
  Material red = Glossy(Rgb(0xee4a3a), 0.22f);
  red.bevelWidth = 7.0f;
  PaintToken(p, disc, red);
  const Shape cross = Shape::Capsule({44, 42}, {84, 82}, 8) | Shape::Capsule({44, 82}, {84, 42}, 8);
  // The shadow goes on before the white cross, which then hides all of it but the part showing 3
  // below.
  p.FillSoft(cross.Translated({0, 3}), Paint(Rgb(0x7a1208, 0.5f)), 2.0f, Blend::Atop);
  // Rows 34 to 90 are the bars' end points, 42 and 82, widened by their radius of 8, so the
  // gradient covers the whole cross.
  p.Fill(cross, Paint::Vertical(34, 90, White(), OffWhite()));
  return p.ToImage();
}

fw::ImageRGBA Pause() {
  SpritePainter p = IconPainter();
  PaintToken(p, Shape::RoundedBox(30, 22, 26, 84, 8) | Shape::RoundedBox(72, 22, 26, 84, 8), WhiteIcon());
  return p.ToImage();
}

fw::ImageRGBA Play() {
  SpritePainter p = IconPainter();
  // The triangle's bounds are centred on x 73, but its centroid is near 61, close to the icon's
  // middle, so it looks balanced.
  PaintToken(p, RoundedPolygon({{36, 18}, {110, 64}, {36, 110}}, 10), WhiteIcon());
  return p.ToImage();
}

// Builds a disc, adds the teeth around it, and cuts the hole last so that no tooth can fill it.
// With no teeth the loop is skipped, along with its division, and a plain ring is left.
Shape Gear(glm::vec2 c, float body, float tip, float hole, int teeth) {
  Shape gear = Shape::Circle(c, body);
  for (int i = 0; i < teeth; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(teeth);
    // Every tooth is made above the centre and then turned into place. For body 36 and tip 52 it
    // sits 44 above c with a half height of 8 + 4 = 12; the extra 4 sinks its foot into the disc,
    // so no gap shows between them.
    const Shape tooth = Shape::RoundedRect(c + glm::vec2(0, -(body + tip) * 0.5f), {9, (tip - body) * 0.5f + 4}, 4);
    gear = gear | tooth.Rotated(a, c);
  }
  return gear - Shape::Circle(c, hole);
}

fw::ImageRGBA Settings() {
  SpritePainter p = IconPainter();
  PaintToken(p, Gear({64, 64}, 36, 52, 15, 8), WhiteIcon());
  return p.ToImage();
}

// A shopping bag: orange paper, a dark handle, a star on the front.
fw::ImageRGBA Shop() {
  SpritePainter p = IconPainter();
  Material handle = Glossy(Rgb(0x8a4a1e), 0.15f);
  handle.gloss = 0.0f;
  // Painted before the bag, whose top edge is at row 44: the straight ends reach down to 56 and so
  // disappear behind the paper. They continue the arc, which ends at x 64 - 22 = 42 and 64 + 22 =
  // 86.
  PaintToken(p, Arc({64, 48}, 22, kPi, 2.0f * kPi, 9) | Shape::Line({42, 48}, {42, 56}, 9) |
                    Shape::Line({86, 48}, {86, 56}, 9),
             handle);
  const Shape bag = RoundedPolygon({{22, 44}, {106, 44}, {112, 114}, {16, 114}}, 9);
  PaintToken(p, bag, Glossy(Rgb(0xff9d3a), 0.25f));
  // The folded top edge.
  p.Fill(bag & Shape::HalfPlane({0, 56}, {0, 1}), Paint(Rgb(0xd9651c, 0.7f)), Blend::Atop);
  // The handle's rivets.
  for (float x : {42.0f, 86.0f}) p.Fill(Shape::Circle({x, 51}, 4), Paint(Rgb(0x5a2c10)));
  const Shape star = RoundedStar({64, 86}, 5, 20, 9, 2);
  p.Fill(star.Inflated(3), Paint(Ink()));
  // Rows 66 to 106 are the star's centre, 86, plus and minus its outer radius of 20.
  p.Fill(star, Paint::Vertical(66, 106, GoldLight(), palette::Gold()));
  return p.ToImage();
}

// A red pennant on a wooden pole planted on a grassy mound.
fw::ImageRGBA Mission() {
  SpritePainter p = IconPainter();
  Material grass = Glossy(Rgb(0x5ec43a), 0.22f);
  grass.gloss = 0.0f;
  PaintToken(p, Shape::RoundedBox(12, 100, 76, 20, 10), grass);
  Material wood = Glossy(Rgb(0xa8652a), 0.2f);
  wood.gloss = 0.0f;
  PaintToken(p, Shape::Capsule({34, 14}, {34, 106}, 5), wood);
  std::vector<glm::vec2> flag;
  constexpr int kSteps = 16;
  // The top edge runs left to right, both ends included, giving 17 points. It follows one full
  // sine wave while sinking from row 20 to 28.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    flag.push_back({40 + 72 * t, 20 + 7 * std::sin(t * kPi * 2) + 8 * t});
  }
  // The bottom edge is walked backwards so that the points go once round the flag; walked
  // forwards, the outline would cross itself. It rises from row 68 to 56 on the same wave, so the
  // flag narrows from 48 to 28 towards its free end.
  for (int i = kSteps; i >= 0; --i) {
    const float t = static_cast<float>(i) / kSteps;
    flag.push_back({40 + 72 * t, 68 + 7 * std::sin(t * kPi * 2) - 12 * t});
  }
  PaintToken(p, RoundedPolygon(flag, 3), Glossy(Rgb(0xee4434), 0.2f));
  // A white footprint on the flag: the game's mark.
  p.Fill(Footprint({74, 47}, 0.4f, 0.15f), Paint(Rgb(0xfff6e0, 0.95f)), Blend::Atop);
  return p.ToImage();
}

fw::ImageRGBA Upgrade() {
  SpritePainter p = IconPainter();
  const Shape arrow = RoundedPolygon({{64, 10}, {112, 60}, {84, 60}, {84, 114}, {44, 114}, {44, 60}, {16, 60}}, 6);
  PaintToken(p, arrow, Glossy(Rgb(0x62d23e), 0.3f));
  return p.ToImage();
}

// A blue screen with a white play mark: "watch a video".
fw::ImageRGBA Video() {
  SpritePainter p = IconPainter();
  Material dark = Glossy(Rgb(0x3d4a5c), 0.15f);
  dark.gloss = 0.0f;
  // The antennae end on row 24, the top of the body, which is painted next and covers their lower
  // tips.
  PaintToken(p, Shape::Capsule({50, 24}, {38, 10}, 4) | Shape::Capsule({78, 24}, {90, 10}, 4), dark);
  const Shape body = Shape::RoundedBox(10, 24, 108, 84, 18);
  PaintToken(p, body, Glossy(Rgb(0x3aa0f0), 0.25f));
  const Shape screen = Shape::RoundedBox(22, 35, 84, 62, 10);
  p.Fill(screen.Inflated(2), Paint(Rgb(0x134a8a)));
  p.Fill(screen, Paint::Vertical(35, 97, Rgb(0x1f5fae), Rgb(0x143e78)));
  p.InnerShadow(screen, 5, Rgb(0x000000, 0.35f), {0, 3});
  const Shape play = RoundedPolygon({{54, 48}, {84, 66}, {54, 84}}, 4);
  p.Fill(play.Inflated(3), Paint(Rgb(0x0a2450, 0.6f)));
  p.Fill(play, Paint(White()));
  // Added after the play mark, so the sheen lies over the mark as well as the screen.
  p.Gloss(screen, 35, 97, 0.45f, 0.25f, 2);
  return p.ToImage();
}

} // namespace

// Only stores the painters; no icon is drawn here. The empty third field leaves the border at
// zero, as these icons are not meant to stretch.
void AddControlIcons(std::vector<SpriteRecipe>& out) {
  out.push_back({"icon_sound_on", SoundOn, {}});
  out.push_back({"icon_sound_off", SoundOff, {}});
  out.push_back({"icon_music", Music, {}});
  out.push_back({"icon_music_off", MusicOff, {}});
  // A recipe's painter is called without arguments, so the lambda fixes the direction.
  out.push_back({"icon_arrow_left", [] { return Arrow(false); }, {}});
  out.push_back({"icon_arrow_right", [] { return Arrow(true); }, {}});
  out.push_back({"icon_close", Close, {}});
  out.push_back({"icon_pause", Pause, {}});
  out.push_back({"icon_play", Play, {}});
  out.push_back({"icon_settings", Settings, {}});
  out.push_back({"icon_shop", Shop, {}});
  out.push_back({"icon_mission", Mission, {}});
  out.push_back({"icon_upgrade", Upgrade, {}});
  out.push_back({"icon_video", Video, {}});
}

} // namespace sprites
