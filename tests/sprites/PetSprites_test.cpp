// The pet game's creatures: every form and food painted, none a near copy of another, none cut off at the
// image's edge; and a contact sheet of them all for looking at ($FENWOLD_PET_SHEET, or
// /tmp/fenwold-pet-sprites.png).
#include "content/sprites/PetSprites.h"
#include "platform/view/SpriteLibrary.h"
#include "tests/sprites/ContactSheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Lists 15 forms, then 12 foods, 27 names in all; this order also decides each picture's place on
// the contact sheet.
std::vector<std::string> Creatures() {
  std::vector<std::string> names;
  for (int f = 0; f < 15; ++f) names.push_back(PetFormSprite(f));
  for (int l = 0; l < 12; ++l) names.push_back(PetFoodSprite(l));
  return names;
}

// Share of pixels whose colour or coverage differs clearly between two pictures of one size.
double Difference(const fw::ImageRGBA& a, const fw::ImageRGBA& b) {
  // Pictures of unequal size count as wholly different, which also keeps the loop from reading
  // past the smaller one.
  if (a.width != b.width || a.height != b.height) return 1.0;
  size_t differing = 0;
  const size_t pixels = static_cast<size_t>(a.width) * static_cast<size_t>(a.height);
  for (size_t i = 0; i < pixels; ++i) {
    // Sums the gaps of the four channels: 30 each in red, green and blue make 90 and do not count,
    // 23 in all four make 92 and do.
    int d = 0;
    for (int c = 0; c < 4; ++c) d += std::abs(int(a.pixels[i * 4 + c]) - int(b.pixels[i * 4 + c]));
    if (d > 90) ++differing;
  }
  return double(differing) / double(pixels);
}

TEST(PetSprites, EveryCreatureIsItsOwnAndFitsItsPicture) {
  RegisterPetSprites();
  const std::vector<std::string> names = Creatures();
  // The pointers are used after the loop has ended, so the library's images must stay where they
  // are while later names are fetched.
  std::vector<const fw::ImageRGBA*> images;
  for (const std::string& name : names) {
    const fw::ImageRGBA& img = fw::SpriteLibrary::Image(name);
    ASSERT_GT(img.width, 0) << name;
    images.push_back(&img);
    int inked = 0, edge = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const uint8_t alpha = img.pixels[size_t(y * img.width + x) * 4 + 3];
        if (alpha > 128) ++inked;
        if (alpha > 16 && (x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1)) ++edge;
      }
    EXPECT_GT(inked, img.width * img.height / 12) << name << " is nearly empty";
    EXPECT_EQ(edge, 0) << name << " is cut off at the edge of its picture";
  }
  // Starting j at i + 1 compares each pair once, 351 pairs for 27 names. A pair passes when more
  // than 6% of its pixels differ.
  for (size_t i = 0; i < images.size(); ++i)
    for (size_t j = i + 1; j < images.size(); ++j)
      EXPECT_GT(Difference(*images[i], *images[j]), 0.06) << names[i] << " looks like " << names[j];
}

TEST(PetSprites, WritesAContactSheet) {
  RegisterPetSprites();
  const char* env = std::getenv("FENWOLD_PET_SHEET");
  // A variable that is set but empty counts as unset.
  const std::string path = env && *env ? env : "/tmp/fenwold-pet-sprites.png";
  sheet::Canvas canvas(1280, 900, glm::vec4(0.16f, 0.14f, 0.2f, 1.0f));
  int i = 0;
  for (const std::string& name : Creatures()) {
    // Eight cells to a row: index 9 lands at x 168, y 180. The 27 names take four rows, and the
    // lowest captions start at y 674, just above the backgrounds at 700.
    const float x = 10.0f + float(i % 8) * 158.0f, y = 10.0f + float(i / 8) * 170.0f;
    canvas.Checker(int(x), int(y), 150, 150, 15, glm::vec4(0.85f, 0.85f, 0.85f, 1), glm::vec4(0.7f, 0.7f, 0.7f, 1));
    canvas.Draw(fw::SpriteLibrary::Image(name), x, y, 150, 150);
    canvas.Text(name, x, y + 154, glm::vec4(1.0f), 1.0f);
    ++i;
  }
  canvas.Draw(fw::SpriteLibrary::Image("pet_bg_home"), 10, 700, 320, 180);
  canvas.Draw(fw::SpriteLibrary::Image("pet_bg_farm"), 340, 700, 320, 180);
  ASSERT_TRUE(canvas.WritePng(path)) << "could not write " << path;
}

} // namespace
