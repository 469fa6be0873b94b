// The pet game's creatures and scenery, drawn with the same shadow-outline-gradient treatment as the rest of
// the game's art. Creatures are designed on a 128 grid, facing left; the pet's forms keep its round alien
// face so that the player sees one creature changing, while bodies, limbs and colours tell each form apart.
#include "content/sprites/PetSprites.h"

#include "content/sprites/SpriteArt.h"
#include "platform/view/SpriteLibrary.h"

#include <cmath>
#include <vector>

namespace sprites {
namespace {

using glm::vec2;
using glm::vec4;
// Paints creatures, food animals, two landscapes and a few small effect images in code, and
// registers each under a string key. A creature starts with Canvas, which sets up a 128-unit grid,
// and is built up back to front: each call covers what was painted before it, so the order of the
// calls decides what is in front. Token paints outlined parts with one shared material, while
// plain fills add flat details such as eyes and stripes. Form and Food choose a drawing by number,
// and RegisterPetSprites wraps them in functions that return a finished image. The painters keep
// no state between calls.
constexpr float kPi = 3.14159265f;

// Starts from the glossy material and overrides what matters when many small parts touch: the
// shadow drop is 0, so a limb does not cast an offset shadow on the part beneath it, and the
// outline is 3 design units wide on big and small parts alike.
Material Part(vec4 colour) {
  Material m = Glossy(colour, 0.2f);
  m.outlineWidth = 3.0f;
  m.shadowDrop = 0.0f;
  m.bevelWidth = 3.0f;
  m.gloss = 0.22f;
  return m;
}

// A painter for a creature: 128 design units on `pixels`, with room for the outline.
SpritePainter Canvas(int pixels) {
  // The scale 0.92 and the 4% offset belong together: 0.92 + 2 * 0.04 = 1, which centres the grid
  // with an equal margin on both sides. At 256 pixels the scale is 1.84 and the offset 10.24, so
  // design x 0..128 lands on 10.24..245.76. Change one without the other and outlines near an edge
  // may be cut off.
  SpritePainter p(pixels, pixels);
  const float scale = static_cast<float>(pixels) / 128.0f * 0.92f;
  p.SetView(scale, vec2(static_cast<float>(pixels) * 0.04f));
  return p;
}

// Shapes joined with | in one call share a single outline; separate calls outline each shape, and
// the later one overlaps the earlier.
void Token(SpritePainter& p, const Shape& s, vec4 colour) { PaintToken(p, s, Part(colour)); }

// A big cartoon eye looking left.
void Eye(SpritePainter& p, vec2 c, float r, bool glowing = false) {
  // Four discs, largest first. The rim adds a fixed 2 units whatever the radius, while the pupil
  // and highlight scale with it. The pupil's centre is about 0.32r off centre and its radius
  // 0.55r, so it reaches 0.87r and stays inside the white at any size.
  p.Fill(Shape::Circle(c, r + 2.0f), Paint(palette::Ink()));
  p.Fill(Shape::Circle(c, r), Paint(glowing ? Rgb(0xfff3a0) : Rgb(0xffffff)));
  p.Fill(Shape::Circle(c + vec2(-r * 0.3f, r * 0.1f), r * 0.55f), Paint(glowing ? Rgb(0xff8c00) : Rgb(0x2a1a10)));
  p.Fill(Shape::Circle(c + vec2(-r * 0.45f, -r * 0.25f), r * 0.2f), Paint(Rgb(0xffffff)));
}

// With y pointing down, the angles 0.2 pi to 0.8 pi pass below the centre, which makes the mouth
// curve upwards at its ends. The frown of form 13 uses angles above pi for the opposite effect.
void Smile(SpritePainter& p, vec2 c, float w) {
  p.Fill(Arc(c, w, 0.2f * kPi, 0.8f * kPi, 2.6f), Paint(palette::Ink()));
}

// The radius is fixed at 4, so the blush looks relatively larger on small heads.
void Cheek(SpritePainter& p, vec2 c) { p.FillSoft(Shape::Circle(c, 4.0f), Paint(Rgb(0xff7a8a, 0.55f)), 2.0f); }

// The pet's round face on a body centred at `c` (radius r): two eyes and a smile, or none for the eyeless form.
void Face(SpritePainter& p, vec2 c, float r, bool glowing = false) {
  // The features sit left of centre to turn the face left. For r = 32 at (64, 72) the eyes land at
  // about (50.6, 64) and (67.8, 63), with radii 8.3 and 7.7. The gap between the whites is only
  // 0.04r, less than the 2-unit rim, so the second eye's rim overlaps the first eye. Call this
  // after the head is painted, or the head hides it.
  Eye(p, c + vec2(-r * 0.42f, -r * 0.25f), r * 0.26f, glowing);
  Eye(p, c + vec2(r * 0.12f, -r * 0.28f), r * 0.24f, glowing);
  Smile(p, c + vec2(-r * 0.2f, r * 0.05f), r * 0.28f);
  Cheek(p, c + vec2(-r * 0.62f, r * 0.15f));
}

void Antennae(SpritePainter& p, vec2 top, vec4 colour) {
  // `top` is a point just inside the head's upper edge: form 0 passes y = 42 for a head whose top
  // is at 40. The stalks start 4 units lower still, on the head, so no gap shows at the root.
  for (float dx : {-10.0f, 10.0f}) {
    // An inflated ink copy goes first to act as the outline, because Fill adds none itself. Both
    // polylines must keep the same points, or the outline shifts off the stalk.
    p.Fill(Shape::Polyline({top + vec2(dx * 0.5f, 4), top + vec2(dx, -10), top + vec2(dx * 1.4f, -16)}, 2.4f)
               .Inflated(2.0f),
           Paint(palette::Ink()));
    p.Fill(Shape::Polyline({top + vec2(dx * 0.5f, 4), top + vec2(dx, -10), top + vec2(dx * 1.4f, -16)}, 2.4f),
           Paint(Shade(colour, -0.2f)));
    Token(p, Shape::Circle(top + vec2(dx * 1.4f, -18), 5.0f), Rgb(0xffe066));
  }
}

void Legs(SpritePainter& p, vec2 c, float spread, float length, vec4 colour, int count = 2) {
  for (int i = 0; i < count; ++i) {
    // Spreads the legs evenly from c.x - spread to c.x + spread: x = 64, spread 12 and two legs
    // give 52 and 76. A single leg stands at the centre, which also avoids dividing by count - 1 =
    // 0.
    const float x = c.x + (count == 1 ? 0.0f : -spread + 2.0f * spread * float(i) / float(count - 1));
    // The leg and its foot are one union, so no outline separates them. The foot lies further left
    // than the leg, matching the way the creatures face. The pet's forms call this before painting
    // the body, which then hides the leg tops.
    Token(p, Shape::Capsule({x, c.y}, {x - 2, c.y + length}, 5.5f) | Shape::RoundedRect({x - 5, c.y + length + 2}, {8, 4}, 3),
          colour);
  }
}

// Builds a wing that opens to the right of `root`; a left wing is the same shape mirrored about
// root.x, which keeps the two roots together. Up means negative y here. With root (64, 66), span
// 58 and height 36, the tip is at (122, 37.2).
Shape Wing(vec2 root, float span, float height, bool up) {
  const float s = up ? -1.0f : 1.0f;
  return Shape::Polygon({root, root + vec2(span * 0.3f, s * height), root + vec2(span, s * height * 0.8f),
                         root + vec2(span * 0.8f, s * height * 0.1f), root + vec2(span * 0.55f, s * height * 0.3f),
                         root + vec2(span * 0.35f, 0)});
}

// Numbers 0 to 13 have their own case; any other value, negative ones included, falls to the
// default drawing. The usual order is far limbs, body, near details and then the face, so moving a
// call changes what covers what.
fw::ImageRGBA Form(int form) {
  SpritePainter p = Canvas(256);
  const vec2 c(64, 72);
  switch (form) {
    case 0: {  // a little alien just back on earth
      const vec4 col = Rgb(0x7bd389);
      Legs(p, {64, 96}, 12, 10, Shade(col, -0.2f));
      Token(p, Shape::Circle(c, 32), col);
      Antennae(p, {64, 42}, col);
      Face(p, c, 32);
      break;
    }
    case 1: {  // shrimp arms
      const vec4 col = Rgb(0x8fd3a0), arm = Rgb(0xff8a65);
      Legs(p, {64, 96}, 12, 10, Shade(col, -0.2f));
      for (float side : {-1.0f, 1.0f}) {
        // Shoulder, elbow and wrist, mirrored by `side`: the left arm runs (36, 78), (18, 60),
        // (14, 40). The shoulder is about 28.6 from the body's centre, inside its radius of 31, so
        // the body painted later hides the joint.
        const vec2 a(64 + side * 28, 78), b(64 + side * 46, 60), tip(64 + side * 50, 40);
        Token(p, Shape::Capsule(a, b, 6) | Shape::Capsule(b, tip, 5), arm);
        for (float t : {0.3f, 0.6f}) p.Fill(Shape::Circle(a + (b - a) * t, 2.0f), Paint(Shade(arm, -0.35f)));
        // Both finger offsets are multiplied by `side`, so the longer finger points towards the
        // body on either arm: from x = 114 to 104 on the right, and from 14 to 24 on the left.
        Token(p, Shape::RoundCone(tip, tip + vec2(side * -10, -12), 6, 2) | Shape::RoundCone(tip, tip + vec2(side * 8, -12), 5, 2), arm);
      }
      Token(p, Shape::Circle(c, 31), col);
      Antennae(p, {64, 43}, col);
      Face(p, c, 31);
      break;
    }
    case 2: {  // six crab legs
      const vec4 col = Rgb(0xe8623f);
      for (int i = 0; i < 3; ++i)
        for (float side : {-1.0f, 1.0f}) {
          // Each pair starts lower and reaches further out than the one before, so the legs fan
          // out. The last right foot is at x = 124; with radius 4 and outline 3 it reaches 131,
          // beyond the 128 grid, but the margin from Canvas still holds it: 131 * 1.84 + 10.24 is
          // about 251 of 256 pixels.
          const vec2 a(64 + side * 24, 78 + i * 5.0f), knee(64 + side * (46 + i * 4), 66 + i * 8.0f),
              foot(64 + side * (54 + i * 3), 100 + i * 4.0f);
          Token(p, Shape::Capsule(a, knee, 4.5f) | Shape::Capsule(knee, foot, 4.0f), Shade(col, -0.1f));
        }
      Token(p, Shape::RoundedRect(c + vec2(0, 8), {40, 24}, 22), col);
      // This form has eyes on stalks in place of the shared face. Each stalk begins at y = 62, on
      // the shell whose top is at 56, and the eye is painted last to cover the stalk's upper end.
      for (float dx : {-12.0f, 12.0f}) {
        p.Fill(Shape::Capsule({64 + dx, 62}, {64 + dx * 1.2f, 44}, 3.0f).Inflated(2), Paint(palette::Ink()));
        p.Fill(Shape::Capsule({64 + dx, 62}, {64 + dx * 1.2f, 44}, 3.0f), Paint(col));
        Eye(p, {64 + dx * 1.2f, 40}, 8);
      }
      Smile(p, {62, 80}, 9);
      break;
    }
    case 3: {  // fish body
      const vec4 col = Rgb(0x4fa3e0);
      // The tail and back fin come before the body so that it covers their inner ends: the tail
      // starts at x = 92 while the body reaches x = 100. The belly fin further down is painted
      // afterwards and lies on top.
      Token(p, Shape::Polygon({{92, 72}, {120, 48}, {114, 72}, {120, 98}}), Rgb(0x2f7fc0));
      Token(p, Shape::Polygon({{60, 46}, {84, 30}, {86, 50}}), Rgb(0x2f7fc0));
      Token(p, Shape::RoundedRect(c + vec2(-4, 2), {40, 26}, 26), col);
      // Two rows of three half circles, at x = 70, 79 and 88. The angles run from straight up
      // through right to straight down, so each scale bulges towards the tail.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
          p.Fill(Arc({70 + i * 9.0f, 66 + j * 12.0f}, 5, -0.5f * kPi, 0.5f * kPi, 1.6f), Paint(Rgb(0xbfe4ff, 0.8f)));
      Token(p, Shape::Polygon({{58, 86}, {70, 104}, {74, 86}}), Rgb(0x2f7fc0));
      Eye(p, {40, 64}, 9);
      Smile(p, {34, 78}, 6);
      break;
    }
    case 4: {  // bat wings, not yet fast
      const vec4 col = Rgb(0x8a6bbf), wing = Rgb(0x4b3473);
      for (float side : {-1.0f, 1.0f}) {
        Shape w = Wing({64, 66}, 58, 36, true);
        if (side > 0) w = w.MirroredX(64); else w = w.MirroredX(64).MirroredX(64);
        // The left wing is the right one mirrored about x = 64, which moves its tip from x = 122
        // to 6.
        Token(p, side > 0 ? Wing({64, 66}, 58, 36, true) : Wing({64, 66}, 58, 36, true).MirroredX(64), wing);
      }
      Token(p, Shape::Polygon({{46, 50}, {42, 28}, {58, 44}}) | Shape::Polygon({{82, 50}, {86, 28}, {70, 44}}), col);
      Token(p, Shape::Circle(c, 28), col);
      Face(p, c, 28);
      p.Fill(Shape::Polygon({{52, 80}, {55, 87}, {58, 80}}), Paint(Rgb(0xffffff)));
      break;
    }
    case 5: {  // the fast flyer: swept wings, beak, tail feathers
      const vec4 col = Rgb(0xf2b134);
      Token(p, Shape::Polygon({{94, 70}, {124, 56}, {118, 72}, {124, 88}}), Rgb(0xe0662a));
      // The far wing goes behind the body and the near wing, painted after it, in front; that
      // order alone gives the bird its depth.
      Token(p, Shape::Polygon({{70, 60}, {118, 18}, {104, 44}, {112, 40}, {92, 66}}), Rgb(0xe0882a));
      Token(p, Shape::RoundedRect(c + vec2(0, 4), {34, 22}, 22), col);
      Token(p, Shape::Polygon({{30, 70}, {12, 76}, {30, 82}}), Rgb(0xff6a00));
      Token(p, Shape::Polygon({{64, 76}, {106, 96}, {84, 76}}), Rgb(0xe0882a));
      Eye(p, {44, 64}, 9);
      Eye(p, {60, 62}, 8);
      for (int i = 0; i < 3; ++i)
        p.Fill(Shape::Capsule({98 + i * 4.0f, 56 + i * 10.0f}, {124 + i * 2.0f, 54 + i * 10.0f}, 1.2f), Paint(Rgb(0xffffff, 0.7f)));
      break;
    }
    case 6: {  // snake: a long winding body
      const vec4 col = Rgb(0x5cb85c);
      const std::vector<vec2> path = {{40, 66}, {56, 86}, {78, 80}, {90, 62}, {108, 64}, {118, 86}, {104, 104}};
      Token(p, Shape::Polyline(path, 11), col);
      // Spots go on the inner points only: the first point lies under the head and the last is the
      // tail's tip. Writing i + 1 < size() avoids subtracting from an unsigned size, which would
      // wrap round for an empty path.
      for (size_t i = 1; i + 1 < path.size(); ++i)
        p.Fill(Shape::Circle(path[i], 5), Paint(Rgb(0xf3e66a, 0.9f)));
      Token(p, Shape::Circle({38, 60}, 22), col);
      Face(p, {38, 60}, 22);
      // Two polylines share the point (8, 70), which makes the fork. The tongue starts on the
      // head, so it has to be painted after it.
      p.Fill(Shape::Polyline({{18, 68}, {8, 70}, {4, 66}}, 1.5f) | Shape::Polyline({{8, 70}, {4, 74}}, 1.5f), Paint(Rgb(0xe23b3b)));
      break;
    }
    case 7: {  // fox: ears, white chest, bushy tail, running legs
      const vec4 col = Rgb(0xf08a24);
      Token(p, Shape::Polygon({{86, 76}, {118, 44}, {126, 62}, {110, 90}}), col);
      // The white tip is the overlap of a circle with the tail's own polygon, so it cannot spill
      // past the tail. The polygon is written out twice; change both together.
      p.Fill(Shape::Circle({120, 50}, 8) & Shape::Polygon({{86, 76}, {118, 44}, {126, 62}, {110, 90}}), Paint(Rgb(0xffffff)));
      Legs(p, {64, 92}, 20, 14, Shade(col, -0.3f), 4);
      Token(p, Shape::RoundedRect({70, 82}, {30, 16}, 16), col);
      Token(p, Shape::Polygon({{34, 46}, {36, 18}, {52, 40}}) | Shape::Polygon({{62, 42}, {70, 16}, {76, 44}}), col);
      Token(p, Shape::Circle({52, 60}, 24), col);
      p.Fill(Shape::Circle({44, 74}, 12), Paint(Rgb(0xfff4e6)));
      Face(p, {52, 60}, 24);
      break;
    }
    case 8: {  // crab horn and small useless wings
      const vec4 col = Rgb(0x6c8ea0);
      Token(p, Wing({76, 58}, 30, 18, true), Rgb(0xd6ecf5));
      Legs(p, {64, 96}, 14, 10, Shade(col, -0.2f));
      Token(p, Shape::Circle(c, 31), col);
      Token(p, Shape::RoundCone({48, 44}, {26, 8}, 9, 2.5f), Rgb(0xd04020));
      // The face is moved down 4 units to clear the horn's base. The left eye's rim then begins
      // near y = 58.7, while the horn's base ends near 53, or 56 with its outline.
      Face(p, c + vec2(0, 4), 30);
      break;
    }
    case 9: {  // hair all over
      const vec4 col = Rgb(0x9b6b43);
      Legs(p, {64, 98}, 12, 8, Shade(col, -0.3f));
      Token(p, RoundedStar(c, 22, 42, 31, 1.5f), col);
      // Eighteen strokes, 20 degrees apart, run from radius 22 to 33 around the body's centre.
      for (int i = 0; i < 18; ++i) {
        const float a = float(i) / 18.0f * 2.0f * kPi;
        p.Fill(Shape::Capsule(c + vec2(std::cos(a), std::sin(a)) * 22.0f, c + vec2(std::cos(a), std::sin(a)) * 33.0f, 1.2f),
               Paint(Shade(col, -0.35f)));
      }
      // Painted over the strokes to clear an area for the face. The stroke pointing left runs from
      // x = 42 to 31, and this patch reaches about x = 38, so just its outer end remains visible.
      p.Fill(Shape::Circle(c + vec2(-6, 2), 20), Paint(Rgb(0xd9b48a)));
      Face(p, c + vec2(-6, 4), 20);
      break;
    }
    case 10: {  // alpaca neck on a hairy body
      const vec4 col = Rgb(0xe8d9b5);
      Legs(p, {76, 98}, 16, 12, Shade(col, -0.3f), 4);
      Token(p, RoundedStar({78, 84}, 16, 32, 24, 2.0f), col);
      // The neck goes over the woolly body and under the ears and head, so it joins the two
      // without an outline crossing the face.
      Token(p, Shape::Capsule({62, 76}, {44, 34}, 11), col);
      Token(p, Shape::Polygon({{36, 22}, {32, 6}, {44, 16}}) | Shape::Polygon({{52, 20}, {56, 4}, {60, 18}}), col);
      Token(p, Shape::Circle({44, 30}, 17), col);
      Face(p, {44, 30}, 17);
      break;
    }
    case 11: {  // claws and fangs, sleek again
      const vec4 col = Rgb(0x3f8f5f);
      for (float x : {48.0f, 80.0f}) {
        Token(p, Shape::Capsule({x, 90}, {x - 2, 104}, 6), Shade(col, -0.2f));
        for (int k = 0; k < 3; ++k) Token(p, Shape::RoundCone({x - 8 + k * 6.0f, 106}, {x - 12 + k * 6.0f, 116}, 3, 0.8f), Rgb(0xf4f1e6));
      }
      Token(p, Shape::Capsule({34, 72}, {20, 62}, 6), Shade(col, -0.1f));
      // The claws fan out: their roots are 4 units apart and their tips 6.
      for (int k = 0; k < 3; ++k) Token(p, Shape::RoundCone({18, 58 + k * 4.0f}, {6, 52 + k * 6.0f}, 2.5f, 0.8f), Rgb(0xf4f1e6));
      Token(p, Shape::RoundedRect(c, {34, 28}, 26), col);
      Eye(p, {46, 60}, 8);
      Eye(p, {66, 58}, 7.5f);
      // The inner ends of the brows are lower than the outer ones, which gives the scowl.
      p.Fill(Shape::Line({36, 48}, {52, 52}, 3) | Shape::Line({60, 50}, {74, 46}, 3), Paint(palette::Ink()));
      Token(p, Shape::RoundedRect({54, 82}, {16, 6}, 5), Rgb(0x5a1010));
      // The fangs start inside the mouth, which spans y 76 to 88, and end at 90, so they poke out
      // 2 units below it.
      p.Fill(Shape::Polygon({{42, 77}, {46, 90}, {50, 77}}) | Shape::Polygon({{58, 77}, {62, 90}, {66, 77}}), Paint(Rgb(0xffffff)));
      break;
    }
    case 12: {  // huge and eyeless, sensing through vibration
      const vec4 col = Rgb(0x7d6f9a);
      // Painted before the body, so the rings show only where they extend past it: the outer one
      // reaches x = 7 and the body x = 14.
      for (float r : {52.0f, 57.0f}) p.Stroke(Shape::Circle(c, r), 2.0f, Paint(Rgb(0xc8b8ff, 0.45f)));
      Legs(p, {64, 112}, 26, 6, Shade(col, -0.3f), 3);
      Token(p, Shape::RoundedRect(c + vec2(0, 4), {50, 44}, 40), col);
      p.Fill(Shape::Circle({54, 70}, 8) | Shape::Circle({82, 66}, 6) | Shape::Circle({70, 50}, 5),
             Paint(Shade(col, -0.25f)));
      Token(p, Shape::RoundedRect({58, 88}, {26, 9}, 8), Rgb(0x3a1030));
      // Six triangles side by side, each 8 wide, fill x = 36 to 84 and end exactly at the mouth's
      // right edge (58 + 26 = 84).
      for (int k = 0; k < 6; ++k)
        p.Fill(Shape::Polygon({{36 + k * 8.0f, 80}, {40 + k * 8.0f, 88}, {44 + k * 8.0f, 80}}), Paint(Rgb(0xffffff)));
      break;
    }
    case 13: {  // weak and mixed up: bits of every form stuck together
      const vec4 col = Rgb(0xb7c48a);
      Token(p, Wing({80, 60}, 26, 20, true), Rgb(0x4b3473));
      Token(p, Shape::Capsule({44, 88}, {30, 104}, 4), Rgb(0xe8623f));
      Token(p, Shape::Capsule({76, 88}, {80, 106}, 5), Shade(col, -0.2f));
      Token(p, Shape::Capsule({38, 74}, {22, 56}, 5), Rgb(0xff8a65));
      Token(p, Shape::Circle({62, 76}, 26), col);
      // The blue and brown patches reuse the body colours of forms 3 and 9. Each is intersected
      // with the body's circle so it stops at the edge; if the circle above moves, these copies
      // must move too.
      p.Fill(Shape::Circle({74, 68}, 10) & Shape::Circle({62, 76}, 26), Paint(Rgb(0x4fa3e0, 0.85f)));
      p.Fill(Shape::Circle({52, 90}, 9) & Shape::Circle({62, 76}, 26), Paint(Rgb(0x9b6b43, 0.85f)));
      Eye(p, {50, 68}, 7);
      Eye(p, {68, 64}, 5);
      p.Fill(Arc({56, 88}, 7, 1.15f * kPi, 1.85f * kPi, 2.4f), Paint(palette::Ink()));
      Token(p, Shape::Line({70, 48}, {86, 56}, 6), Rgb(0xf6ead0));
      p.Fill(Shape::Capsule({40, 74}, {40, 80}, 1.6f), Paint(Rgb(0x6ab0ff)));
      break;
    }
    default: {  // the ultimate form: golden, winged, horned, crowned, glowing
      const vec4 col = Rgb(0xffd23f);
      // The glow goes first, behind everything. At the circle's edge, radius 54 of 60, the
      // gradient still has alpha 0.9 * (1 - 54/60) = 0.09, and the soft edge of 10 blends away
      // that remaining step.
      p.FillSoft(Shape::Circle(c, 54), Paint::Radial(c, 60, {{0.0f, Rgb(0xfff3a0, 0.9f)}, {1.0f, Rgb(0xffb000, 0.0f)}}), 10);
      Token(p, Wing({64, 64}, 60, 44, true), Rgb(0xfff8e8));
      Token(p, Wing({64, 64}, 60, 44, true).MirroredX(64), Rgb(0xfff8e8));
      Legs(p, {64, 98}, 14, 10, Shade(col, -0.25f));
      Token(p, Shape::Circle(c, 30), col);
      Token(p, Shape::RoundCone({46, 46}, {34, 24}, 6, 2) | Shape::RoundCone({82, 46}, {94, 24}, 6, 2), Rgb(0xc0392b));
      Token(p, Shape::Polygon({{48, 40}, {50, 24}, {58, 34}, {64, 20}, {70, 34}, {78, 24}, {80, 40}}), Rgb(0xffb300));
      p.Fill(Shape::Circle({64, 30}, 3.5f), Paint(Rgb(0xe0245e)));
      Face(p, c + vec2(0, 2), 30, true);
      break;
    }
  }
  return p.ToImage();
}

// A simpler eye for the smaller food images: a thinner rim and no highlight. The pupil reaches
// 0.3r + 0.55r = 0.85r to the left, so it stays inside the white.
void FoodEye(SpritePainter& p, vec2 c, float r = 5.0f) {
  p.Fill(Shape::Circle(c, r + 1.5f), Paint(palette::Ink()));
  p.Fill(Shape::Circle(c, r), Paint(Rgb(0xffffff)));
  p.Fill(Shape::Circle(c + vec2(-r * 0.3f, 0), r * 0.55f), Paint(Rgb(0x1a1008)));
}

// Uses the same 128-unit grid as the forms at half the pixel size (scale 0.92 against 1.84), so
// Legs, Wing and Token work unchanged. Levels 0 to 10 have a case; any other value draws the
// default.
fw::ImageRGBA Food(int level) {
  SpritePainter p = Canvas(128);
  switch (level) {
    case 0: {  // shrimp
      const vec4 col = Rgb(0xff8a65);
      std::vector<vec2> curl = {{34, 60}, {52, 54}, {72, 58}, {88, 70}, {94, 86}, {86, 98}};
      Token(p, Shape::Polyline(curl, 12), col);
      for (size_t i = 1; i < curl.size(); ++i) p.Stroke(Shape::Circle(curl[i], 10), 1.6f, Paint(Rgb(0xd0502e, 0.6f)));
      Token(p, Shape::Polygon({{86, 96}, {100, 110}, {76, 108}}), col);
      p.Fill(Shape::Polyline({{30, 56}, {14, 36}, {6, 34}}, 1.4f) | Shape::Polyline({{32, 54}, {22, 30}}, 1.4f), Paint(palette::Ink()));
      for (int k = 0; k < 4; ++k) p.Fill(Shape::Capsule({50 + k * 9.0f, 70}, {46 + k * 9.0f, 82}, 2), Paint(Shade(col, -0.3f)));
      FoodEye(p, {34, 56}, 5);
      break;
    }
    case 1: {  // crab
      const vec4 col = Rgb(0xe0402a);
      for (int i = 0; i < 3; ++i)
        for (float s : {-1.0f, 1.0f})
          Token(p, Shape::Capsule({64 + s * 20, 76 + i * 5.0f}, {64 + s * (40 + i * 3), 96 + i * 4.0f}, 3.5f), col);
      for (float s : {-1.0f, 1.0f}) {
        Token(p, Shape::Capsule({64 + s * 24, 66}, {64 + s * 38, 46}, 4), col);
        // The triangle's tip is at the claw's centre and its other corners are about 17 units
        // away, outside the radius of 10, so the cut goes right through the rim and opens the
        // pincer.
        Token(p, Shape::Circle({64 + s * 40, 40}, 10) - Shape::Polygon({{64 + s * 40, 40}, {64 + s * 52, 28}, {64 + s * 30, 26}}), col);
      }
      Token(p, Shape::RoundedRect({64, 74}, {28, 16}, 15), col);
      FoodEye(p, {56, 62}, 5);
      FoodEye(p, {72, 62}, 5);
      break;
    }
    case 2: {  // fish
      const vec4 col = Rgb(0x3f8fd8);
      Token(p, Shape::Polygon({{86, 64}, {112, 44}, {106, 64}, {112, 86}}), Rgb(0xf5a623));
      Token(p, Shape::RoundedRect({58, 64}, {34, 20}, 20), col);
      p.Fill(Shape::Capsule({60, 50}, {60, 78}, 4) & Shape::RoundedRect({58, 64}, {34, 20}, 20), Paint(Rgb(0xf5a623)));
      Token(p, Shape::Polygon({{52, 46}, {70, 34}, {72, 48}}), Rgb(0xf5a623));
      FoodEye(p, {38, 60}, 6);
      break;
    }
    case 3: {  // bat
      const vec4 col = Rgb(0x5b3f8a);
      Token(p, Wing({64, 62}, 52, 30, true), Rgb(0x3a2660));
      Token(p, Wing({64, 62}, 52, 30, true).MirroredX(64), Rgb(0x3a2660));
      Token(p, Shape::Polygon({{54, 52}, {52, 34}, {62, 46}}) | Shape::Polygon({{74, 52}, {76, 34}, {66, 46}}), col);
      Token(p, Shape::Circle({64, 64}, 16), col);
      FoodEye(p, {57, 60}, 4);
      FoodEye(p, {71, 60}, 4);
      p.Fill(Shape::Polygon({{59, 70}, {61, 76}, {63, 70}}) | Shape::Polygon({{65, 70}, {67, 76}, {69, 70}}), Paint(Rgb(0xffffff)));
      break;
    }
    case 4: {  // bird
      const vec4 col = Rgb(0xf7c531);
      Token(p, Shape::Polygon({{84, 66}, {110, 56}, {104, 70}, {110, 82}}), Rgb(0x5aa0d8));
      Token(p, Shape::Circle({62, 68}, 24), col);
      Token(p, Shape::Polygon({{60, 64}, {96, 50}, {82, 72}}), Rgb(0xe3a81a));
      Token(p, Shape::Polygon({{38, 62}, {22, 68}, {38, 74}}), Rgb(0xff7a00));
      // Unlike on the pet's forms, the legs follow the body here, so their upper ends show on the
      // belly.
      Legs(p, {62, 90}, 8, 8, Rgb(0xff7a00));
      FoodEye(p, {48, 60}, 5);
      break;
    }
    case 5: {  // snake
      const vec4 col = Rgb(0x4caf50);
      Token(p, Shape::Polyline({{40, 58}, {56, 80}, {80, 72}, {96, 86}, {112, 96}}, 8), col);
      // These repeat the three inner points of the body's path and must be moved with them.
      for (vec2 q : {vec2{56, 80}, vec2{80, 72}, vec2{96, 86}}) p.Fill(Shape::Circle(q, 3.5f), Paint(Rgb(0xffe45c)));
      Token(p, Shape::RoundedRect({36, 54}, {16, 11}, 10), col);
      p.Fill(Shape::Polyline({{20, 58}, {10, 60}, {6, 56}}, 1.2f), Paint(Rgb(0xe53935)));
      FoodEye(p, {32, 50}, 4.5f);
      break;
    }
    case 6: {  // fox cub
      const vec4 col = Rgb(0xf07f1e);
      Token(p, Shape::Polygon({{80, 72}, {116, 52}, {118, 72}, {100, 90}}), col);
      p.Fill(Shape::Circle({114, 56}, 7) & Shape::Polygon({{80, 72}, {116, 52}, {118, 72}, {100, 90}}), Paint(Rgb(0xffffff)));
      Legs(p, {66, 88}, 14, 10, Shade(col, -0.35f), 4);
      Token(p, Shape::RoundedRect({68, 78}, {22, 12}, 12), col);
      Token(p, Shape::Polygon({{32, 50}, {30, 26}, {46, 44}}) | Shape::Polygon({{52, 44}, {58, 24}, {62, 48}}), col);
      Token(p, Shape::Polygon({{26, 58}, {46, 42}, {64, 58}, {42, 76}}), col);
      p.Fill(Shape::Polygon({{26, 60}, {40, 60}, {42, 76}}), Paint(Rgb(0xfff4e6)));
      p.Fill(Shape::Circle({24, 60}, 3), Paint(palette::Ink()));
      FoodEye(p, {42, 54}, 4.5f);
      break;
    }
    case 7: {  // horned beetle
      const vec4 col = Rgb(0x2e3f7a);
      Legs(p, {64, 82}, 18, 12, Rgb(0x1c2340), 3);
      Token(p, Shape::RoundedRect({70, 68}, {28, 20}, 18), col);
      p.Fill(Shape::Line({70, 50}, {70, 88}, 1.6f), Paint(Rgb(0x8fa6ff, 0.7f)));
      Token(p, Shape::Circle({40, 66}, 12), Rgb(0x24305e));
      Token(p, Shape::RoundCone({36, 58}, {16, 30}, 5, 1.5f), Rgb(0x24305e));
      FoodEye(p, {36, 68}, 3.5f);
      break;
    }
    case 8: {  // hairy caterpillar
      const vec4 col = Rgb(0x8bc34a);
      // Counts down so that the head, k = 0, is painted last and lies on top. Neighbouring centres
      // are about 16 apart with radius 11, so each segment overlaps the one behind it.
      for (int k = 4; k >= 0; --k) {
        const vec2 q(40 + k * 15.0f, 70 + (k % 2 ? -6.0f : 0.0f));
        // The hairs start at the segment's centre and are painted before its disc, so only the
        // part beyond radius 11 remains visible.
        for (int h = 0; h < 5; ++h)
          p.Fill(Shape::Capsule(q, q + vec2(-8 + h * 4.0f, -18), 1.0f), Paint(Rgb(0x4e342e)));
        Token(p, Shape::Circle(q, 11), k == 0 ? Rgb(0xffb74d) : col);
      }
      FoodEye(p, {36, 66}, 4);
      break;
    }
    case 9: {  // alpaca
      const vec4 col = Rgb(0xf3e5c8);
      Legs(p, {72, 90}, 14, 12, Shade(col, -0.35f), 4);
      Token(p, RoundedStar({74, 78}, 14, 24, 19, 2), col);
      Token(p, Shape::Capsule({60, 72}, {44, 38}, 8), col);
      Token(p, Shape::Polygon({{36, 30}, {34, 16}, {44, 26}}), col);
      Token(p, Shape::RoundedRect({42, 36}, {12, 10}, 9), col);
      FoodEye(p, {38, 34}, 3.5f);
      break;
    }
    case 10: {  // wolf cub with fangs
      const vec4 col = Rgb(0x8d99a6);
      Token(p, Shape::Polygon({{84, 70}, {112, 58}, {104, 80}}), col);
      Legs(p, {68, 88}, 14, 10, Shade(col, -0.35f), 4);
      Token(p, Shape::RoundedRect({70, 76}, {22, 14}, 13), col);
      Token(p, Shape::Polygon({{34, 50}, {32, 28}, {46, 44}}) | Shape::Polygon({{54, 46}, {60, 26}, {62, 50}}), col);
      Token(p, Shape::Polygon({{22, 62}, {44, 42}, {64, 60}, {40, 78}}), col);
      p.Fill(Shape::Polygon({{30, 66}, {33, 74}, {36, 66}}) | Shape::Polygon({{40, 68}, {43, 76}, {46, 68}}), Paint(Rgb(0xffffff)));
      p.Fill(Shape::Circle({22, 62}, 3), Paint(palette::Ink()));
      FoodEye(p, {42, 54}, 4.5f);
      p.Fill(Shape::Line({36, 46}, {48, 50}, 2.0f), Paint(palette::Ink()));
      break;
    }
    default: {  // mole: no eyes, pink nose, digging claws
      const vec4 col = Rgb(0x5d4037);
      Token(p, Shape::RoundedRect({66, 70}, {34, 22}, 21), col);
      Token(p, Shape::Circle({30, 68}, 6), Rgb(0xff8fa3));
      for (float y : {84.0f, 88.0f})
        for (int k = 0; k < 3; ++k) Token(p, Shape::RoundCone({46 + k * 5.0f, y}, {40 + k * 5.0f, y + 12}, 3, 0.8f), Rgb(0xffc9b0));
      p.Fill(Shape::Capsule({40, 62}, {46, 58}, 1.2f), Paint(Shade(col, -0.4f)));
      break;
    }
  }
  return p.ToImage();
}

// A night over the alien crash site: violet sky, stars, a ringed planet, soft hills and a glowing crater.
// Designed on the 1280x720 screen, painted at a lower resolution (the view stretches it).
fw::ImageRGBA HomeBackground() {
  SpritePainter p(800, 450, 2);
  // 800 / 1280 = 0.625 and 720 * 0.625 = 450, so screen coordinates fill the image exactly without
  // distortion. The coordinates below are therefore screen units, not image pixels.
  p.SetView(800.0f / 1280.0f, vec2(0.0f));
  p.Fill(Shape::RoundedBox(0, 0, 1280, 720, 0), Paint::Vertical(0, 720, Rgb(0x1d1640), Rgb(0x6a3f8f)));
  // The remainders scatter the stars without random numbers, so the image is the same on each run.
  // For i = 10, x is 1971.3 - 1280 = 691.3 and y is 537 - 430 = 107. Keeping y below 430 leaves
  // the stars above the hills, whose highest point is 500.
  for (int i = 0; i < 140; ++i) {
    const float x = std::fmod(i * 197.13f, 1280.0f), y = std::fmod(i * 53.7f, 430.0f);
    p.FillSoft(Shape::Circle({x, y}, 1.6f + (i % 3) * 0.8f), Paint(Rgb(0xffffff, 0.5f + (i % 4) * 0.12f)), 1.2f);
  }
  // The gradient's centre is up and left of the disc's centre, so the planet looks lit from there.
  // The far edge is about 88 from it, past the radius of 80, where the last colour simply
  // continues.
  p.FillSoft(Shape::Circle({1060, 130}, 60), Paint::Radial({1040, 110}, 80, {{0, Rgb(0xffd9a0)}, {1, Rgb(0xe08a5a)}}), 2.0f);
  for (vec2 q : {vec2{1040, 110}, vec2{1085, 150}, vec2{1030, 165}})
    p.Fill(Shape::Circle(q, 9), Paint(Rgb(0xc8704a, 0.6f)));
  // Each hill is the top of a huge circle centred far below the screen: 1500 - 1000 puts the first
  // crest at y = 500, where its gradient also starts. The second crest is at 560 and overlaps the
  // first hill.
  p.Fill(Shape::Circle({300, 1500}, 1000), Paint::Vertical(500, 720, Rgb(0x3f7a5a), Rgb(0x24503c)));
  p.Fill(Shape::Circle({1050, 1560}, 1000), Paint::Vertical(560, 720, Rgb(0x4c8f63), Rgb(0x2c5a41)));
  // The pet's crashed saucer on the hill to the left, still glowing.
  p.FillSoft(Shape::Circle({190, 560}, 90), Paint(Rgb(0x9dffcf, 0.25f)), 40);
  p.Fill(Shape::Circle({190, 540}, 38).Inflated(4), Paint(palette::Ink()));
  p.Fill(Shape::Circle({190, 540}, 38), Paint::Vertical(500, 560, Rgb(0xcff7ff, 0.95f), Rgb(0x6fb8d8, 0.95f)));
  // The ink copy and the disc use the same angle and pivot, so the outline follows the tilt. The
  // disc covers the lower part of the dome painted before it.
  p.Fill(Shape::RoundedRect({190, 566}, {96, 18}, 18).Rotated(0.12f, {190, 566}).Inflated(4), Paint(palette::Ink()));
  p.Fill(Shape::RoundedRect({190, 566}, {96, 18}, 18).Rotated(0.12f, {190, 566}), Paint::Vertical(548, 584, Rgb(0xd0d6e0), Rgb(0x7a8496)));
  // The lights follow the tilt by hand: 4 down for every 32 across is a slope of 0.125, close to
  // tan(0.12). If the disc's angle changes, this step has to change with it.
  for (int i = 0; i < 5; ++i) p.Fill(Shape::Circle({126 + i * 32.0f, 560 + i * 4.0f}, 5), Paint(Rgb(0xfff27a)));
  for (int i = 0; i < 22; ++i) {
    // The roots run along the bottom edge from x = 20 to 1280, and the tips cycle through y = 630,
    // 596 and 562.
    const float x = 20 + i * 60.0f;
    p.Fill(Shape::RoundCone({x, 720}, {x + 8, 630 - (i % 3) * 34.0f}, 8, 3), Paint(Rgb(0x2f6b4b)));
  }
  return p.ToImage();
}

// The farm: a sunny meadow inside a wooden fence, with flowers and a pond.
fw::ImageRGBA FarmBackground() {
  SpritePainter p(800, 450, 2);
  p.SetView(800.0f / 1280.0f, vec2(0.0f));
  p.Fill(Shape::RoundedBox(0, 0, 1280, 720, 0), Paint::Vertical(0, 720, Rgb(0x9fdc6a), Rgb(0x5fae48)));
  // Grass tufts are scattered by remainders like the stars at home, here over the full height of
  // the screen.
  for (int i = 0; i < 260; ++i) {
    const float x = std::fmod(i * 171.3f, 1280.0f), y = std::fmod(i * 37.9f, 720.0f);
    p.Fill(Shape::RoundCone({x, y + 10}, {x + 3, y}, 3.0f, 0.8f), Paint(Rgb(0x4c9a3a, 0.7f)));
  }
  for (int i = 0; i < 60; ++i) {
    // The offsets are added before the remainder is taken, so they shift the pattern but keep no
    // margin at the left or top. For i = 10 the flower is at (1107, 263).
    const float x = std::fmod(i * 231.7f + 30, 1240.0f), y = std::fmod(i * 89.3f + 50, 680.0f);
    const vec4 petal = (i % 3 == 0) ? Rgb(0xffffff) : (i % 3 == 1 ? Rgb(0xffd84a) : Rgb(0xff8fb0));
    p.Fill(Shape::Circle({x, y}, 6.0f), Paint(petal));
    p.Fill(Shape::Circle({x, y}, 2.4f), Paint(Rgb(0xe08a00)));
  }
  // Painted after the grass and flowers, so those beneath show faintly through its 0.85 alpha.
  p.Fill(Shape::RoundedRect({160, 400}, {90, 48}, 44), Paint(Rgb(0x3b8fd0, 0.85f)));
  p.Stroke(Shape::RoundedRect({160, 400}, {90, 48}, 44), 5, Paint(Rgb(0x2f6b3a, 0.6f)));
  // The fence around the farm's rectangle (the middle of the screen).
  const vec4 wood = Rgb(0x9a6332);
  for (float y : {22.0f, 698.0f}) p.Fill(Shape::RoundedBox(330, y - 6, 620, 12, 5), Paint(wood));
  for (float x : {330.0f, 950.0f}) p.Fill(Shape::RoundedBox(x - 6, 16, 12, 688, 5), Paint(wood));
  // Eleven posts, 62 apart: 330 + 10 * 62 = 950, so the first and last stand on the side rails.
  // The -7 is half a post's width and centres it.
  for (int i = 0; i <= 10; ++i) {
    p.Fill(Shape::RoundedBox(330 + i * 62.0f - 7, 8, 14, 30, 4), Paint(Shade(wood, -0.2f)));
    p.Fill(Shape::RoundedBox(330 + i * 62.0f - 7, 684, 14, 30, 4), Paint(Shade(wood, -0.2f)));
  }
  return p.ToImage();
}

// A light button face for buttons whose colour is a tint set by the game (the farm's upgrade and jackpot).
fw::ImageRGBA LightButton() {
  SpritePainter p(256, 104);
  const Shape body = Shape::RoundedBox(8, 6, 240, 88, 36);
  Material m;
  // Pure greys carry no hue of their own, so the tint alone decides the colour.
  m.top = Rgb(0xffffff);
  m.bottom = Rgb(0xd8d8d8);
  m.outlineWidth = 4.0f;
  m.shadowDrop = 4.0f;
  PaintToken(p, body, m);
  return p.ToImage();
}

fw::ImageRGBA Ring() {
  SpritePainter p(128, 128);
  // Radius, width and softness add up to 48 + 10 + 6 = 64, the distance from the centre to the
  // edge, so the ring is not cut off.
  p.FillSoft(Shape::Ring({64, 64}, 48, 10), Paint(Rgb(0xffffff, 0.9f)), 6);
  return p.ToImage();
}

fw::ImageRGBA Splat() {
  SpritePainter p(128, 128);
  Shape s = Shape::Circle({64, 64}, 22);
  // Steps of 0.9 radians put seven drops almost evenly round the circle, leaving 0.88 between the
  // last and the first. Their radii cycle through 7, 9 and 11, so the furthest reach is 36 + 11 =
  // 47 of the 64 available.
  for (int i = 0; i < 7; ++i) {
    const float a = i * 0.9f;
    s = s.SmoothUnion(Shape::Circle(vec2(64, 64) + vec2(std::cos(a), std::sin(a)) * 36.0f, 7.0f + (i % 3) * 2.0f), 6);
  }
  p.Fill(s, Paint::Radial({60, 58}, 50, {{0, Rgb(0xff4040)}, {1, Rgb(0xa00010)}}));
  return p.ToImage();
}

fw::ImageRGBA Glow() {
  SpritePainter p(128, 128);
  // The gradient reaches alpha 0 at 62, the circle's own radius, so no rim shows. Keep the two
  // equal, and keep the stops in increasing order.
  p.Fill(Shape::Circle({64, 64}, 62), Paint::Radial({64, 64}, 62, {{0, Rgb(0xffffff, 1)}, {0.4f, Rgb(0xfff0b0, 0.6f)}, {1, Rgb(0xffc040, 0)}}));
  return p.ToImage();
}

} // namespace
} // namespace sprites

