// Drives the full-screen blood overlay (fw::BloodOverlay) from a damage counter of its own: each Damage adds
// a splash and lowers the counter by 20; the counter recovers `recoverSpeed` points a second, and the overlay's
// floor shows how far it is below `maxHP`. Registers with StaticDinoPlay_CameraBloodEffect when it starts.
//
// Nothing in the battle's own code calls it; it serves scenes and effects that want a splash per hit.
// Named operation: "Damage".
#pragma once

#include "platform/core/Component.h"
#include "platform/view/BloodOverlay.h"

class DinoPlay_CameraBloodEffect : public fw::Behaviour<DinoPlay_CameraBloodEffect> {
public:
  fw::Ref<fw::BloodOverlay> overlay; // set in the scene; absent: the one on this object
  float maxHP = 100.0f;
  float HP = 100.0f;
  float damageBloodAmount = 3.0f;
  float maxBloodIndication = 0.5f;
  float recoverSpeed = 1.0f; // counter points per second

  void Start() override;
  void Update() override;
  void Damage();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_CameraBloodEffect>& t) {
    t.Add("Damage", &DinoPlay_CameraBloodEffect::Damage);
  }

private:
  void WriteMinimum();
};
