#include "bot/AutopilotRunner.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiSystem.h"
#include "runner/GamePlay_GameController.h"
#include "runner/MainMenu_ButtonController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float kHalfWidth = 3.7f; // the ball's centre stays this far from the shaft's middle
constexpr double kPressSeconds = 1.0;

bool Press(const std::string& path) { return fw::UiSystem::ClickPath(path).empty(); }

} // namespace

void AutopilotRunner::Release() { fw::Input::SetTilt(0.0f); }

void AutopilotRunner::Think(fw::Engine& engine, double realNow) {
  auto* game = engine.FindObjectOfType<GamePlay_GameController>();
  if (!game) {
    Release();
    if (engine.FindObjectOfType<MainMenu_ButtonController>() && realNow >= nextPress_ && Press("TapToPlay"))
      nextPress_ = realNow + kPressSeconds;
    phase_ = "menu";
    return;
  }
  fw::GameObject* ball = game->player.get();
  if (game->isGameOver || !ball || ball->IsPendingDestroy()) {
    Release();
    phase_ = "game over";
    if (realNow >= nextPress_ && Press("GameOver_Retry")) nextPress_ = realNow + kPressSeconds;
    return;
  }

  const glm::vec3 at = ball->transform().position();
  const fw::Rigidbody* body = ball->GetComponent<fw::Rigidbody>();
  const bool resting = !body || std::fabs(body->velocity().y) < 0.2f;
  // Depth of fall at each place across the shaft; -inf where something deadly waits.
  std::vector<float> xs, depth;
  // On a floor only the floor itself matters (what lies under a gap can be steered round in the fall); in the
  // air, where the ball will land.
  const float look = resting ? kLookFloor : kLookDown;
  for (float x = -kHalfWidth; x <= kHalfWidth + 1e-4f; x += kScanStep) {
    fw::RaycastHit hit;
    float d = kLookDown;
    if (fw::Physics::Raycast({x, at.y + 0.2f, 0.0f}, {0.0f, -1.0f, 0.0f}, look, fw::Physics::kAllLayers, &hit, true)) {
      const fw::GameObject* o = hit.object.get();
      if (o && o->tag == "Dead") {
        d = -std::numeric_limits<float>::infinity();
      } else if (o && o->tag.find("ItemLevel") != std::string::npos) {
        d = kLookDown; // an item is no floor (and worth passing through)
      } else {
        d = hit.distance;
      }
    }
    xs.push_back(x);
    depth.push_back(d);
  }
  const size_t here = size_t(std::clamp(std::lround((at.x + kHalfWidth) / kScanStep), 0L, long(xs.size()) - 1));
  size_t best = here;
  auto better = [&](size_t i) {
    if (depth[i] > depth[best] + 0.05f) return true;
    return depth[i] > depth[best] - 0.05f && std::fabs(xs[i] - at.x) < std::fabs(xs[best] - at.x);
  };
  // Outwards from the ball on both sides; on a floor a deadly place stops the walk that way.
  for (int dir : {-1, 1}) {
    for (long i = long(here); i >= 0 && i < long(xs.size()); i += dir) {
      if (resting && std::isinf(depth[size_t(i)]) && std::fabs(xs[size_t(i)] - at.x) > 0.35f) break;
      if (better(size_t(i))) best = size_t(i);
    }
  }
  // A gap's first open place is its edge, where the ball would sit on the floor's corner: aim half a unit in.
  if (resting && best != here && depth[best] >= kLookDown - 1e-3f) {
    const long dir = best > here ? 1 : -1;
    for (int k = 0; k < 5; ++k) {
      const long next = long(best) + dir;
      if (next < 0 || next >= long(xs.size()) || depth[size_t(next)] < kLookDown - 1e-3f) break;
      best = size_t(next);
    }
  }
  // Land clear of a deadly edge: move the target away from deadly neighbours.
  if (!resting) {
    int margin = 0;
    for (int k = 1; k <= 4; ++k) {
      const bool left = best >= size_t(k) && std::isinf(depth[best - size_t(k)]);
      const bool right = best + size_t(k) < xs.size() && std::isinf(depth[best + size_t(k)]);
      if (left && !right) margin = std::max(margin, 5 - k);
      if (right && !left) margin = std::min(margin, -(5 - k));
    }
    best = size_t(std::clamp(long(best) + margin, 0L, long(xs.size()) - 1));
  }
  // A positive tilt moves the ball to its right, the world's -X.
  const float tilt = std::clamp(-(xs[best] - at.x) * 2.0f, -kMaxTilt, kMaxTilt);
  fw::Input::SetTilt(std::fabs(tilt) < 0.01f ? 0.0f : tilt);
  phase_ = resting ? "steering" : "falling";
}
