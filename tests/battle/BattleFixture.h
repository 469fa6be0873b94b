// A small battle rig for the player side: the player's root with its status and effect components, the bars
// and labels, the run and skill toggles, the attack button, and stand-ins for the components this folder
// only reaches through access points (character controller, closing sequences, battle camera).
//
// Every test starts from a fresh process state: an empty in-memory store, program-start records, no
// registered access point, no boost, the instant video channel.
#pragma once

#include "battle/player/DinoPlay_ActionButtonEnergy_Label.h"
#include "battle/player/DinoPlay_AttackButton_Label.h"
#include "battle/player/DinoPlay_ButtonController.h"
#include "battle/player/DinoPlay_CharacterAttackController.h"
#include "battle/player/DinoPlay_CharacterController_Effect.h"
#include "battle/player/DinoPlay_CharacterStatusController.h"
#include "battle/player/StaticDinoPlay_ButtonController.h"
#include "battle/player/StaticDinoPlay_CameraBloodEffect.h"
#include "battle/player/StaticDinoPlay_CameraEffect.h"
#include "battle/player/StaticDinoPlay_CharacterAttackController.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "battle/player/StaticDinoPlay_SpawnEnemyAndBossController.h"
#include "battle/player/StaticDinoPlay_SpecialEffectController.h"
#include "battle/player/StaticDinoPlay_SpecialEffect_Camera.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "state/ChangeNumberToUnit.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"
#include "state/Utility_Player.h"
#include "state/Utility_ResultPlayerAbility.h"

#include "tests/battle/AccessPointsReset.h"
#include "tests/support/FreshState.h"
#include "tests/support/PlayerAtLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace battle_test {

// Stands in for every component reached by name: records each operation called on it.
class Probe : public fw::Behaviour<Probe> {
public:
  // Kept in call order with repeats, so a test can check the sequence as well as the number of
  // calls.
  std::vector<std::string> calls;
  // Both flags are read in Start, so they must be set before the first frame. They are off by
  // default because several Probes live in one rig, and the player's must not take over an access
  // point.
  bool registerAsSpecialEffect = false;
  bool registerAsSpawner = false;

  void Start() override {
    if (registerAsSpecialEffect) StaticDinoPlay_SpecialEffectController::specialEffectController = this;
    if (registerAsSpawner) StaticDinoPlay_SpawnEnemyAndBossController::spawnEnemyAndBossController = this;
  }
  // Matches the whole name exactly and gives 0 for an operation that was never called.
  int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }

  void AttackButton() { calls.push_back("AttackButton"); }
  void GrowlButton() { calls.push_back("GrowlButton"); }
  void PlaySpecialEffect_GameOver() { calls.push_back("PlaySpecialEffect_GameOver"); }
  void PlaySpecialEffect_StageClear() { calls.push_back("PlaySpecialEffect_StageClear"); }
  void DisableUI() { calls.push_back("DisableUI"); }
  // The recorded text is the message name letter for letter, so Count must be given this spelling.
  void EnenmyDie() { calls.push_back("EnenmyDie"); }
  void BossDie() { calls.push_back("BossDie"); }
  void Damage() { calls.push_back("Damage"); }
  void SetShowGoldAndGem() { calls.push_back("SetShowGoldAndGem"); }

  // Ties each message name to its recording method. A new method needs an entry here as well, or a
  // message of that name will not reach it.
  static void DeclareMessages(fw::MessageTableBuilder<Probe>& t) {
    t.Add("AttackButton", &Probe::AttackButton);
    t.Add("GrowlButton", &Probe::GrowlButton);
    t.Add("PlaySpecialEffect_GameOver", &Probe::PlaySpecialEffect_GameOver);
    t.Add("PlaySpecialEffect_StageClear", &Probe::PlaySpecialEffect_StageClear);
    t.Add("DisableUI", &Probe::DisableUI);
    t.Add("EnenmyDie", &Probe::EnenmyDie);
    t.Add("BossDie", &Probe::BossDie);
    t.Add("Damage", &Probe::Damage);
    t.Add("SetShowGoldAndGem", &Probe::SetShowGoldAndGem);
  }
};

// Stands in for the battle camera: records shakes and the circling.
class CameraProbe : public fw::Behaviour<CameraProbe>, public StaticDinoPlay_CameraEffect::Target {
public:
  struct ShakeCall {
    glm::vec3 power;
    float speed;
  };
  // One entry per shake, in order, whereas the two flags below hold just the latest state.
  std::vector<ShakeCall> shakes;
  bool isCameraCircle = false;
  bool cameraEnabled = true;