// Builds the key that RegisterPetSprites uses, for example "pet_form_3". The number is not
// checked: a value outside 0..14 still gives a name, but no image is registered here under it.
std::string PetFormSprite(int form) { return "pet_form_" + std::to_string(form); }
// The keys registered here cover levels 0 to 11.
std::string PetFoodSprite(int level) { return "pet_food_" + std::to_string(level); }

// Call this before looking up any of these keys. The loop limits must match the switches: form 14
// and level 11 are the default cases, so raising a limit without adding a case registers the same
// drawing again under a new key.
void RegisterPetSprites() {
  // The number is captured by value because the function may run after the loop has ended; a
  // reference to `f` would then be dangling.
  for (int f = 0; f < 15; ++f) fw::SpriteLibrary::Register(PetFormSprite(f), [f] { return sprites::Form(f); });
  for (int l = 0; l < 12; ++l) fw::SpriteLibrary::Register(PetFoodSprite(l), [l] { return sprites::Food(l); });
  fw::SpriteLibrary::Register("pet_bg_home", sprites::HomeBackground);
  fw::SpriteLibrary::Register("pet_bg_farm", sprites::FarmBackground);
  fw::SpriteLibrary::Register("pet_ring", sprites::Ring);
  fw::SpriteLibrary::Register("pet_button_light", sprites::LightButton);
  fw::SpriteLibrary::Register("pet_splat", sprites::Splat);
  fw::SpriteLibrary::Register("pet_glow", sprites::Glow);
}
