// The closing sequences' scene data: the DinoPlay_SpecialEffectController ("SpecialEffectController"), the
// staged scenes and the effect camera, all under "SpecialEffectStage" (moved to the player when a sequence
// starts):
//   SpecialEffectStage
//     SpecialEffect_GameOver     hidden; [0] CameraPos_1 (the vantage point), [1] Light, [2] Ring, [3] Placeholder
//     SpecialEffect_StageClear   hidden; the same, then FireworkPos_1 ... 4
//     EffectCameraRoot           hidden placement root / EffectCameraShake / EffectCamera (fw::Camera order 5,
//                                DinoPlay_SpecialEffect_Camera)
//   StagedCharacters             hidden holder of the two characters' models (their Rig carries
//                                DinoPlay_SpecialEffect_Model)
#pragma once

namespace fw {
class Engine;
class GameObject;
} // namespace fw

class DinoPlay_SpecialEffectController;

namespace content::battle {

struct OpponentEffectTemplates;

DinoPlay_SpecialEffectController& BuildClosingSequences(fw::Engine& engine, const OpponentEffectTemplates& effects);

} // namespace content::battle
