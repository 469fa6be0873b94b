// The Home screen's button controller: the label refreshes the Home controller asks for after every change
// of progress, and the main menu's panel operations.
//
// Its references are set in the scene. A reference that is absent makes the operation that uses it do
// nothing. Messages reach only shown objects: a hidden panel refreshes itself when it is shown again.
#pragma once

#include "platform/core/Component.h"

#include <cstddef>
#include <glm/vec3.hpp>

class DinoHome_ButtonController : public fw::Behaviour<DinoHome_ButtonController> {
public:
  // --- ability and level labels -----------------------------------------------------------------------
  fw::ObjectRef allAbilityGroup; // parent of the three ability rows
  fw::ObjectRef exp_group;       // the level panel's object

  // Sends "SetLabel" to every direct child of allAbilityGroup (each ability row redraws itself).
  void SetAllAbilityLabel();
  // Sends "SetLabel" to exp_group (the level panel redraws itself).
  void SetExpLabel();

  // --- menu panels ----------------------------------------------------------------------------------------
  // Every panel is shown with its opening animation ("RunAnimationStart" goes to the panel object) and simply
  // hidden when closed; any number of them may be shown at once.
  fw::ObjectRef mainMenu_Upgrade;  // the upgrade panel (ability rows and level panel)
  fw::ObjectRef mainMenu_ItemShop; // the item shop: child 1 the gold page, child 2 the second page; on each page
                                   // child 0 of child 0 is the scrolling content
  fw::ObjectRef mainMenu_Setting;  // the settings panel
  fw::ObjectRef MiniShop;          // the small gem panel
  // Clips of every block of this controller, reached by their "Play" operation (a DinoHome_Sound). Both are
  // interface sounds, so they sound the same wherever the controller stands.
  fw::Ref<fw::Component> click_sound;
  fw::Ref<fw::Component> close_sound;
  // Where the two pages' scrolling contents were laid out when the scene started (UiRect anchored position as
  // x, y; the transform's local position for content without a UiRect). Opening a page scrolls it back here.
  glm::vec3 firstPos_GoldItemShop{0.0f};
  glm::vec3 firstPos_GemItemShop{0.0f};

  // Scene start: remembers both pages' content positions, then opens the mini shop after every fourth lost
  // battle of this run (StaticStatus_Game::dieCount non-zero and a multiple of 4).
  void Start() override;
  void MainMenu_Upgrade();     // shows the upgrade panel; click
  void MainMenu_Shop();        // MainMenu_GoldItemShop, then a second click
  void MainMenu_GoldItemShop(); // hides upgrade panel and mini shop; the gold page from its start; click
  void MainMenu_GemItemShop();  // the same for the second page
  void MainMenu_Setting();     // shows the settings panel; click
  void MainMenu_MiniShop();    // shows the mini shop; click
  void MainMenu_MiniShop_Close(); // hides the mini shop; close sound
  void ShowMiniShop();         // shows the mini shop, silently
  void MainMenu_Close();       // hides the item shop, upgrade and settings panels (not the mini shop); close sound

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_ButtonController>& t);

private:
  static void DeclareLabelMessages(fw::MessageTableBuilder<DinoHome_ButtonController>& t);
  static void DeclareMenuMessages(fw::MessageTableBuilder<DinoHome_ButtonController>& t);
  void RememberShopPagePositions();
  void OpenShopPage(size_t shownPage, size_t hiddenPage, const glm::vec3& contentPosition);
};