  // Registers without a flag, unlike Probe, as soon as the first frame runs Start.
  void Start() override { StaticDinoPlay_CameraEffect::CameraEffect = this; }
  void Shake(glm::vec3 power, float newSpeed) override { shakes.push_back({power, newSpeed}); }
  void StartMoveCameraCircle() override { isCameraCircle = true; }
  void StoptMoveCameraCircle() override { isCameraCircle = false; }
  void EnableCameraComponent() override { cameraEnabled = true; }
  void DisableCameraComponent() override { cameraEnabled = false; }
};

// Plain pointers into objects owned by the engine, all filled by BuildRig. Copying a Rig copies no
// objects, and its pointers must not be used after the engine shuts down.
struct Rig {
  fw::GameObject* player = nullptr;
  DinoPlay_CharacterStatusController* status = nullptr;
  DinoPlay_CharacterController_Effect* effect = nullptr;
  Probe* controller = nullptr;    // the character controller
  Probe* sequences = nullptr;     // the closing sequences
  CameraProbe* camera = nullptr;
  DinoPlay_ActionButtonEnergy_Label* run = nullptr;
  DinoPlay_ActionButtonEnergy_Label* skill = nullptr;
  fw::Toggle* runToggle = nullptr;
  fw::Toggle* skillToggle = nullptr;
  DinoPlay_AttackButton_Label* attack = nullptr;
  fw::Image* attackCooldown = nullptr;
  fw::GameObject* hpFill = nullptr;
  fw::Text* hpText = nullptr;
  fw::Text* lvText = nullptr;
  fw::Text* skillLockText = nullptr;
  fw::GameObject* bloodEffect = nullptr;
  fw::GameObject* healEffect = nullptr;
  fw::GameObject* hud = nullptr;
};

// The toggle runs its label's press, as the battle scene wires it.
inline void WireToggle(fw::Toggle& toggle) {
  // The listener holds a reference it can test, not a raw pointer, so a toggle whose object is
  // gone sends nothing.
  fw::ObjectRef target = toggle.gameObject();
  // The new on/off value is ignored: switching on and switching off both send the same message,
  // and the label decides what the press means.
  toggle.AddListener([target](bool) {
    if (fw::GameObject* o = target.get()) o->SendMessage("Action_Button");
  });
}

inline fw::GameObject& HiddenChild(fw::Engine& e, const char* name, fw::GameObject* parent) {
  fw::GameObject& o = e.CreateObject(name, parent);
  // A null parent makes a root object. Components can still be added to the hidden object
  // afterwards, as BuildRig does with the texts.
  o.SetActive(false);
  return o;
}

