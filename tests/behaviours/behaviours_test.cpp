// The small scene behaviours over simulated time, with the engine's own clock: frames of 1/80 s (physics
// steps of 0.02 s inside them), as the game runs.
#include "behaviours/BillBoard.h"
#include "behaviours/ButtonRotate.h"
#include "behaviours/CameraFollow.h"
#include "behaviours/CameraLookAt.h"
#include "behaviours/FixRotateUIWorldSpace.h"
#include "behaviours/ParticleController.h"
#include "behaviours/RotateUI_Test.h"
#include "behaviours/ScalePulse.h"
#include "behaviours/TextWink.h"
#include "behaviours/TextureMove.h"
#include "behaviours/WaveControl.h"
#include "behaviours/WaveDelayControl.h"
#include "behaviours/WaveRotateControl.h"
#include "behaviours/colorSwitch.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/ParticleEmitter.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <cmath>
#include <string>
#include <vector>

namespace {

using glm::vec3;
// At time scale 1, eighty frames make one second, which the counts of 80 below rely on. A physics
// step spans 1.6 frames, so some frames run none: after 2 frames (0.025 s) one step is done, after
// 4 frames (0.05 s) two.
constexpr float kFrame = 1.0f / 80.0f;
constexpr float kPi = glm::pi<float>();

void Frames(fw::Engine& e, int n, float seconds = kFrame) {
  for (int k = 0; k < n; ++k) e.RunFrame(seconds);
}

// Measures the straight distance between the two points, so errors on the three axes share one
// tolerance. A miss is reported without ending the test, so a loop can go on to its later points.
void ExpectNear(vec3 actual, vec3 expected, float tolerance, const std::string& what) {
  EXPECT_LT(glm::distance(actual, expected), tolerance) << what << ": (" << actual.x << ", " << actual.y << ", "
                                                         << actual.z << ")";
}

// The sine forms at chosen phases: after one second, t × speed lands where the wave is known.
TEST(WaveFormsTest, PositionAngleAndScaleFollowTheirSineWithItsPlusOne) {
  struct Case {
    const char* what;
    float amplitude;
    float speed;     // after 1 s, t × speed is this
    float expectedK; // the wave's (sin + 1) there
  };
  // Traced for sin = +1 with amplitude 0.5: the bob ends 0.5 × 2 = 1 above its start, the sway at
  // 10 + 20 × 2 = 50 degrees, the pulse at 2 - 1 × 0.5 × 2 = 1. In the last case the amplitude
  // cancels the factor, so its 0 stands for no movement and not for the wave's value.
  const Case cases[] = {
      {"sin = -1: back at the start", 0.5f, 1.5f * kPi, 0.0f},
      {"sin = +1: at the far end", 0.5f, 0.5f * kPi, 2.0f},
      {"sin = 0: halfway", 0.5f, kPi, 1.0f},
      {"amplitude 0 keeps still", 0.0f, 0.5f * kPi, 0.0f},
  };
  for (const Case& c : cases) {
    // Each case gets its own engine because the phase comes from elapsed time: the clock has to
    // read 1.0 s after this case's 80 frames.
    fw::Engine e;
    const vec3 start(1.0f, 2.0f, 3.0f), dir(0.0f, 1.0f, 0.0f);
    fw::GameObject& bob = e.CreateObject("Bob");
    bob.transform().SetLocalPosition(start);
    WaveControl& wave = bob.AddComponent<WaveControl>();
    wave.direction = dir;
    wave.amplitude = c.amplitude;
    wave.speed = c.speed;
    fw::GameObject& sway = e.CreateObject("Sway");
    sway.transform().SetLocalEulerAngles(vec3(0.0f, 0.0f, 10.0f));
    WaveRotateControl& rotate = sway.AddComponent<WaveRotateControl>();
    rotate.direction = vec3(0.0f, 0.0f, 1.0f);
    // At 0.5 this is 20 degrees, so the angle stays between 10 and 50. That range keeps clear of 0
    // and 360, where reading Euler angles back could give another number for the same turn.
    rotate.amplitude = c.amplitude * 40.0f; // degrees
    rotate.speed = c.speed;
    fw::GameObject& pulse = e.CreateObject("Pulse");
    pulse.transform().SetLocalScale(vec3(2.0f));
    ScalePulse& scale = pulse.AddComponent<ScalePulse>();
    // Doubling the amplitude here cancels the 0.5 in the expected scale. The pulse shrinks from
    // its starting size, here from 2 down to 1 at the far end of the wave.
    scale.scaleVector = vec3(c.amplitude * 2.0f);
    scale.speed = c.speed;

    // Start the extremes the wrong way round so that the first frame replaces both.
    float lowest = 1e9f, highest = -1e9f;
    // One frame at a time, because the end position says nothing about the way there: with speed
    // 1.5π the bob passes its highest point at about 1/3 s and is back at the start by 1 s.
    for (int k = 0; k < 80; ++k) {
      Frames(e, 1);
      lowest = std::min(lowest, bob.transform().localPosition().y);
      highest = std::max(highest, bob.transform().localPosition().y);
    }
    // Everything below assumes a phase of exactly 1 s × speed, so a clock that is off ends the
    // test here instead of showing up as wrong wave values.
    ASSERT_NEAR(fw::Time::time(), 1.0, 1e-6);
    ExpectNear(bob.transform().localPosition(), start + dir * c.amplitude * c.expectedK, 1e-4f, c.what);
    EXPECT_GE(lowest, start.y - 1e-5f) << c.what << ": never below the start";
    EXPECT_LE(highest, start.y + 2.0f * c.amplitude + 1e-5f) << c.what << ": never past start + 2 × amplitude";
    EXPECT_NEAR(sway.transform().localEulerAngles().z, 10.0f + rotate.amplitude * c.expectedK, 0.01f) << c.what;
    ExpectNear(pulse.transform().localScale(), vec3(2.0f) - scale.scaleVector * 0.5f * c.expectedK, 1e-4f, c.what);
  }
}

TEST(WaveFormsTest, TheRotationOffsetShiftsThePhaseAndWidgetsBobByTheirAnchoredPosition) {
  fw::Engine e;
  fw::GameObject& sway = e.CreateObject("Sway");
  WaveRotateControl& rotate = sway.AddComponent<WaveRotateControl>();
  rotate.direction = vec3(1.0f, 0.0f, 0.0f);
  rotate.amplitude = 20.0f;
  // With no speed the time drops out and the phase is the offset alone, so the angle holds at 20 ×
  // (1 + 1) = 40 degrees.
  rotate.speed = 0.0f;
  rotate.offset = 0.5f * kPi; // sin(offset) = 1 from the first frame on
  fw::GameObject& canvas = e.CreateObject("Canvas");
  canvas.AddComponent<fw::Canvas>();
  fw::GameObject& button = e.CreateObject("Button", &canvas);
  fw::UiRect& rect = button.AddComponent<fw::UiRect>();
  rect.anchoredPosition = glm::vec2(30.0f, 40.0f);
  WaveControl& wave = button.AddComponent<WaveControl>();
  wave.direction = vec3(0.0f, 1.0f, 0.0f);
  wave.amplitude = 6.0f;
  // After 1 s the sine is 1, so the anchored y goes from 40 to 40 + 6 × 2 = 52, while x stays
  // because the direction has no x part.
  wave.speed = 0.5f * kPi;
  Frames(e, 80);
  EXPECT_NEAR(sway.transform().localEulerAngles().x, 40.0f, 0.01f);
  EXPECT_NEAR(rect.anchoredPosition.x, 30.0f, 1e-4f);
  EXPECT_NEAR(rect.anchoredPosition.y, 52.0f, 1e-3f) << "a widget swings by its anchored position";
  ExpectNear(button.transform().localPosition(), vec3(0.0f), 1e-6f, "the widget's transform is left alone");
}

// Records, frame by frame, whether the glider moves and where it is.
struct GlideLog {
  // The three lists grow together: index k in each holds the state after frame k + 1.
  std::vector<bool> moving;
  std::vector<bool> toTarget;
  std::vector<vec3> at;
};
GlideLog Glide(vec3 offset, float speed, float delay, int frames) {
  fw::Engine e;
  fw::GameObject& o = e.CreateObject("Glider");
  // Starting away from the origin shows that the offset is added to the starting position and is
  // not taken as a position itself.
  o.transform().SetLocalPosition(vec3(1.0f, 0.0f, 0.0f));
  WaveDelayControl& w = o.AddComponent<WaveDelayControl>();
  w.offsetPostion = offset;
  w.speed = speed;
  w.delayTime = delay;
  GlideLog log;
  for (int k = 0; k < frames; ++k) {
    Frames(e, 1);
    log.moving.push_back(w.isActiveMove);
    log.toTarget.push_back(w.isToTarget);
    log.at.push_back(o.transform().localPosition());
  }
  return log;
}

TEST(WaveDelayControlTest, AZeroOffsetArrivesAtOnceThenAlternatesWaits) {
  const GlideLog log = Glide(vec3(0.0f), 4.0f, 0.25f, 90);
  // Frame 1: the default wait of 0 is over, it sets off for the offset point; frame 2: already there.
  EXPECT_TRUE(log.moving[0]);
  EXPECT_TRUE(log.toTarget[0]);
  // With a zero offset the target is the starting point, already within the arrival distance, so
  // the move ends on the first frame that checks it.
  EXPECT_FALSE(log.moving[1]);
  // Then each wait of 0.25 s (20 frames) ends by turning round, and the next frame arrives again.
  std::vector<int> starts;
  // Collects the frames where a wait turns into a move. The set-off at index 0 has no frame before
  // it and is left out, so starts[0] is the first move back.
  for (size_t k = 1; k < log.moving.size(); ++k)
    if (log.moving[k] && !log.moving[k - 1]) starts.push_back(int(k));
  // A round takes about 21 frames, so 90 frames hold about four starts; three are enough to see
  // both directions and the gaps between them.
  ASSERT_GE(starts.size(), 3u);
  for (size_t s = 0; s < starts.size(); ++s) {
    EXPECT_FALSE(log.moving[starts[s] + 1]) << "arrives the frame after it sets off";
    // Even entries head back and odd ones head out, since the first move out is not in the list.
    EXPECT_EQ(log.toTarget[starts[s]], s % 2 == 1) << "heads back, then out, in turn";
    // 20 waiting frames plus the one that arrives make 21. The tolerance of one frame covers
    // rounding where the summed frame times reach 0.25 s.
    if (s > 0) EXPECT_NEAR(starts[s] - starts[s - 1], 21, 1) << "a wait of delayTime between the moves";
  }
  for (const vec3& p : log.at) ExpectNear(p, vec3(1.0f, 0.0f, 0.0f), 1e-6f, "a zero offset never moves it");
}

TEST(WaveDelayControlTest, GlidesToTheOffsetWaitsThereAndGlidesBack) {
  const vec3 start(1.0f, 0.0f, 0.0f), far = start + vec3(0.0f, 2.0f, 0.0f);
  const GlideLog log = Glide(vec3(0.0f, 2.0f, 0.0f), 8.0f, 0.5f, 400);
  // Index 0 is passed without a look at its flag; the search then stops at the first later frame
  // that is not moving, which is the arrival.
  size_t arrived = 0;
  while (arrived < log.moving.size() && (arrived == 0 || log.moving[arrived])) ++arrived;
  // Without an arrival the index would be one past the end, so the test has to stop before it
  // reads the log there.
  ASSERT_LT(arrived, log.moving.size());
  EXPECT_LT(glm::distance(log.at[arrived], far), WaveDelayControl::kArrivalDistance) << "stops within 0.02";
  for (const vec3& p : log.at) {
    EXPECT_GE(p.y, start.y - 1e-5f);
    EXPECT_LE(p.y, far.y + 1e-5f) << "the glide never overshoots";
  }
  // It waits there (40 frames of 0.5 s), then glides back to the start.
  for (size_t k = arrived; k < arrived + 38; ++k) ExpectNear(log.at[k], log.at[arrived], 1e-6f, "waiting");
  // The search for the return begins about when the wait ends. Until then the glider is nearly 2
  // units from the start, so it cannot be mistaken for having come back.
  size_t back = arrived + 40;
  while (back < log.at.size() && glm::distance(log.at[back], start) >= WaveDelayControl::kArrivalDistance) ++back;
  ASSERT_LT(back, log.at.size()) << "never came back";
  // On arrival the flag still names the leg just finished; it turns round when the next wait ends.
  EXPECT_FALSE(log.toTarget[back]);
}

TEST(TextWinkTest, FadesOutInTwentyFramesAndBackWhateverTheFrameTime) {
  // The two frame times differ fourfold but the same frame counts are expected, so the fade has to
  // step per frame and not per second.
  for (float frame : {1.0f / 80.0f, 1.0f / 20.0f}) {
    fw::Engine e;
    fw::GameObject& o = e.CreateObject("Hint");
    fw::Text& text = o.AddComponent<fw::Text>();
    text.color = glm::vec4(0.2f, 0.4f, 0.6f, 1.0f);
    // Each frame changes alpha by 0.05, so going from 1 to 0 takes 1 / 0.05 = 20 frames.
    o.AddComponent<TextWink>().speed = 0.05f;
    std::vector<float> alpha;
    // 45 frames cover the fade out (20), the way back (20) and a few more to show the turn at the
    // top.
    for (int k = 0; k < 45; ++k) {
      Frames(e, 1, frame);
      alpha.push_back(text.color.a);
    }
    EXPECT_NEAR(alpha[19], 0.0f, 1e-4f) << "about 0 after 20 frames";
    const size_t lowest = size_t(std::min_element(alpha.begin(), alpha.end()) - alpha.begin());
    // Twenty float subtractions of 0.05 may end a hair above or below 0. Just above, the fade
    // takes one more step to about -0.05 before it turns, which puts the lowest value at index 20.
    EXPECT_TRUE(lowest == 19 || lowest == 20) << "turns at the bound: " << lowest;
    EXPECT_GE(alpha[lowest], -0.05f - 1e-4f) << "steps past the bound by at most one step";
    EXPECT_GT(alpha[lowest + 1], alpha[lowest]) << "and comes back";
    // Looks from index 30 on, so the high values at the start of the fade out cannot satisfy the
    // check.
    EXPECT_GT(*std::max_element(alpha.begin() + 30, alpha.end()), 0.95f) << "up to about 1 again";
    EXPECT_LE(*std::max_element(alpha.begin(), alpha.end()), 1.05f + 1e-4f);
    // Compared exactly, because the wink should leave the colour channels untouched and not merely
    // close.
    EXPECT_EQ(text.color.r, 0.2f);
    EXPECT_EQ(text.color.b, 0.6f);
  }
}

TEST(ButtonRotateTest, TurnsAHundredDegreesAGameSecondAboutItsForwardAxis) {
  fw::Engine e;
  fw::GameObject& o = e.CreateObject("Spinner");
  // A quarter turn about Y points the object's forward along the world's X axis, so a spin about
  // the world's Z would swing it away and fail the next check.
  o.transform().SetLocalEulerAngles(vec3(0.0f, 90.0f, 0.0f));
  const vec3 forward = o.transform().forward();
  o.AddComponent<ButtonRotate>();
  Frames(e, 80);
  ExpectNear(o.transform().forward(), forward, 1e-4f, "the forward axis stays");
  // The starting yaw leaves up pointing along the world's Y, so the angle between the two is the
  // angle turned. The clamp keeps rounding from handing acos a value outside -1 to 1, which would
  // give NaN. The result has no sign, so the direction of the spin is not checked.
  const float turned = glm::degrees(std::acos(glm::clamp(glm::dot(o.transform().up(), vec3(0, 1, 0)), -1.0f, 1.0f)));
  EXPECT_NEAR(turned, 100.0f, 0.1f);
  fw::Time::SetTimeScale(0.0f);
  const glm::quat before = o.transform().localRotation();
  Frames(e, 10);
  EXPECT_EQ(o.transform().localRotation(), before) << "stands still while the game is paused";
}

TEST(TextureMoveTest, TheOffsetIsTheStepsGameTimesTheSpeeds) {
  fw::Engine e;
  fw::GameObject& o = e.CreateObject("Sea");
  fw::MeshRenderer& r = o.AddComponent<fw::MeshRenderer>();
  TextureMove& move = o.AddComponent<TextureMove>();
  move.scollSpeedX = 0.5f;
  move.scollSpeedY = -0.25f;
  // One frame more than 80 puts the clock at 1.0125 s, clear of the step at 1.0 and short of the
  // one at 1.02. The offsets are then 1.0 × 0.5 and 1.0 × -0.25.
  Frames(e, 81); // the physics step at 1.0 s has run
  EXPECT_NEAR(r.material.textureOffset.x, 0.5f, 1e-5f);
  EXPECT_NEAR(r.material.textureOffset.y, -0.25f, 1e-5f);
  fw::Time::SetTimeScale(0.0f);
  const glm::vec2 paused = r.material.textureOffset;
  Frames(e, 20);
  EXPECT_EQ(r.material.textureOffset, paused) << "no physics steps, no scrolling";
}

// The three camera-facing rules, with the camera pitched and turned and the object rolled under a turned parent.
TEST(CameraFacingTest, EachTakesTheCamerasTurnAndTheUiRulesKeepTheirOwnRoll) {
  enum class Kind { Billboard, FixRotate, RotateTest };
  for (Kind kind : {Kind::Billboard, Kind::FixRotate, Kind::RotateTest}) {
    for (bool withCamera : {true, false}) {
      fw::Engine e;
      fw::GameObject& cam = e.CreateObject("Camera");
      cam.transform().SetEulerAngles(vec3(25.0f, 40.0f, 0.0f));
      fw::Camera& camera = cam.AddComponent<fw::Camera>();
      // The camera object keeps its turn and only the component is off, so a rule that read a
      // disabled camera would turn the label and be caught.
      if (!withCamera) camera.SetEnabled(false);
      fw::GameObject& parent = e.CreateObject("Dinosaur");
      // The turned parent tells world from local rotation: camera angles written as local ones
      // would come out 70 degrees off in yaw.
      parent.transform().SetEulerAngles(vec3(0.0f, -70.0f, 0.0f));
      fw::GameObject& label = e.CreateObject("Label", &parent);
      label.transform().SetEulerAngles(vec3(0.0f, 0.0f, 15.0f));
      const glm::quat before = label.transform().rotation();
      if (kind == Kind::Billboard) label.AddComponent<BillBoard>();
      if (kind == Kind::FixRotate) label.AddComponent<FixRotateUIWorldSpace>();
      if (kind == Kind::RotateTest) label.AddComponent<RotateUI_Test>();
      Frames(e, 2);
      const glm::quat after = label.transform().rotation();
      if (!withCamera) {
        // Compares the quaternions part by part. A rotation and its negated quaternion would count
        // as different here, which suits a check that nothing was written.
        EXPECT_LT(glm::length(glm::vec4(after.x - before.x, after.y - before.y, after.z - before.z, after.w - before.w)),
                  1e-5f)
            << "no camera: left as it was";
        continue;
      }
      const vec3 angles = label.transform().eulerAngles();
      EXPECT_NEAR(angles.x, 25.0f, 0.05f);
      EXPECT_NEAR(angles.y, 40.0f, 0.05f);
      // The camera has no roll, so the billboard loses the label's 15 degrees while the two UI
      // rules keep them.
      EXPECT_NEAR(angles.z, kind == Kind::Billboard ? 0.0f : 15.0f, 0.05f)
          << (kind == Kind::Billboard ? "the billboard takes the camera's roll" : "keeps its own roll");
    }
  }
}

// The camera's angles are kept between frames: a label still follows the camera when it turns, when the rig it
// hangs from turns, and when it moves to another rig.
TEST(CameraFacingTest, FollowsTheCameraWhenItOrItsRigTurns) {
  fw::Engine e;
  fw::GameObject& rig = e.CreateObject("Rig");
  fw::GameObject& other = e.CreateObject("OtherRig");
  other.transform().SetEulerAngles(vec3(0.0f, 15.0f, 0.0f));
  fw::GameObject& cam = e.CreateObject("Camera", &rig);
  cam.transform().SetLocalEulerAngles(vec3(25.0f, 40.0f, 0.0f));
  cam.AddComponent<fw::Camera>();
  fw::GameObject& label = e.CreateObject("Label");
  label.AddComponent<FixRotateUIWorldSpace>();
  // Runs a single frame before looking, so a change has to reach the label in the very next frame;
  // angles kept too long from an earlier one would fail.
  auto facing = [&](float x, float y, const std::string& what) {
    Frames(e, 1);
    const vec3 angles = label.transform().eulerAngles();
    EXPECT_NEAR(angles.x, x, 0.05f) << what;
    EXPECT_NEAR(angles.y, y, 0.05f) << what;
  };
  facing(25.0f, 40.0f, "at first");
  cam.transform().SetLocalEulerAngles(vec3(10.0f, 20.0f, 0.0f));
  facing(10.0f, 20.0f, "the camera turned");
  rig.transform().SetEulerAngles(vec3(0.0f, 30.0f, 0.0f));
  // The rig's yaw adds to the camera's own: 30 + 20 = 50, with the pitch unchanged. The camera's
  // local angles do not change here, so watching those alone would miss the turn.
  facing(10.0f, 50.0f, "the rig turned");
  // With false the camera keeps its local angles (10, 20) and takes on the new rig's turn, giving
  // a yaw of 15 + 20 = 35.
  cam.SetParent(&other, false);
  facing(10.0f, 35.0f, "on the other rig");
}

TEST(CameraFollowTest, MovesATenthOfTheWayEachStepAndKeepsItsHeight) {
  fw::Engine e;
  fw::GameObject& target = e.CreateObject("Player");
  target.transform().SetPosition(vec3(10.0f, 1.0f, 10.0f));
  fw::GameObject& o = e.CreateObject("Camera");
  o.transform().SetPosition(vec3(0.0f, 3.0f, 0.0f));
  CameraFollow& follow = o.AddComponent<CameraFollow>();
  follow.target = target;
  // The goal is the target's x, the camera's own height and the target's z plus this offset: (10,
  // 3, 5). A tenth of the way there from (0, 3, 0) is (1, 3, 0.5).
  follow.ZOffset = -5.0f;
  Frames(e, 2); // one physics step (0.02 s) has run
  ExpectNear(o.transform().position(), vec3(1.0f, 3.0f, 0.5f), 1e-4f, "one step");
  // About 125 more steps leave 0.9 to that power of the distance, some 0.00002 units, well inside
  // the tolerance.
  Frames(e, 200);
  ExpectNear(o.transform().position(), vec3(10.0f, 3.0f, 5.0f), 1e-3f, "settled behind the target");
  // The target moves before it is let go, so a camera still following it would be drawn toward the
  // origin and fail the check.
  target.transform().SetPosition(vec3(0.0f));
  follow.target = nullptr;
  Frames(e, 10);
  ExpectNear(o.transform().position(), vec3(10.0f, 3.0f, 5.0f), 1e-3f, "without a target it stays");
}

TEST(CameraLookAtTest, KeepsItsStartingOffsetAndTrailsByStepTimesSpeed) {
  struct Case {
    float speed;
    float afterOneStep; // x after the player jumped 10 along x
  };
  // Each step covers 0.02 × speed of the gap. Speed 5 gives 0.1, so 1 of the 10 units; speed 100
  // would give 2, but the share stops at 1 and the camera lands on its place without passing it.
  for (const Case c : {Case{5.0f, 1.0f}, Case{100.0f, 10.0f}}) {
    fw::Engine e;
    fw::GameObject& player = e.CreateObject("Player");
    fw::GameObject& o = e.CreateObject("Camera");
    o.transform().SetPosition(vec3(0.0f, 5.0f, -8.0f));
    CameraLookAt& look = o.AddComponent<CameraLookAt>();
    look.player = player;
    look.speed = c.speed;
    Frames(e, 1);
    EXPECT_TRUE(look.isActive);
    // The offset is player minus camera, (0, 0, 0) - (0, 5, -8), taken within the first frame and
    // before the player moves.
    EXPECT_EQ(vec3(look.delX, look.delY, look.delZ), vec3(0.0f, -5.0f, 8.0f));
    // Brings the clock to 0.025 s, past the first physics step, so that the two frames after the
    // jump hold exactly one step.
    Frames(e, 1); // nothing to catch up
    player.transform().SetPosition(vec3(10.0f, 0.0f, 0.0f));
    Frames(e, 2); // one more step
    EXPECT_NEAR(o.transform().position().x, c.afterOneStep, 1e-4f) << "speed " << c.speed;
    Frames(e, 300);
    ExpectNear(o.transform().position(), vec3(10.0f, 5.0f, -8.0f), 1e-3f, "back at its offset");
  }
  fw::Engine e;
  CameraLookAt& alone = e.CreateObject("Camera").AddComponent<CameraLookAt>();
  Frames(e, 3);
  EXPECT_FALSE(alone.isActive) << "no player: never active";
}

TEST(colorSwitchTest, TapsCycleTheTexturesFromTheSecond) {
  fw::Engine e;
  fw::GameObject& box = e.CreateObject("Box");
  fw::MeshRenderer& r = box.AddComponent<fw::MeshRenderer>();
  colorSwitch& s = box.AddComponent<colorSwitch>();
  s.t1 = "one";
  s.t2 = "two";
  s.t3 = "three";
  s.target = box;
  Frames(e, 1);
  std::vector<std::string> shown;
  for (int k = 0; k < 7; ++k) {
    s.OnTap();
    shown.push_back(r.texture);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"two", "three", "one", "two", "three", "one", "two"}));
  // The seventh tap left "two" on the box, so seeing "two" again means that the texture was not
  // changed.
  s.i = 7;
  s.OnTap();
  EXPECT_EQ(r.texture, "two") << "an out-of-range step shows nothing new";
  s.target = nullptr;
  // A valid step, so the missing target is the one thing left to stop the tap; the check is that
  // the call returns without a crash.
  s.i = 1;
  s.OnTap(); // no target: dropped
}

