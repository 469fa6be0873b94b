#include "content/sprites/GameSprites.h"
#include "platform/view/SpriteLibrary.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

// Each sprite painted once for the whole program (painting all of them takes a moment).
const fw::ImageRGBA& Painted(const std::string& name) {
  static std::map<std::string, fw::ImageRGBA> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, MakeGameSprite(name)).first;
  return it->second;
}

struct Px {
  int r, g, b, a;
  float Luminance() const { return (0.2126f * r + 0.7152f * g + 0.0722f * b) / 255.0f; }
};

Px At(const fw::ImageRGBA& image, int x, int y) {
  const uint8_t* p = &image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
  return {p[0], p[1], p[2], p[3]};
}

bool IsIcon(const std::string& name) { return name.rfind("icon_", 0) == 0; }

// Sprites drawn on their own over anything: their corners must be clear.
bool HasClearCorners(const std::string& name) {
  return IsIcon(name) || name == "badge" || name == "button_round" || name == "joystick_base" ||
         name == "joystick_knob" || name == "soft_dot" || name == "spark";
}

} // namespace

TEST(GameSprites, RegistersEveryNameTheInterfaceUses) {
  const char* required[] = {
      "panel", "panel_dark", "panel_header", "tile", "badge", "button_green", "button_orange", "button_blue",
      "button_red", "button_grey", "button_round", "bar_back", "bar_fill_red", "bar_fill_blue", "bar_fill_yellow",
      "icon_gold", "icon_gem", "icon_lock", "icon_medal", "icon_sound_on", "icon_sound_off", "icon_music",
      "icon_music_off", "icon_arrow_left", "icon_arrow_right", "icon_close", "icon_heart", "icon_energy",
      "icon_claw", "icon_roar", "icon_run", "icon_skill", "icon_pause", "icon_play", "icon_settings", "icon_shop",
      "icon_mission", "icon_upgrade", "icon_video", "icon_gift", "icon_star", "icon_dna", "joystick_base",
      "joystick_knob", "vignette_blood", "soft_dot", "spark"};
  const std::vector<std::string>& names = GameSpriteNames();
  const std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice";
  RegisterGameSprites();
  RegisterGameSprites(); // twice is harmless
  for (const char* name : required) {
    EXPECT_TRUE(unique.count(name)) << name << " is not among GameSpriteNames()";
    EXPECT_TRUE(fw::SpriteLibrary::Has(name)) << name << " is not registered";
  }
  for (const std::string& name : names) EXPECT_TRUE(fw::SpriteLibrary::Has(name)) << name;
  // What the library hands out is what MakeGameSprite paints (the game's version replaces any built-in one).
  EXPECT_EQ(fw::SpriteLibrary::Image("icon_gold").pixels, Painted("icon_gold").pixels);
  EXPECT_EQ(fw::SpriteLibrary::Image("soft_dot").pixels, Painted("soft_dot").pixels);

  EXPECT_EQ(MakeGameSprite("no_such_sprite").width, 0);
  const SpriteBorder none = GameSpriteBorder("no_such_sprite");
  EXPECT_EQ(none.left + none.top + none.right + none.bottom, 0);
}

TEST(GameSprites, EverySpriteHasASaneSizeAndVisibleInk) {
  for (const std::string& name : GameSpriteNames()) {
    SCOPED_TRACE(name);
    const fw::ImageRGBA& image = Painted(name);
    ASSERT_GE(image.width, 16);
    ASSERT_GE(image.height, 16);
    ASSERT_LE(image.width, 1024);
    ASSERT_LE(image.height, 1024);
    ASSERT_EQ(image.pixels.size(), static_cast<size_t>(image.width * image.height * 4));
    if (IsIcon(name)) {
      EXPECT_EQ(image.width, 128);
      EXPECT_EQ(image.height, 128);
    }
    int visible = 0;
    int opaque = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const int a = At(image, x, y).a;
        visible += a > 8;
        opaque += a == 255;
      }
    }
    const int area = image.width * image.height;
    EXPECT_GT(visible, area / 20) << "almost nothing painted";
    // A bold icon fills a good part of its square solidly, and never all of it.
    if (IsIcon(name)) {
      EXPECT_GT(opaque, area / 8) << "too faint or thin to read";
      EXPECT_LT(visible, area * 9 / 10);
    }
  }
}

TEST(GameSprites, FreeStandingSpritesHaveClearCornersAndIconsAClearBorder) {
  for (const std::string& name : GameSpriteNames()) {
    if (!HasClearCorners(name)) continue;
    SCOPED_TRACE(name);
    const fw::ImageRGBA& image = Painted(name);
    const int w = image.width;
    const int h = image.height;
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(At(image, x, y).a, 0);
        EXPECT_EQ(At(image, w - 1 - x, y).a, 0);
        EXPECT_EQ(At(image, x, h - 1 - y).a, 0);
        EXPECT_EQ(At(image, w - 1 - x, h - 1 - y).a, 0);
      }
    }
    if (!IsIcon(name)) continue;
    // Outline and shadow stay inside the square: a clipped edge would show as a hard cut on screen.
    int touching = 0;
    for (int i = 0; i < w; ++i) {
      touching += At(image, i, 0).a > 0 || At(image, i, h - 1).a > 0 || At(image, 0, i).a > 0 || At(image, w - 1, i).a > 0;
    }
    EXPECT_EQ(touching, 0);
  }
}