// Builds the rig into the current scene (call inside a scene builder, or on a fresh engine).
inline Rig BuildRig(fw::Engine& e) {
  // Objects are made first and their references filled in after. This works because Start runs
  // only with the first frame, so every field below must be set before that frame.
  Rig r;
  fw::GameObject& player = e.CreateObject("Player");
  player.tag = "Player";
  r.player = &player;
  // The status and effect components are the real ones; the character controller beside them is a
  // Probe that just records.
  r.controller = &player.AddComponent<Probe>();
  r.effect = &player.AddComponent<DinoPlay_CharacterController_Effect>();
  r.status = &player.AddComponent<DinoPlay_CharacterStatusController>();
  // The blood effect is a root object, while the heal effect hangs under the player.
  r.bloodEffect = &HiddenChild(e, "BloodEffect", nullptr);
  r.healEffect = &HiddenChild(e, "HealEffect", &player);
  fw::GameObject& damageText = HiddenChild(e, "Damage_text", &player);
  damageText.AddComponent<fw::Text>();
  fw::GameObject& levelUpText = HiddenChild(e, "LevelUp_text", &player);
  levelUpText.AddComponent<fw::Text>().text = "LEVEL UP";
  fw::GameObject& levelUpEffect = HiddenChild(e, "LevelUpEffect", &player);
  r.effect->BloodEffect = *r.bloodEffect;
  r.effect->HealEffect = *r.healEffect;
  r.effect->Damage_text = damageText;
  r.effect->LevelUp_text = levelUpText;
  r.effect->LevelUpEffect = levelUpEffect;

  fw::GameObject& hud = e.CreateObject("Canvas");
  r.hud = &hud;
  fw::GameObject& hpFill = e.CreateObject("HPBar_fill", &hud);
  r.hpFill = &hpFill;
  r.hpText = &e.CreateObject("ShoHP_text", &hud).AddComponent<fw::Text>();
  r.lvText = &e.CreateObject("ShowLv_text", &hud).AddComponent<fw::Text>();
  fw::Text& nameText = e.CreateObject("ShowName_text", &hud).AddComponent<fw::Text>();
  r.status->HPBar_fill = hpFill;
  r.status->ExpBar_fill = e.CreateObject("ExpBar_fill", &hud);
  r.status->EnergyBar_fill = e.CreateObject("EnergyBar_fill", &hud);
  r.status->ShoHP_text = *r.hpText;
  r.status->ShowLv_text = *r.lvText;
  r.status->ShowName_text = nameText;
  // The status component reaches the effects and the controller through these two references, so
  // what it asks of the controller ends up in the Probe's calls.
  r.status->characterController_Effect = *r.effect;
  r.status->characterController = *r.controller;

  // Label and toggle are references to pointers, so each call fills the Rig's own fields.
  auto makeToggle = [&](const char* name, DinoPlay_ActionButtonEnergy_Label*& label, fw::Toggle*& toggle) {
    fw::GameObject& o = e.CreateObject(name, &hud);
    toggle = &o.AddComponent<fw::Toggle>();
    // Wired before the label exists, which is fine: the message looks for its receiver when the
    // toggle changes, not now.
    WireToggle(*toggle);
    label = &o.AddComponent<DinoPlay_ActionButtonEnergy_Label>();
    label->actionName = name;
    label->using_pic = HiddenChild(e, "using_pic", &o);
    label->cannot_pic = HiddenChild(e, "cannot_pic", &o);
    fw::GameObject& lock = HiddenChild(e, "unlock_text", &o);
    label->unlock_text = lock.AddComponent<fw::Text>();
  };
  makeToggle("Run", r.run, r.runToggle);
  makeToggle("Skill", r.skill, r.skillToggle);
  // Set to 1, the level StartRig uses by default; the skill label keeps its own unlockLevel.
  r.run->unlockLevel = 1;
  r.skillLockText = r.skill->unlock_text.get();
  r.status->actionButton_Running = *r.run;
  r.status->actionButton_Skill = *r.skill;

  fw::GameObject& attackButton = e.CreateObject("AttackButton", &hud);
  // The press is sent to the button's own object, where the label component is added next.
  attackButton.AddComponent<fw::Button>().AddMessageListener(attackButton, "AttackButton");
  r.attack = &attackButton.AddComponent<DinoPlay_AttackButton_Label>();
  r.attackCooldown = &e.CreateObject("cooldown", &attackButton).AddComponent<fw::Image>();
  r.attack->cooldown = *r.attackCooldown;

  fw::GameObject& sequences = e.CreateObject("SpecialEffectController");
  r.sequences = &sequences.AddComponent<Probe>();
  // Set after AddComponent but before the first frame, in time for Start to register this Probe.
  r.sequences->registerAsSpecialEffect = true;
  r.camera = &e.CreateObject("Main Camera").AddComponent<CameraProbe>();
  // Published at once, not from a Start, so that every component's Start finds the player whatever
  // order they run in.
  StaticStatus_DinoPlayObject::player = player;
  return r;
}

using test_support::PrepareProgress;


class BattleTest : public ::testing::Test {
protected:
  BattleTest() {
    test_support::ResetProcessState(store, 7);
    // Drops whatever an earlier test may have left registered, before this test builds anything.
    ResetAccessPoints();
  }
  ~BattleTest() override {
    // The engine goes first, while the access points and the store are still in place for anything
    // its objects do on the way out. Only then are the pointers to them cleared.
    engine.Shutdown();
    ResetAccessPoints();
    // The installed store is a member of this fixture and is about to be destroyed, so it must not
    // stay installed.
    fw::InstallStore(nullptr);
  }

  // Builds the rig for a player of `level` and runs the first frame (every Start).
  Rig StartRig(int level = 1, int character = 0) {
    // Progress is laid down before the frame in Step, because the components' Start runs there and
    // must find the player's level and character already in place.
    PrepareProgress(level, character);
    Rig r = BuildRig(engine);
    Step();
    return r;
  }
  // One frame of exactly one physics step (0.02 s of real time).
  void Step(int frames = 1) {
    // Step(50) is one second of real time.
    for (int i = 0; i < frames; ++i) engine.RunFrame(fw::Time::kFixedDeltaTime);
  }
  // Frames of 1/80 s of real time (the game's target rate).
  void Frames(int n) {
    // Eight frames make 0.1 s, the time of five physics steps of 0.02 s, so some frames run no
    // physics step. Use Step where each frame must have one.
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 80.0f);
  }

  // Declared before the engine, so it is destroyed after it.
  fw::MemoryStore store;
  fw::Engine engine;
};

} // namespace battle_test
