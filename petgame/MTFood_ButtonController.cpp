/*
 * Update turns keys into the same calls the buttons use. Home hands the scene change to Fading,
 * and UpgradeDNA checks the stored levels before messaging the farm's controller.
 */
#include "petgame/MTFood_ButtonController.h"

#include "channel/Fading.h"
#include "petgame/MTFood_GameController.h"
#include "petgame/MT_EvolutionTable.h"
#include "petgame/MT_HouseAdvert.h"
#include "petgame/MT_Motion.h"
#include "petgame/MT_PetStore.h"
#include "platform/input/Input.h"
#include "platform/os/OpenAddress.h"
#include "state/StaticWord.h"

void MTFood_ButtonController::Home() {
  mt::PlaySound(ClickSound);
  if (loading_) return;  // one scene change at a time
  loading_ = true;
  Fading& fading = Fading::Ensure(gameObject().engine());
  fading.StartRoutine(fading.LoadScene("Mutaria_Home"));
}

void MTFood_ButtonController::UpgradeDNA() {
  mt::PlaySound(ClickSound);
  const int level = MT_PetStore::ReadInt("NowFarnLevel");
  // The farm level must be below the pet's effective form and at most 10: level 3 with form 5
  // upgrades, level 5 with form 5 does not.
  if (level < MT_EvolutionTable::Effective(MT_PetStore::ReadInt("NowAlien")) && level <= 10)
    if (auto* c = controller.get()) c->gameObject().SendMessage("UpgradeFarm");
}

void MTFood_ButtonController::Rate() {
  mt::PlaySound(ClickSound);
  if (!StaticWord::androidMarket.empty()) fw::OpenAddress(StaticWord::androidMarket);
}

void MTFood_ButtonController::Update() {
  using fw::Input::GetKeyDown;
  if (GetKeyDown("Escape")) {
    MT_HouseAdvert::CloseShown();
    return;
  }
  // While an advert is shown, H and U are ignored.
  if (MT_HouseAdvert::IsShown()) return;
  if (GetKeyDown("H")) Home();
  if (GetKeyDown("U")) UpgradeDNA();
}
