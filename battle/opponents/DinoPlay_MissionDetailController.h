// The mission-detail panel: once per battle of a mission not cleared before, 0.6 s after the scene starts,
// the game pauses (time scale 0) and a panel describes the mission's boss until the player closes it.
//
// Hooks:
//   Start                   "SetActiveMissionDetail" in 0.6 s (game time).
//   SetActiveMissionDetail  nothing for a mission cleared before (NowMission.isCleared); otherwise time scale
//                           0, MissionDetail shown, SetLabel.
//   SetLabel                shows the sub-panel of NowMission.bossName[0]; a boss without one shows none.
//   CloseButton             time scale 1, close_sound, MissionDetail hidden.
//
// While the panel is open, delayed calls and countdowns stand still: the spawner's first wave comes only
// after it is closed.
//
// Named operations: "SetActiveMissionDetail", "SetLabel", "CloseButton".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <string>

class DinoPlay_MissionDetailController : public fw::Behaviour<DinoPlay_MissionDetailController> {
public:
  fw::ObjectRef MissionDetail;
  fw::ObjectRef ComsognathusDetail, AnkylosaurusDetail, CarnotaurusDetail, DilophosaurusDetail, DimetrodonDetail,
      SpinosaurusDetail, StegosaurusDetail, TrexDetail, TriceratopsDetail;
  fw::ClipId close_sound = 0;

  static constexpr float kShowDelay = 0.6f;

  void Start() override;
  void SetActiveMissionDetail();
  void SetLabel();
  void CloseButton();

  // The sub-panel for a boss name (absent for a name without one).
  fw::ObjectRef DetailFor(const std::string& bossName) const;

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_MissionDetailController>& t);
};
