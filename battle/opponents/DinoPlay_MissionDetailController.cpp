/*
 * Pauses a battle shortly after it starts to show a panel about the mission's boss, and resumes it
 * when the panel is closed. Start schedules the opening, which stops time and lets SetLabel pick
 * the sub-panel by boss name. CloseButton must follow, since nothing else here sets the time scale
 * back.
 */
#include "battle/opponents/DinoPlay_MissionDetailController.h"

#include "battle/player/DinoPlay_Sound.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "state/StaticStatus_Mission.h"

void DinoPlay_MissionDetailController::DeclareMessages(fw::MessageTableBuilder<DinoPlay_MissionDetailController>& t) {
  t.Add("SetActiveMissionDetail", &DinoPlay_MissionDetailController::SetActiveMissionDetail);
  t.Add("SetLabel", &DinoPlay_MissionDetailController::SetLabel);
  t.Add("CloseButton", &DinoPlay_MissionDetailController::CloseButton);
}

void DinoPlay_MissionDetailController::Start() { Invoke("SetActiveMissionDetail", kShowDelay); }

void DinoPlay_MissionDetailController::SetActiveMissionDetail() {
  if (StaticStatus_Mission::NowMission.isCleared) return;
  // The delayed call from Start has already fired by now, so stopping game time cannot hold up the
  // panel itself.
  fw::Time::SetTimeScale(0.0f);
  if (fw::GameObject* panel = MissionDetail.get()) panel->SetActive(true);
  SetLabel();
}

// Names are matched exactly, including case and the "_Boss" ending; "T-REX" alone gives an empty
// reference, and SetLabel then shows no sub-panel.
fw::ObjectRef DinoPlay_MissionDetailController::DetailFor(const std::string& bossName) const {
  if (bossName == "COMPSOGNATHUS_Boss") return ComsognathusDetail;
  if (bossName == "ANKYLOSAURUS_Boss") return AnkylosaurusDetail;
  if (bossName == "CARNOTAURUS_Boss") return CarnotaurusDetail;
  if (bossName == "DILOPHOSAURUS_Boss") return DilophosaurusDetail;
  if (bossName == "DIMETRODON_Boss") return DimetrodonDetail;
  if (bossName == "SPINOSAURUS_Boss") return SpinosaurusDetail;
  if (bossName == "STEGOSAURUS_Boss") return StegosaurusDetail;
  if (bossName == "T-REX_Boss") return TrexDetail;
  if (bossName == "TRICERATOPS_Boss") return TriceratopsDetail;
  return {};
}

void DinoPlay_MissionDetailController::SetLabel() {
  const NameList& bosses = StaticStatus_Mission::NowMission.bossName;
  // The list may be absent as well as empty, and front() needs at least one name.
  if (!bosses || bosses->empty()) return;
  if (fw::GameObject* detail = DetailFor(bosses->front()).get()) detail->SetActive(true);
}

void DinoPlay_MissionDetailController::CloseButton() {
  // The scale is set to 1 outright; a different speed from before the pause is not restored.
  fw::Time::SetTimeScale(1.0f);
  DinoPlay_Sound::PlayAt(close_sound, transform().position(), 1.0f);
  if (fw::GameObject* panel = MissionDetail.get()) panel->SetActive(false);
}
