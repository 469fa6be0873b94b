// Writes every game sprite, and a mock Home and battle screen made of them, into one PNG for looking at:
// $FENWOLD_SPRITE_SHEET, or /tmp/fenwold-sprites.png.
#include "tests/sprites/ContactSheet.h"

#include <gtest/gtest.h>
#include <cstdlib>

TEST(ContactSheet, WritesEverySpriteIntoOnePng) {
  const char* env = std::getenv("FENWOLD_SPRITE_SHEET");
  const std::string path = env && *env ? env : "/tmp/fenwold-sprites.png";
  const sheet::Canvas canvas = sheet::ComposeGameSpriteSheet();
  ASSERT_TRUE(canvas.WritePng(path)) << "could not write " << path;
}
