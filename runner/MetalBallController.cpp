#include "runner/MetalBallController.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "runner/RunnerSound.h"

void MetalBallController::FixedUpdate() {
  fw::Rigidbody* body = gameObject().GetComponent<fw::Rigidbody>();
  const float a = fw::Input::Tilt() * kTiltScale;
  if (body) {
    glm::vec3 v = body->velocity();
    if (a == 0.0f && v.y == 0.0f) {
      body->SetVelocity(glm::vec3(0.0f));
    } else if (v.z != 0.0f) {
      v.z = 0.0f;
      body->SetVelocity(v);
    }
  }
  glm::vec3 at = transform().position() + transform().right() * (a * kSteerScale * fw::Time::fixedDeltaTime());
  at.z = kShaftPlaneZ;
  transform().SetPosition(at);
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
