/*
 * Paints on the CPU into one RGBA picture held by Canvas. Draw and DrawFilled walk the destination
 * pixels, map each pixel centre back into the sprite, filter four texels and hand the result to
 * BlendPixel; checkers, gradients and text end there too. Nothing is sorted: later calls cover
 * earlier ones, so the order of calls in the mock screens is their layering.
 * ComposeGameSpriteSheet sizes the canvas from the number of names, then fills the grid and both
 * mocks. STB_IMAGE_WRITE_IMPLEMENTATION compiles that library's functions here, so defining it in
 * a second file would clash at link time.
 */
#include "tests/sprites/ContactSheet.h"

#include "content/sprites/GameSprites.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <algorithm>
#include <cmath>
#include <map>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace sheet {

namespace {
// Coordinates past the border repeat the edge texel, which lets Sample ask for neighbours at -1 or
// at the width. The image must not be empty, since the clamp would then have its upper bound below
// its lower one; Draw and DrawFilled return early for that case.
glm::vec4 Texel(const fw::ImageRGBA& image, int x, int y) {
  x = std::clamp(x, 0, image.width - 1);
  y = std::clamp(y, 0, image.height - 1);
  const uint8_t* p = &image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Bilinear filtering of straight-alpha texels, as GL_LINEAR does.
glm::vec4 Sample(const fw::ImageRGBA& image, float u, float v) {
  // Texel centres lie at half-integers, hence the 0.5: with width 4, u = 0.5 gives fx = 1.5, an
  // equal mix of texels 1 and 2.
  const float fx = u * static_cast<float>(image.width) - 0.5f;
  const float fy = v * static_cast<float>(image.height) - 0.5f;
  // floor and not a plain cast, which rounds towards zero: fx = -0.5 must give x0 = -1 and tx =
  // 0.5, where a cast would give 0 and a negative weight.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const glm::vec4 top = glm::mix(Texel(image, x0, y0), Texel(image, x0 + 1, y0), tx);
  const glm::vec4 bottom = glm::mix(Texel(image, x0, y0 + 1), Texel(image, x0 + 1, y0 + 1), tx);
  return glm::mix(top, bottom, ty);
}

// The sheet draws each sprite once; paint it once too.
const fw::ImageRGBA& Sprite(const std::string& name) {
  // References handed out stay valid while more sprites are added, because a std::map does not
  // move its elements on insertion.
  static std::map<std::string, fw::ImageRGBA> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, MakeGameSprite(name)).first;
  return it->second;
}
} // namespace

// Channels are cut down to bytes here, while BlendPixel rounds: 0.5 is stored as 127 by the one
// and 128 by the other. Nothing clamps the colour, so its channels must lie within 0..1.
Canvas::Canvas(int width, int height, glm::vec4 colour) {
  image_.width = width;
  image_.height = height;
  image_.pixels.resize(static_cast<size_t>(width * height * 4));
  for (int i = 0; i < width * height; ++i) {
    for (int c = 0; c < 4; ++c) image_.pixels[static_cast<size_t>(i * 4 + c)] = static_cast<uint8_t>(colour[c] * 255.0f);
  }
}

// Source-over onto a background taken as opaque, so the stored alpha is not read and ends at 255.
// White at alpha 0.5 over a grey of 51 gives 0.5 + 0.2 * 0.5 = 0.6, stored as 153. Pixels outside
// the picture are dropped here, so the drawing methods need no clipping of their own.
void Canvas::BlendPixel(int x, int y, glm::vec4 colour) {
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height || colour.a <= 0.0f) return;
  uint8_t* p = &image_.pixels[static_cast<size_t>((y * image_.width + x) * 4)];
  const glm::vec3 dst = glm::vec3(p[0], p[1], p[2]) / 255.0f;
  const glm::vec3 out = glm::vec3(colour) * colour.a + dst * (1.0f - colour.a);
  for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround(std::clamp(out[c], 0.0f, 1.0f) * 255.0f));
  p[3] = 255;
}

