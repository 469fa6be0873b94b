// Shared by the sprite recipes (internal to content/sprites): the palette, the standard layered treatment
// of a shape (shadow, outline, gradient, bevel, gloss) and the recipe table each group of sprites adds to.
#pragma once

#include "content/sprites/GameSprites.h"
#include "content/sprites/SpritePainter.h"

#include <functional>
#include <string>
#include <vector>

namespace sprites {

struct SpriteRecipe {
  std::string name;
  std::function<fw::ImageRGBA()> paint;
  SpriteBorder border;
};

namespace palette {
glm::vec4 Ink();     // the outline colour of everything: dark chocolate
glm::vec4 Shadow();  // drop shadows (used with alpha about 0.35)
glm::vec4 Cream();
glm::vec4 CreamDeep();
glm::vec4 White();
glm::vec4 OffWhite();
glm::vec4 GoldLight();
glm::vec4 Gold();
glm::vec4 GoldDeep();
} // namespace palette

// How PaintToken dresses a shape.
struct Material {
  glm::vec4 top{1.0f};          // gradient, top of the shape's rows ...
  glm::vec4 bottom{1.0f};       // ... to its bottom
  glm::vec4 outline = palette::Ink();
  float outlineWidth = 5.0f;    // pixels outside the shape; 0 for none
  float shadowDrop = 4.0f;      // pixels down; 0 for no shadow
  float shadowBlur = 3.0f;
  float shadowAlpha = 0.35f;
  float bevelWidth = 5.0f;      // 0 for none
  float bevelLight = 0.55f;     // alpha of the lit rim
  float bevelDark = 0.22f;      // alpha of the shaded rim
  float gloss = 0.4f;           // alpha of the top highlight; 0 for none
  float glossFraction = 0.48f;
};

// The design rows (top, bottom) the shape covers on the painter's canvas (for gradients and gloss).
struct Rows {
  float top = 0.0f;
  float bottom = 0.0f;
};
Rows RowsOf(const Shape& shape, const SpritePainter& painter);

// Icons are designed on a 128×128 grid (shapes roughly within 8..120) and painted by IconPainter onto a
// 128×128 canvas, slightly reduced so that outline and shadow never touch the image's edge.
constexpr int kIconSize = 128;
SpritePainter IconPainter();

// Shadow, outline, gradient fill, bevel and gloss: the standard look of an icon part.
void PaintToken(SpritePainter& painter, const Shape& shape, const Material& material);
// A material from a base colour: lighter at the top, darker at the bottom.
Material Glossy(glm::vec4 colour, float spread = 0.22f);
// White with a faint grey foot: control icons that sit on coloured buttons.
Material WhiteIcon();

// An arc stroke with round ends (angles in radians, 0 = right, increasing clockwise on screen).
Shape Arc(glm::vec2 centre, float radius, float fromAngle, float toAngle, float thickness);
// A curved stroke tapering to points at both ends (claw slashes, flame tongues): a quadratic curve from `a`
// through control `c` to `b`, widest (`width`) in the middle.
Shape TaperedStroke(glm::vec2 a, glm::vec2 c, glm::vec2 b, float width);
// A polygon with its corners rounded by `radius`: the outline shrunk, then grown back.
Shape RoundedPolygon(const std::vector<glm::vec2>& points, float radius);

// A star (first tip straight up) with corners rounded by `radius`, keeping its size.
Shape RoundedStar(glm::vec2 centre, int points, float outer, float inner, float radius);

// A three-toed dinosaur footprint around `centre`, toes up, about 70 pixels tall at `scale` 1, turned by `angle`.
Shape Footprint(glm::vec2 centre, float scale, float angle);

void AddPanelSprites(std::vector<SpriteRecipe>& out);
void AddButtonSprites(std::vector<SpriteRecipe>& out);
void AddBarSprites(std::vector<SpriteRecipe>& out);
void AddItemIcons(std::vector<SpriteRecipe>& out);
void AddControlIcons(std::vector<SpriteRecipe>& out);
void AddBattleIcons(std::vector<SpriteRecipe>& out);
void AddEffectSprites(std::vector<SpriteRecipe>& out);
void AddServiceIcons(std::vector<SpriteRecipe>& out);

} // namespace sprites
