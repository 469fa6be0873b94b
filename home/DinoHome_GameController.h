// The controller of the Home scene "Fenwold_Home": first-play set-up, the recompute of every derived player
// value on each Home start, the balances at the top of the screen, saving on pause and quit, the M developer
// key, and the entry points through which the Home panels change progress.
//
// It owns no game data: progress lives in the state records, which write through to the store.
//
// The panels it refreshes are reached through references set by the scene; a panel the scene does not hold
// reads as absent and its refresh is dropped. The panels are called by their operation names
// ("SetAllAbilityLabel", "CheckUpgradeAbility", ...), so any component that offers them serves.
#pragma once

#include "platform/core/Component.h"

#include <string>
#include <string_view>

class DinoHome_GameController : public fw::Behaviour<DinoHome_GameController> {
public:
  // --- references set in the scene -----------------------------------------------------------------
  fw::Ref<fw::Component> selectCharacterController; // SetSelectCharacter
  fw::Ref<fw::Component> buttonController;          // SetAllAbilityLabel, SetExpLabel
  fw::Ref<fw::Component> goldGemBuyEffectController; // UseGoldEffect, UseGemEffect, SpawnBuyEffect, SpawnGoldEffect
  fw::Ref<fw::Component> notificationController;    // CheckUpgradeAbility, SetNotification
  fw::Ref<fw::Component> showGold_text;             // the gold balance (SetText)
  fw::Ref<fw::Component> showGem_text;              // the gem balance (SetText)
  fw::Ref<fw::Component> click_sound;               // played when the character selection moves (Play)

  // The texts last written into the two balance widgets (also what the automation dump shows).
  std::string shownGold;
  std::string shownGem;

  // --- hooks ----------------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // --- operations -----------------------------------------------------------------------------------
  void SetStatusFirtPlay();
  void LoadGameData();
  void SaveTimeFirstPlay();
  void SetShowGoldGem();
  void SaveGameData();
  void UpgradeAbilityPlayer(std::string abilityName);
  void AbilityButton_Upgrade(std::string abilityName);
  void AbilityButton_Evolve(std::string abilityName);
  void AbilityButton_Ultimate(std::string abilityName);
  void ExpButton_Upgrade();
  void ExpButton_Ultimate();
  void UpgradeExpPlayer();
  void BuyGoldPack(std::string pack);
  void BuyGemPack(std::string pack);
  void NextSelectCharacter();
  void BackSelectCharacter();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_GameController>& t);

private:
  void RefreshUpgradeBadge();
  void AbilityButton(const std::string& abilityName);
  void ExpButton();
};