void Canvas::Checker(int x, int y, int w, int h, int cell, glm::vec4 a, glm::vec4 b) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      // Cells are counted from the rectangle's own corner, so its top left cell has colour a
      // wherever it is placed. With cell 12, i = 13 and j = 0 sum to 1 and give b; i = 13 and j =
      // 12 sum to 2 and give a.
      const bool first = ((i / cell) + (j / cell)) % 2 == 0;
      BlendPixel(x + i, y + j, first ? a : b);
    }
  }
}

void Canvas::VerticalGradient(int x, int y, int w, int h, glm::vec4 top, glm::vec4 bottom) {
  for (int j = 0; j < h; ++j) {
    // Dividing by h - 1 makes the last row exactly `bottom`; the max keeps a gradient one row high
    // from dividing by zero.
    const glm::vec4 c = glm::mix(top, bottom, static_cast<float>(j) / static_cast<float>(std::max(h - 1, 1)));
    for (int i = 0; i < w; ++i) BlendPixel(x + i, y + j, c);
  }
}

// An empty image, such as MakeGameSprite returns for an unknown name, draws nothing. Only the four
// nearest texels count for a pixel, so a sprite shrunk to less than half its size skips some of
// its texels.
void Canvas::Draw(const fw::ImageRGBA& image, float x, float y, float w, float h, glm::vec4 tint) {
  if (image.width == 0 || w <= 0 || h <= 0) return;
  // floor and ceil take in every pixel the rectangle touches; the test on u and v then drops those
  // whose centre is outside. With x = 10.6, pixel 10 has its centre at 10.5, so u is negative and
  // it is skipped.
  for (int j = static_cast<int>(std::floor(y)); j < static_cast<int>(std::ceil(y + h)); ++j) {
    for (int i = static_cast<int>(std::floor(x)); i < static_cast<int>(std::ceil(x + w)); ++i) {
      const float u = (static_cast<float>(i) + 0.5f - x) / w;
      const float v = (static_cast<float>(j) + 0.5f - y) / h;
      if (u < 0 || v < 0 || u > 1 || v > 1) continue;
      BlendPixel(i, j, Sample(image, u, v) * tint);
    }
  }
}

void Canvas::DrawFilled(const fw::ImageRGBA& image, float x, float y, float w, float h, float fraction) {
  if (image.width == 0 || w <= 0 || h <= 0) return;
  // u is still measured against the full w, so the picture is cut off and not squeezed: w = 355
  // with fraction 0.8 paints 284 pixels of width at the scale of the whole bar. The fraction
  // belongs within 0..1; above that, u would run past the image and repeat its last column.
  const float cut = w * fraction;
  for (int j = static_cast<int>(std::floor(y)); j < static_cast<int>(std::ceil(y + h)); ++j) {
    for (int i = static_cast<int>(std::floor(x)); i < static_cast<int>(std::ceil(x + cut)); ++i) {
      const float u = (static_cast<float>(i) + 0.5f - x) / w;
      const float v = (static_cast<float>(j) + 0.5f - y) / h;
      if (u < 0 || v < 0 || u > fraction || v > 1) continue;
      BlendPixel(i, j, Sample(image, u, v));
    }
  }
}

void Canvas::Text(const std::string& text, float x, float y, glm::vec4 colour, float scale) {
  // One buffer serves all calls, so two threads must not draw text at once. Text that needs more
  // quads than fit is cut short by the library.
  static char buffer[99999];
  const int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof(buffer));
  const float* v = reinterpret_cast<const float*>(buffer);
  for (int q = 0; q < quads; ++q) {
    // Each quad: four vertices of x, y, z and a packed colour (four floats' worth).
    const float* quad = v + q * 16;
    // Floats 0 and 1 are the first corner, 8 and 9 the one diagonally opposite: the third vertex,
    // at four floats each.
    const float x0 = x + quad[0] * scale;
    const float y0 = y + quad[1] * scale;
    const float x1 = x + quad[8] * scale;
    const float y1 = y + quad[9] * scale;
    // Both ends are truncated alike, so quads that share an edge meet without a gap or a doubly
    // blended pixel.
    for (int j = static_cast<int>(y0); j < static_cast<int>(y1); ++j) {
      for (int i = static_cast<int>(x0); i < static_cast<int>(x1); ++i) BlendPixel(i, j, colour);
    }
  }
}

