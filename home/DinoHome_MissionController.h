// The Home screen's way from the main menu to a battle: the selection view, the mission list and the mission
// start. These are the selection operations of the button controller, kept in their own component; the
// buttons call them by name ("MainMenu_Mission", "SelectThisMission", ...), as does the camera on arrival
// ("ShowSelectChar", "ShowMainMenu").
//
//   main menu --MainMenu_Mission--> glide --> selection view --SelectThisCharacter--> mission list
//   mission list --SelectThisMission(n)--> fade to black, 0.8 s --> the mission's battle scene
//   mission list --CloseMission--> selection view --SelectChar_Back--> glide --> main menu
//
// References are set in the scene; an absent one makes its part of an operation do nothing. Sounds are
// components offering "Play".
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>

class DinoHome_CameraMove;
class DinoHome_SelectCharacterController;
class Fading;

class DinoHome_MissionController : public fw::Behaviour<DinoHome_MissionController> {
public:
  fw::Ref<DinoHome_CameraMove> cameraMove;
  fw::Ref<DinoHome_SelectCharacterController> selectCharacterController;
  fw::ObjectRef mainMenu, show_Gold, show_Gem;             // the main-menu interface
  fw::ObjectRef selectChar_TopLeft, selectChar_TopMid, selectChar_MidRight, selectChar_BottomMid;
  fw::ObjectRef selectMission;                             // the mission list
  fw::ObjectRef showModel_select;                          // the selection-view stand
  fw::Ref<fw::Component> click_sound, close_sound;
  // The fade the mission start runs; absent: this object's Fading, else the scene's.
  fw::Ref<Fading> fading;

  // Main menu -> selection view: hides the main-menu interface, shows the played character on the selection
  // stand and glides there (the selection groups appear on arrival).
  void MainMenu_Mission();
  // Selection view -> main menu: the browsed character, if unlocked, becomes the played one.
  void SelectChar_Back();
  // The choose button: opens the mission list for the browsed character (if unlocked it is committed).
  void SelectThisCharacter();
  void CloseMission();
  // A mission entry's select button: loads mission `mission` (1 ... 12) as the current one, then the
  // "LoadScene" routine with its battle scene.
  void SelectThisMission(int32_t mission);
  // Fades to black and loads `sceneName` 0.8 game seconds later.
  fw::Routine LoadScene(std::string sceneName);

  void ShowSelectChar();
  void HideSelectChar();
  void ShowMainMenu();
  void HideMainMenu();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_MissionController>& t);

private:
  void SetSelectGroups(bool shown);
  void SetMainMenu(bool shown);
  Fading* FindFading() const;
};