// A scene with a spawner and a hidden burst template, and a place for effects.
void SpawnerScene(fw::Engine& e, float duration) {
  fw::GameObject& o = e.CreateObject("ParticleController");
  ParticleController& p = o.AddComponent<ParticleController>();
  fw::GameObject& templates = e.CreateObject("Templates", &o);
  // The inactive parent hides the burst without switching the burst itself off, so a copy placed
  // under an active object shows at once.
  templates.SetActive(false);
  fw::GameObject& burst = e.CreateObject("ButtonEffect", &templates);
  fw::ParticleEmitter& emitter = burst.AddComponent<fw::ParticleEmitter>();
  // The two scenes pass different durations, which lets the test tell whose template a copy was
  // made from.
  emitter.def.duration = duration;
  p.buttonEffect = burst;
  e.CreateObject("Button").transform().SetPosition(vec3(3.0f, 0.0f, 0.0f));
}

TEST(ParticleControllerTest, TheFirstSurvivesSceneChangesALaterOneGoesAndParticlesKeepComing) {
  fw::Engine::RegisterScene("Test_SpawnerA", [](fw::Engine& e) { SpawnerScene(e, 0.5f); });
  fw::Engine::RegisterScene("Test_SpawnerB", [](fw::Engine& e) { SpawnerScene(e, 2.0f); });
  fw::Engine e;
  ASSERT_TRUE(e.LoadSceneNow("Test_SpawnerA"));
  Frames(e, 1);
  ParticleController* first = ParticleController::Instance();
  ASSERT_NE(first, nullptr);
  // Keeps the handle to compare after the scene change, so the test does not have to rely on the
  // old pointer.
  const fw::Handle firstHandle = first->handle();

  ASSERT_TRUE(e.LoadSceneNow("Test_SpawnerB"));
  // Gives the second scene's controller time to start, find the first one in place and be gone
  // before the count.
  Frames(e, 2);
  ASSERT_EQ(e.FindObjectsOfType<ParticleController>().size(), 1u) << "the later one destroyed itself";
  ParticleController* shared = ParticleController::Instance();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->handle(), firstHandle);

  // The first one's templates went with it (they are its children); the effect appears in front of a button.
  fw::GameObject* button = e.Find("Button");
  ASSERT_NE(button, nullptr);
  fw::GameObject* copy = shared->CreateParticle(button, shared->buttonEffect.get());
  ASSERT_NE(copy, nullptr);
  const fw::ObjectRef ref(copy);
  EXPECT_EQ(copy->parent(), button);
  EXPECT_EQ(copy->transform().localPosition(), vec3(0.0f, 0.0f, -1.0f));
  EXPECT_TRUE(copy->activeInHierarchy());
  ASSERT_NE(copy->GetComponent<fw::ParticleEmitter>()->system(), nullptr) << "started although not playOnStart";
  // No frame has run since the copy was made, so the particles must be there from the call itself.
  EXPECT_GT(copy->GetComponent<fw::ParticleEmitter>()->system()->Quads().size(), 0u);
  Frames(e, 144); // 1.8 s: the first template's duration is 0.5 s, plus 1.5 s
  EXPECT_TRUE(ref) << "removed too early";
  // 192 frames in all are 2.4 s, past 0.5 + 1.5 = 2.0 s. A copy of the second scene's template
  // would last 2.0 + 1.5 = 3.5 s and still be here, so this also shows that the first one's
  // template was used.
  Frames(e, 48);
  EXPECT_FALSE(ref) << "removed after its duration plus 1.5 s";
  // A missing parent or a missing template gives null and no copy, so callers have to check the
  // result.
  EXPECT_EQ(shared->CreateParticle(nullptr, shared->buttonEffect.get()), nullptr);
  EXPECT_EQ(shared->CreateParticle(button, nullptr), nullptr);
}

} // namespace