// Straight alpha without fringes: no mostly-covered edge pixel is darker than every visible pixel around it
// (a premultiplied or black-bled edge is: its colour shrinks with its alpha), and a transparent pixel next to
// ink carries that ink's colour, so bilinear filtering at the edge does not pull in black. (Fainter pixels
// are left out: a soft shadow peeking out from under a lighter shape is rightly darker than it.)
TEST(GameSprites, EdgesHaveNoDarkFringe) {
  for (const std::string& name : GameSpriteNames()) {
    SCOPED_TRACE(name);
    const fw::ImageRGBA& image = Painted(name);
    int fringe = 0;
    int unbled = 0;
    std::string firstFault;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const Px p = At(image, x, y);
        if (p.a == 255) continue;
        float darkest = 2.0f;
        int lo[3] = {255, 255, 255};
        int hi[3] = {0, 0, 0};
        int neighbours = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            const Px q = At(image, nx, ny);
            if (q.a == 0) continue;
            ++neighbours;
            darkest = std::min(darkest, q.Luminance());
            const int c[3] = {q.r, q.g, q.b};
            for (int k = 0; k < 3; ++k) {
              lo[k] = std::min(lo[k], c[k]);
              hi[k] = std::max(hi[k], c[k]);
            }
          }
        }
        if (neighbours == 0) continue;
        if (p.a >= 128 && p.Luminance() < darkest - 0.08f) {
          if (fringe++ == 0) firstFault = "dark edge at " + std::to_string(x) + "," + std::to_string(y);
        }
        if (p.a == 0) {
          const int c[3] = {p.r, p.g, p.b};
          for (int k = 0; k < 3; ++k) {
            if (c[k] < lo[k] - 2 || c[k] > hi[k] + 2) {
              if (unbled++ == 0) firstFault = "unbled pixel at " + std::to_string(x) + "," + std::to_string(y);
              break;
            }
          }
        }
      }
    }
    EXPECT_EQ(fringe, 0) << firstFault;
    EXPECT_EQ(unbled, 0) << firstFault;
  }
}

TEST(GameSprites, LightSpritesKeepTheirColourToTheEdge) {
  // Particle sprites are white and get tinted: every visible pixel must stay white, or tinted sparks grow rims.
  for (const char* name : {"soft_dot", "spark"}) {
    SCOPED_TRACE(name);
    const fw::ImageRGBA& image = Painted(name);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const Px p = At(image, x, y);
        ASSERT_GE(std::min({p.r, p.g, p.b}), 253) << x << "," << y << " alpha " << p.a;
      }
    }
    EXPECT_GT(At(image, image.width / 2, image.height / 2).a, 240);
  }
  // The blood vignette: clear in the middle, strong at the edges, red throughout.
  const fw::ImageRGBA& blood = Painted("vignette_blood");
  EXPECT_EQ(blood.width, 256);
  EXPECT_EQ(blood.height, 144);
  EXPECT_EQ(At(blood, 128, 72).a, 0);
  EXPECT_GT(At(blood, 0, 0).a, 200);
  EXPECT_GT(At(blood, 2, 72).a, 120);
  const Px corner = At(blood, 0, 0);
  EXPECT_GT(corner.r, 3 * std::max(corner.g, corner.b));
}

TEST(GameSprites, PaintingIsDeterministic) {
  for (const std::string& name : GameSpriteNames()) {
    const fw::ImageRGBA again = MakeGameSprite(name);
    EXPECT_EQ(again.width, Painted(name).width) << name;
    EXPECT_TRUE(again.pixels == Painted(name).pixels) << name << " differs between two paintings";
  }
}

// For 9-slicing: the borders fit the image, and what lies between them changes smoothly along the stretched
// direction (gradients are fine; a glint, rivet or notch in the middle band would smear when stretched).
// Compared premultiplied: the colour of fully transparent pixels does not show.
TEST(GameSprites, NineSliceBordersLeaveAStretchableMiddle) {
  int sliced = 0;
  for (const std::string& name : GameSpriteNames()) {
    const SpriteBorder b = GameSpriteBorder(name);
    if (b.left + b.right + b.top + b.bottom == 0) continue;
    ++sliced;
    SCOPED_TRACE(name);
    const fw::ImageRGBA& image = Painted(name);
    ASSERT_LT(b.left + b.right, image.width);
    ASSERT_LE(b.top + b.bottom, image.height);
    auto step = [](Px p, Px q) {
      const auto pre = [](int c, int a) { return c * a / 255; };
      return std::max({std::abs(pre(p.r, p.a) - pre(q.r, q.a)), std::abs(pre(p.g, p.a) - pre(q.g, q.a)),
                       std::abs(pre(p.b, p.a) - pre(q.b, q.a)), std::abs(p.a - q.a)});
    };
    int worst = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = b.left; x + 1 < image.width - b.right; ++x) worst = std::max(worst, step(At(image, x, y), At(image, x + 1, y)));
    }
    EXPECT_LE(worst, 6) << "a feature inside the horizontally stretched band";
    if (b.top + b.bottom == 0) continue;
    worst = 0;
    for (int y = b.top; y + 1 < image.height - b.bottom; ++y) {
      for (int x = 0; x < image.width; ++x) worst = std::max(worst, step(At(image, x, y), At(image, x, y + 1)));
    }
    EXPECT_LE(worst, 6) << "a feature inside the vertically stretched band";
  }
  EXPECT_GE(sliced, 10);
}
