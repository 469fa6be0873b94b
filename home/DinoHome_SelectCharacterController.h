// The dinosaur shown on the two display stands (main menu and selection view), and the selection view's
// description panel and buttons for the browsed character.
//
// Each stand's child 0 is its mount; the model shown is the mount's child 0. Models are copies of the
// `charModel` templates, indexed by character index (0 "异特龙", 1 "至尊山龙"); an index without a template
// (or outside the list) shows nothing. The played character is the stored NowPlayer.nowCharacterIndex, the
// browsed one SelectCharacter.nowCharacterIndex (in memory).
#pragma once

#include "platform/core/Component.h"

#include <vector>

class DinoHome_SelectCharacterController : public fw::Behaviour<DinoHome_SelectCharacterController> {
public:
  fw::ObjectRef showModel_mainMenu;       // the main-menu stand
  fw::ObjectRef showModel_select;         // the selection-view stand
  std::vector<fw::ObjectRef> charModel;   // model templates, by character index
  std::vector<fw::ObjectRef> description; // description panels, by character index
  std::vector<fw::ObjectRef> buttonSelect; // 0: the choose button; i >= 1: the unlock offer of character i

  // When the scene starts: both stands get their model.
  void Start() override;

  // The played character on the main-menu stand, running on the spot (animation flag "Run").
  void SetMainMenuCharacter();
  // The browsed character on the selection stand, its description, and the buttons (SetSelectButton).
  void SetSelectCharacter();
  // Unlocked: the choose button only. Locked: the browsed character's unlock offer only.
  void SetSelectButton();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_SelectCharacterController>& t);

private:
  // Replaces the model on `stand`'s mount by a copy of character `index`'s template; the copy or nullptr.
  fw::GameObject* ShowModel(const fw::ObjectRef& stand, int index);
};
