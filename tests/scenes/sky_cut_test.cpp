// Each scene tells its cameras how far below the horizon the sky can show; below that the sky is not drawn,
// since the scene's own ground hides it. These tests draw frames of each scene twice, with the cut and with
// the sky drawn everywhere, and want the same picture, pixel for pixel, in views the scene really takes.
#include "tests/support/SceneFrameRig.h"

#include "battle/opponents/DinoPlay_MissionDetailController.h"
#include "content/home/SelectionPanel.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class SkyCut : public ::testing::TestWithParam<std::string> {
protected:
  // The number of pixels that differ between the frame as drawn and the same frame with the whole sky, and
  // how many sky cells the cut left (of the grid's total in `cells`).
  struct Comparison {
    int differing = 0;
    int skyCells = 0;
    int fullSkyCells = 0;
  };
  // `view`, when given, replaces the first camera's view.
  Comparison Compare(SceneFrameRig& rig, const glm::mat4* view = nullptr) {
    const glm::ivec2 size = rig.drawableSize();
    fw::RenderFrame frame = rig.lastFrame();
    if (view && !frame.cameras.empty()) frame.cameras.front().view = *view;
    Comparison c;
    std::vector<uint8_t> cut, full;
    glm::ivec2 read;
    rig.renderer().Render(frame, size);
    c.skyCells = rig.renderer().Stats().skyCells;
    EXPECT_TRUE(rig.renderer().ReadPixels(cut, read));
    for (fw::CameraView& camera : frame.cameras) camera.skyLowestElevation = -90.0f;
    rig.renderer().Render(frame, size);
    c.fullSkyCells = rig.renderer().Stats().skyCells;
    EXPECT_TRUE(rig.renderer().ReadPixels(full, read));
    EXPECT_EQ(cut.size(), full.size());
    for (size_t i = 0; i + 3 < cut.size() && i + 3 < full.size(); i += 4)
      c.differing += cut[i] != full[i] || cut[i + 1] != full[i + 1] || cut[i + 2] != full[i + 2];
    return c;
  }
};

TEST_P(SkyCut, LeavesThePictureAsItWasAndDrawsLessSky) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (make test starts Xvfb)";
  SceneFrameRig rig;
  std::string error;
  fw::Random::Seed(3);
  ASSERT_TRUE(rig.Open(GetParam(), &error)) << error;
  if (auto* briefing = rig.engine().FindObjectOfType<DinoPlay_MissionDetailController>()) briefing->CloseButton();
  // Walking in wide circles takes the battle's camera to the hills and the shore; elsewhere the views are
  // those the scene shows by itself.
  fw::Input::SetScriptStick({1.0f, 0.3f});
  int cutSomewhere = 0;
  for (int sample = 0; sample < 6; ++sample) {
    for (int i = 0; i < 100; ++i) rig.Frame();
    const Comparison c = Compare(rig);
    EXPECT_EQ(c.differing, 0) << GetParam() << ", view " << sample;
    cutSomewhere += c.skyCells < c.fullSkyCells;
  }
  fw::Input::SetScriptStick({0.0f, 0.0f});
  if (GetParam() == "Fenwold_Home") {
    // The camera's other stop on the Home screen, where the character is chosen.
    const glm::mat4 select = glm::lookAt(content::home::selection::kSelectView, content::home::selection::kSelectView + content::home::selection::kViewDirection,
                                         glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(Compare(rig, &select).differing, 0) << "the selection view";
  }
  EXPECT_GT(cutSomewhere, 0) << "the cut never left out any of the sky";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SkyCut,
                         ::testing::Values("Fenwold_Home", "Fenwold_Play_1", "Showcase", "Bestiary"),
                         [](const auto& info) { return info.param; });

} // namespace