bool Canvas::WritePng(const std::string& path) const {
  // The last argument is the length of a row in bytes. The library returns 0 on failure, which
  // becomes false.
  return stbi_write_png(path.c_str(), image_.width, image_.height, 4, image_.pixels.data(), image_.width * 4) != 0;
}

namespace {
// A bold label: dark outline under white text.
void Label(Canvas& c, const std::string& text, float x, float y, float scale, glm::vec4 colour = glm::vec4(1.0f)) {
  // Nine dark copies, shifted by 0.6 font units each way (1.5 pixels at scale 2.5), form the
  // outline. The coloured text must come last, or they would cover it.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) c.Text(text, x + static_cast<float>(dx) * scale * 0.6f, y + static_cast<float>(dy) * scale * 0.6f, {0.23f, 0.13f, 0.07f, 1.0f}, scale);
  }
  c.Text(text, x, y, colour, scale);
}

// Centre `image` in the box at its own size or smaller.
void DrawFit(Canvas& c, const fw::ImageRGBA& image, float x, float y, float w, float h) {
  // The 1.0 keeps small sprites from being enlarged: a 128 pixel icon in a 280 wide box stays 128,
  // with 76 pixels on either side.
  const float s = std::min({1.0f, w / static_cast<float>(image.width), h / static_cast<float>(image.height)});
  const float dw = static_cast<float>(image.width) * s;
  const float dh = static_cast<float>(image.height) * s;
  c.Draw(image, x + (w - dw) * 0.5f, y + (h - dh) * 0.5f, dw, dh);
}

