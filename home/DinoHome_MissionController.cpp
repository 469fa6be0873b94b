/*
 * Switches the Home screen between main menu, selection view and mission list by hiding one group
 * of objects and showing another. The camera and the character stands are driven through the other
 * components. Character choice, mission unlocking and saving go through the static state helpers,
 * so those calls must come before whatever reads their result. Starting a mission ends in a
 * routine that outlives the button call.
 */
#include "home/DinoHome_MissionController.h"

#include "channel/Fading.h"
#include "home/DinoHome_CameraMove.h"
#include "home/DinoHome_SelectCharacterController.h"
#include "platform/core/Engine.h"
#include "state/StaticStatus_Mission.h"
#include "state/Utility_Mission.h"
#include "state/Utility_SaveLoadGame.h"
#include "state/Utility_SelectCharacter.h"

namespace {

void SetShown(const fw::ObjectRef& ref, bool shown) {
  if (fw::GameObject* o = ref.get()) o->SetActive(shown);
}

void PlaySound(const fw::Ref<fw::Component>& sound) {
  if (fw::Component* s = sound.get()) fw::Engine::CallOperation(*s, "Play", {});
}

} // namespace

void DinoHome_MissionController::DeclareMessages(fw::MessageTableBuilder<DinoHome_MissionController>& t) {
  t.Add("MainMenu_Mission", &DinoHome_MissionController::MainMenu_Mission);
  t.Add("SelectChar_Back", &DinoHome_MissionController::SelectChar_Back);
  t.Add("SelectThisCharacter", &DinoHome_MissionController::SelectThisCharacter);
  t.Add("CloseMission", &DinoHome_MissionController::CloseMission);
  t.Add("SelectThisMission", &DinoHome_MissionController::SelectThisMission);
  t.Add("LoadScene", &DinoHome_MissionController::LoadScene);
  t.Add("ShowSelectChar", &DinoHome_MissionController::ShowSelectChar);
  t.Add("HideSelectChar", &DinoHome_MissionController::HideSelectChar);
  t.Add("ShowMainMenu", &DinoHome_MissionController::ShowMainMenu);
  t.Add("HideMainMenu", &DinoHome_MissionController::HideMainMenu);
}

void DinoHome_MissionController::MainMenu_Mission() {
  HideMainMenu();
  // Comes before SetSelectCharacter, which reads the browsed character from the shared selection
  // state to pick model, description and buttons.
  Utility_SelectCharacter::CheckSelectionCharacter();
  selectCharacterController.Call(&DinoHome_SelectCharacterController::SetSelectCharacter);
  cameraMove.Call(&DinoHome_CameraMove::MoveToSelect);
  PlaySound(click_sound);
}

void DinoHome_MissionController::SelectChar_Back() {
  HideSelectChar();
  // Settles the played character first, because SetMainMenuCharacter builds the stand's model from
  // NowPlayer.nowCharacterIndex.
  Utility_SelectCharacter::CheckMainMenuCharacter();
  selectCharacterController.Call(&DinoHome_SelectCharacterController::SetMainMenuCharacter);
  cameraMove.Call(&DinoHome_CameraMove::MoveToMainMenu);
  PlaySound(click_sound);
}

void DinoHome_MissionController::SelectThisCharacter() {
  Utility_Mission::CalculateUnlockMission();
  Utility_SelectCharacter::SelectCharacterToMission();
  HideSelectChar();
  SetShown(showModel_select, false);
  // Shown last: each entry picks its look as it is shown, from the open mission computed above.
  SetShown(selectMission, true);
  PlaySound(click_sound);
}

void DinoHome_MissionController::CloseMission() {
  // The groups are shown here directly because opening the mission list did not move the camera,
  // so there is no arrival to show them.
  ShowSelectChar();
  SetShown(showModel_select, true);
  SetShown(selectMission, false);
  PlaySound(close_sound);
}

void DinoHome_MissionController::SelectThisMission(int32_t mission) {
  PlaySound(click_sound);
  // Fills NowMission, whose sceneName is read below, and so has to run before both the save and
  // the routine.
  Utility_Mission::LoadMission(mission);
  Utility_SaveLoadGame::SaveData();
  StartRoutine(LoadScene(StaticStatus_Mission::NowMission.sceneName));
}

// The name is taken by value, so the routine holds its own copy across the wait even if NowMission
// changes meanwhile. Without a Fading the wait and the load still take place.
fw::Routine DinoHome_MissionController::LoadScene(std::string sceneName) {
  if (Fading* f = FindFading()) f->BeginFade(1);
  co_await fw::WaitForSeconds{Fading::kSceneChangeDelay};
  // An empty name (a mission number outside the catalogue left NowMission without a scene) loads nothing.
  if (!sceneName.empty()) fw::Scenes::Load(sceneName);
}

// Looks from the cheapest source to the widest: the scene reference, this object, then a search of
// the whole scene. Returns null if none has one.
Fading* DinoHome_MissionController::FindFading() const {
  if (Fading* f = fading.get()) return f;
  if (Fading* f = gameObject().GetComponent<Fading>()) return f;
  return gameObject().engine().FindObjectOfType<Fading>();
}

void DinoHome_MissionController::SetSelectGroups(bool shown) {
  SetShown(selectChar_TopLeft, shown);
  SetShown(selectChar_TopMid, shown);
  SetShown(selectChar_MidRight, shown);
  SetShown(selectChar_BottomMid, shown);
}

// The gold and gem displays go with the main menu, so they are hidden in the selection view and
// the mission list.
void DinoHome_MissionController::SetMainMenu(bool shown) {
  SetShown(mainMenu, shown);
  SetShown(show_Gold, shown);
  SetShown(show_Gem, shown);
}

void DinoHome_MissionController::ShowSelectChar() { SetSelectGroups(true); }
void DinoHome_MissionController::HideSelectChar() { SetSelectGroups(false); }
void DinoHome_MissionController::ShowMainMenu() { SetMainMenu(true); }
void DinoHome_MissionController::HideMainMenu() { SetMainMenu(false); }
