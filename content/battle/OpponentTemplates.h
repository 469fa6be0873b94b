// The battle's opponent templates: one per species of the current mission (object name = the species name,
// "COMPSOGNATHUS"; a boss "COMPSOGNATHUS_Boss"), kept as hidden objects of the battle scene so that they go with
// it; the spawner copies them.
//
// An opponent's object tree (child order matters to the death sequence):
//   <name>              tag "Enemy" / "Boss": capsule body, kinematic Rigidbody, NavMeshAgent, the controller,
//                       the status, the effects, a mini-map marker
//     [0] RewardEffect  world-space pop-up, hidden: [0] Amount, [1] Exp (texts), [2] Icon (gold or gem);
//                       drifts upward once shown (DinoPlay_RewardMove)
//     [1] <model>       the dinosaur (content/models): [0] Rig (Animator), [1] EffectPos, [2] EffectSkillPos,
//                       [3] HeadTop
//     [2] EnemyCanvas   world-space label over the head, hidden until the player comes near: Lv_text,
//                       Name_text, HPBar/HPBarBack/HP_fill, Damage_text (hidden; copied for each hit, drifting)
#pragma once

#include "platform/core/Ref.h"

#include <string>

namespace fw {
class Engine;
class GameObject;
} // namespace fw

namespace content::battle {

// The effect templates the opponents copy (hidden objects under the same holder).
struct OpponentEffectTemplates {
  fw::ObjectRef hit;       // sparks of a normal hit
  fw::ObjectRef skill;     // the skill hit's blast
  fw::ObjectRef skill2;    // its lingering smoke
  fw::ObjectRef die;       // blood of a death
  fw::ObjectRef firework;  // a stage clear's firework
};

OpponentEffectTemplates BuildOpponentEffectTemplates(fw::Engine& engine, fw::GameObject& holder);

// The template of `templateName` ("T-REX" or "T-REX_Boss") under the hidden `holder`. An unknown species gives
// a template without a body (the spawner makes nothing worth seeing of it, and the game goes on).
fw::GameObject& BuildOpponentTemplate(fw::Engine& engine, const std::string& templateName, fw::GameObject& holder,
                                      const OpponentEffectTemplates& effects);

} // namespace content::battle