// ox and oy are the top left corner of a 1280 by 720 screen on the sheet; the other positions are
// relative to it.
void MockHome(Canvas& c, float ox, float oy) {
  const glm::vec4 white(1.0f);
  c.VerticalGradient(static_cast<int>(ox), static_cast<int>(oy), 1280, 720, {0.42f, 0.75f, 0.38f, 1}, {0.12f, 0.36f, 0.16f, 1});
  // Top bar: balances.
  c.Draw(Sprite("panel_dark"), ox + 20, oy + 16, 230, 56);
  c.Draw(Sprite("icon_gold"), ox + 14, oy + 8, 72, 72);
  Label(c, "12.5K", ox + 96, oy + 30, 3.0f);
  c.Draw(Sprite("panel_dark"), ox + 280, oy + 16, 230, 56);
  c.Draw(Sprite("icon_gem"), ox + 274, oy + 8, 72, 72);
  Label(c, "0", ox + 356, oy + 30, 3.0f);
  c.Draw(Sprite("icon_settings"), ox + 1196, oy + 12, 68, 68);
  // The upgrade panel.
  c.Draw(Sprite("panel"), ox + 300, oy + 110, 680, 520);
  c.Draw(Sprite("panel_header"), ox + 420, oy + 80, 440, 110);
  Label(c, "UPGRADE", ox + 560, oy + 112, 4.0f);
  c.Draw(Sprite("icon_close"), ox + 930, oy + 96, 72, 72);
  const char* rows[] = {"HP  Lv.12", "Attack  Lv.9", "Energy  Lv.7"};
  const char* icons[] = {"icon_heart", "icon_claw", "icon_energy"};
  for (int i = 0; i < 3; ++i) {
    const float y = oy + 200 + static_cast<float>(i) * 120;
    c.Draw(Sprite("tile"), ox + 340, y, 600, 104);
    c.Draw(Sprite("button_round"), ox + 356, y + 14, 78, 78);
    c.Draw(Sprite(icons[i]), ox + 366, y + 22, 58, 58);
    Label(c, rows[i], ox + 450, y + 24, 2.5f, {0.36f, 0.2f, 0.08f, 1});
    c.Draw(Sprite("bar_back"), ox + 450, y + 58, 250, 30);
    // The fill sits 3 pixels inside the bar's back on each side (244 = 250 - 6) and is drawn after
    // it. The rows show 0.35, 0.55 and 0.75.
    c.DrawFilled(Sprite("bar_fill_yellow"), ox + 453, y + 61, 244, 24, 0.35f + 0.2f * static_cast<float>(i));
    c.Draw(Sprite(i == 2 ? "button_grey" : "button_green"), ox + 730, y + 18, 190, 72);
    c.Draw(Sprite("icon_gold"), ox + 744, y + 30, 40, 40);
    Label(c, "1.2K", ox + 790, y + 40, 2.5f, white);
  }
  c.Draw(Sprite("badge"), ox + 906, oy + 206, 34, 34);
  // Bottom menu.
  const char* menu[] = {"icon_mission", "icon_upgrade", "icon_shop", "icon_video"};
  const char* colours[] = {"button_orange", "button_green", "button_blue", "button_red"};
  for (int i = 0; i < 4; ++i) {
    const float x = ox + 40 + static_cast<float>(i) * 130;
    c.Draw(Sprite(colours[i]), x, oy + 620, 120, 84);
    c.Draw(Sprite(menu[i]), x + 28, oy + 624, 64, 64);
  }
  c.Draw(Sprite("icon_arrow_left"), ox + 40, oy + 320, 80, 80);
  c.Draw(Sprite("icon_arrow_right"), ox + 1160, oy + 320, 80, 80);
  c.Draw(Sprite("icon_lock"), ox + 1040, oy + 200, 90, 90);
  c.Draw(Sprite("icon_medal"), ox + 1040, oy + 320, 90, 90);
  c.Draw(Sprite("icon_gift"), ox + 1040, oy + 440, 90, 90);
}

// The vignette goes over the background but under the panels and buttons, so it does not redden
// them.
void MockBattle(Canvas& c, float ox, float oy) {
  c.VerticalGradient(static_cast<int>(ox), static_cast<int>(oy), 1280, 720, {0.55f, 0.78f, 0.95f, 1}, {0.3f, 0.5f, 0.22f, 1});
  c.Draw(Sprite("vignette_blood"), ox, oy, 1280, 720);
  c.Draw(Sprite("panel_dark"), ox + 16, oy + 16, 420, 120);
  Label(c, "Lv. 12  T-REX", ox + 34, oy + 28, 2.5f);
  const char* fills[] = {"bar_fill_red", "bar_fill_blue", "bar_fill_yellow"};
  const char* icons[] = {"icon_heart", "icon_energy", "icon_star"};
  for (int i = 0; i < 3; ++i) {
    const float y = oy + 50 + static_cast<float>(i) * 27;
    c.Draw(Sprite(icons[i]), ox + 28, y - 2, 30, 30);
    c.Draw(Sprite("bar_back"), ox + 62, y, 360, 26);
    // An inset of 2.5 pixels puts the fill between whole pixels, so the filtering shows here as
    // well. The three bars stand at 0.8, 0.55 and 0.3.
    c.DrawFilled(Sprite(fills[i]), ox + 64.5f, y + 2.5f, 355, 21, 0.8f - 0.25f * static_cast<float>(i));
  }
  c.Draw(Sprite("button_round"), ox + 1180, oy + 16, 80, 80);
  c.Draw(Sprite("icon_pause"), ox + 1194, oy + 26, 52, 52);
  c.Draw(Sprite("joystick_base"), ox + 60, oy + 440, 220, 220);
  c.Draw(Sprite("joystick_knob"), ox + 130, oy + 490, 100, 100);
  const struct { const char* icon; float x, y, size; } buttons[] = {
      {"icon_claw", 1090, 540, 150}, {"icon_roar", 940, 590, 110}, {"icon_run", 1130, 400, 110}, {"icon_skill", 990, 450, 110}};
  for (const auto& b : buttons) {
    c.Draw(Sprite("button_round"), ox + b.x, oy + b.y, b.size, b.size);
    // 0.17 on each side of 0.66 centres the icon across the button; 0.14 from the top lifts it
    // slightly, by 4.5 pixels on the 150 pixel one.
    c.Draw(Sprite(b.icon), ox + b.x + b.size * 0.17f, oy + b.y + b.size * 0.14f, b.size * 0.66f, b.size * 0.66f);
  }
  for (int i = 0; i < 6; ++i) {
    c.Draw(Sprite("spark"), ox + 600 + static_cast<float>(i) * 30, oy + 300 + static_cast<float>(i % 2) * 30, 40, 40, {1.0f, 0.85f, 0.3f, 1.0f});
    c.Draw(Sprite("soft_dot"), ox + 600 + static_cast<float>(i) * 30, oy + 380, 30, 30, {1.0f, 0.4f, 0.3f, 0.8f});
  }
  c.Draw(Sprite("panel_dark"), ox + 540, oy + 180, 200, 70);
  c.Draw(Sprite("icon_sound_on"), ox + 550, oy + 185, 60, 60);
  c.Draw(Sprite("icon_music_off"), ox + 620, oy + 185, 60, 60);
  c.Draw(Sprite("icon_play"), ox + 680, oy + 185, 60, 60);
}
} // namespace

