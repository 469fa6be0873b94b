/*
 * Splits the ball's motion in two: the body's velocity carries the fall, while tilt moves the ball
 * sideways by writing its position. Start fetches the two components that the physics step relies
 * on. FixedUpdate tidies the velocity, asks ClearDistance how much of the sideways step is free,
 * then writes the position once. The collision and trigger handlers work apart from the steering,
 * through sounds, copies and messages.
 */
#include "runner/MetalBallController.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "runner/RunnerSound.h"

#include <algorithm>
#include <cmath>

void MetalBallController::Start() {
  body_ = gameObject().GetComponent<fw::Rigidbody>();
  sphere_ = gameObject().GetComponent<fw::SphereCollider>();
}

void MetalBallController::FixedUpdate() {
  fw::Rigidbody* body = body_.get();
  const float a = fw::Input::Tilt() * kTiltScale;
  if (body) {
    glm::vec3 v = body->velocity();
    if (a == 0.0f && v.y == 0.0f) {
      body->SetVelocity(glm::vec3(0.0f));
    } else if (v.z != 0.0f) {
      // Drift off the plane is removed from the velocity as well as the position, or the body
      // would carry it into the next step.
      v.z = 0.0f;
      body->SetVelocity(v);
    }
  }
  const float step = a * kSteerScale * fw::Time::fixedDeltaTime();
  glm::vec3 at = transform().position();
  // ClearDistance takes a length and a side, so the sign is split off and put back: tilt -0.5 with
  // a 0.02 s step gives -0.3, at most 0.3 to the left.
  if (step != 0.0f) at += transform().right() * (step < 0.0f ? -1.0f : 1.0f) * ClearDistance(std::fabs(step), step < 0.0f);
  at.z = kShaftPlaneZ;
  transform().SetPosition(at);
}

float MetalBallController::ClearDistance(float distance, bool towardsLeft) const {
  // Three rays along the move, through the ball's middle and near its top and bottom, find the nearest solid
  // surface; the ball stops against it instead of being set down inside it.
  const fw::SphereCollider* sphere = sphere_.get();
  if (!sphere) return distance;
  const glm::vec3 scale = transform().localScale();
  const float radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
  const glm::vec3 direction = transform().right() * (towardsLeft ? -1.0f : 1.0f);
  const glm::vec3 centre = transform().position();
  float allowed = distance;
  for (float f : {0.0f, 0.7f, -0.7f}) {
    const float offset = f * radius;
    const float reach = std::sqrt(radius * radius - offset * offset); // from the ray to the ball's surface
    fw::RaycastHit hit;
    // The ray starts inside the ball, so reach lengthens it and is then taken off the hit: with
    // radius 0.5, a middle ray hitting at 0.6 allows 0.095. A surface nearer than the gap gives 0,
    // not a move backwards.
    if (fw::Physics::Raycast(centre + glm::vec3(0.0f, offset, 0.0f), direction, distance + reach,
                             fw::Physics::kAllLayers, &hit))
      allowed = std::min(allowed, std::max(0.0f, hit.distance - reach - kSkin));
  }
  return allowed;
}

void MetalBallController::OnCollisionEnter(fw::GameObject& /*other*/) {
  RunnerSound::Play(hitSound);
  const fw::GameObject* spark = hit_Effect.get();
  const fw::ContactInfo* contact = fw::Physics::CurrentContact();
  if (!spark) return;
  const glm::vec3 point = (contact ? contact->point : transform().position()) + glm::vec3(0.0f, 0.0f, -0.3f);
  fw::Engine& engine = gameObject().engine();
  engine.Destroy(engine.Instantiate(*spark, point, transform().rotation()), kSparkSeconds);
}

void MetalBallController::OnTriggerEnter(fw::GameObject& other) {
  // A ball already marked for removal ignores further triggers, so "GameOver" is not sent twice.
  if (gameObject().IsPendingDestroy()) return;
  if (other.tag.find("ItemLevel") != std::string::npos) {
    RunnerSound::Play(getBallSound);
    if (const fw::GameObject* score = Score_Position.get()) other.SendMessage("SetActive", score->transform().position());
  }
  if (other.tag == "Dead") {
    fw::Engine& engine = gameObject().engine();
    if (const fw::GameObject* effect = Dead_Effect.get())
      engine.Instantiate(*effect, transform().position(), transform().rotation());
    if (fw::GameObject* controller = GameController.get()) controller->SendMessage("GameOver");
    engine.Destroy(gameObject());
  }
}
