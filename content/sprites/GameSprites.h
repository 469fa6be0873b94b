// The game's interface art, painted in code: panels, buttons, bars, icons and effect sprites in one warm
// jungle style (greens, orange and gold accents, cream panels, dark chocolate outlines).
//
// RegisterGameSprites() puts every sprite into fw::SpriteLibrary under its name; each is painted the first
// time something draws it and kept from then on (most take a few milliseconds, all of them together about
// 0.4 s in an optimised build). Painting is deterministic: the same name gives the same pixels on every run.
//
// Sizes: icons are 128×128 on a transparent background with a margin for their outline and shadow; buttons
// 256×104, the round button 160×160, panels 512×384, tiles 512×128, the header ribbon 512×128, bars 256×48
// (background) and 256×36 (fills, drawn inside the background's trough), the badge 64×64, joystick base
// 256×256 and knob 128×128, the blood vignette 256×144, soft dot and spark 64×64.
//
// Stretching: panels, tiles, buttons and bars have rounded corners; drawn plainly stretched they look right
// near their own aspect. A drawer that supports 9-slicing should use GameSpriteBorder(name): the corners
// inside those borders must not be stretched, the middle bands may be (they hold only smooth gradients).
// Top and bottom 0 (the ribbon, the bar fills) means: stretch across only. Borders, left/top/right/bottom:
//   panel 56/54/56/60, panel_dark 32/32/32/32, panel_header 104/0/104/0, tile 30/30/30/40,
//   button_* (not round) 36/46/36/48, bar_back 18/18/18/18, bar_fill_* 12/0/12/0.
// The bar fills carry only vertical shading, so a horizontal fill amount may cut them anywhere.
#pragma once

#include "platform/render/TextureBuilder.h"

#include <string>
#include <string_view>
#include <vector>

// 9-slice borders in pixels of the sprite's own image; all zero for sprites that are not meant to stretch.
struct SpriteBorder {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Registers (or re-registers) every game sprite with fw::SpriteLibrary. Safe to call more than once.
void RegisterGameSprites();
// The names RegisterGameSprites registers, grouped: panels, buttons, bars, icons, effects.
const std::vector<std::string>& GameSpriteNames();
// Paints the sprite `name` afresh (uncached); an empty image for a name that is not a game sprite.
fw::ImageRGBA MakeGameSprite(std::string_view name);
SpriteBorder GameSpriteBorder(std::string_view name);