Canvas ComposeGameSpriteSheet() {
  const std::vector<std::string>& names = GameSpriteNames();
  constexpr int kCols = 8;
  constexpr int kCellW = 300;
  constexpr int kCellH = 230;
  // Rounds up so that a partly filled last row gets its space: 17 names give (17 + 7) / 8 = 3
  // rows.
  const int rows = (static_cast<int>(names.size()) + kCols - 1) / kCols;
  const int gridH = rows * kCellH;
  // The 60 spare pixels are three gaps of 20: above the Home screen, between the two screens and
  // below the battle. The offsets passed to the mocks below must agree with this sum.
  Canvas c(kCols * kCellW, gridH + 720 * 2 + 60, {0.2f, 0.2f, 0.22f, 1.0f});
  for (size_t i = 0; i < names.size(); ++i) {
    const int x = static_cast<int>(i % kCols) * kCellW;
    const int y = static_cast<int>(i / kCols) * kCellH;
    // White effect sprites show on a dark checkerboard, the rest on a light one.
    const bool light = names[i] == "soft_dot" || names[i] == "spark" || names[i].rfind("joystick", 0) == 0;
    if (light) c.Checker(x + 4, y + 4, kCellW - 8, kCellH - 8, 12, {0.16f, 0.24f, 0.16f, 1}, {0.24f, 0.32f, 0.22f, 1});
    else c.Checker(x + 4, y + 4, kCellW - 8, kCellH - 8, 12, {0.78f, 0.78f, 0.8f, 1}, {0.93f, 0.93f, 0.95f, 1});
    const fw::ImageRGBA& image = Sprite(names[i]);
    // The box ends at y + 196 and the label starts at y + 202, so a sprite never runs under its
    // name.
    DrawFit(c, image, static_cast<float>(x + 10), static_cast<float>(y + 10), kCellW - 20.0f, kCellH - 44.0f);
    Label(c, names[i] + "  " + std::to_string(image.width) + "x" + std::to_string(image.height),
          static_cast<float>(x + 12), static_cast<float>(y + kCellH - 28), 2.0f);
  }
  MockHome(c, 0, static_cast<float>(gridH + 20));
  MockBattle(c, 0, static_cast<float>(gridH + 40 + 720));
  return c;
}

} // namespace sheet
