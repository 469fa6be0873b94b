/*
 * Adds a snapshot of the pet game's state to a JSON dump under "pet". It looks up the home and
 * farm controllers in the current engine, writes the shared values first, and then adds a group of
 * keys for each controller it finds. Keys whose object or component is absent are left out, so a
 * reader must allow for that.
 */
#include "app/PetDump.h"

#include "petgame/AlienMove.h"
#include "petgame/BGSoundController.h"
#include "petgame/MTFood_GameController.h"
#include "petgame/MTFood_MoreDNA.h"
#include "petgame/MTHome_Diary.h"
#include "petgame/MTHome_GameController.h"
#include "petgame/MT_HouseAdvert.h"
#include "platform/core/Engine.h"
#include "platform/view/SpriteRenderer.h"

namespace app {

void DumpPet(nlohmann::json& dump) {
  fw::Engine& engine = fw::Engine::Current();
  auto* home = engine.FindObjectOfType<MTHome_GameController>();
  auto* farm = engine.FindObjectOfType<MTFood_GameController>();
  // With neither controller present the dump gets no "pet" key at all, rather than an empty one.
  if (!home && !farm) return;
  nlohmann::json pet;
  pet["scene"] = engine.sceneName();
  pet["homeCount"] = MTHome_GameController::count;
  pet["advertShown"] = MT_HouseAdvert::IsShown();
  pet["advertsShown"] = MT_HouseAdvert::shownCount;
  if (fw::GameObject* music = engine.Find("BGSoundPlay"))
    if (auto* m = music->GetComponent<BGSoundController>())
      pet["music"] = {{"playing", m->isPlaying()}, {"muted", m->isMuted()}, {"starts", m->starts()}};
  if (home) {
    pet["nowMonster"] = home->nowMonster;
    pet["nowDNA"] = home->nowDNA;
    pet["evolDNA"] = home->evolDNA;
    pet["DNA_require"] = home->DNA_require;
    pet["totalDNA"] = home->totalDNA;
    pet["isActiveFeed"] = home->isActiveFeed;
    pet["morsels"] = home->MorselsInFlight();
    const fw::GameObject* story = home->DescriptionEvol.get();
    // A missing object reads as not shown, so this key is present whenever the home controller is.
    pet["storyShown"] = story && story->activeSelf();
    const fw::GameObject* diary = home->Diary.get();
    pet["diaryShown"] = diary && diary->activeSelf();
    if (diary)
      if (auto* d = diary->GetComponent<MTHome_Diary>()) pet["diaryPage"] = d->nowAlien;
    if (fw::GameObject* player = home->Player.get())
      if (auto* alien = player->GetComponent<AlienMove>()) {
        pet["evolving"] = alien->isActiveEvolution;
        const glm::vec3 p = player->transform().position();
        // Three plain numbers become a JSON array in the order x, y, z.
        pet["petPosition"] = {p.x, p.y, p.z};
        if (auto* r = player->GetComponent<fw::SpriteRenderer>()) pet["petSprite"] = r->sprite;
      }
  }
  if (farm) {
    pet["farmLevel"] = farm->nowFarmLevel;
    pet["upgradeValue"] = farm->upgradeValue;
    pet["countFood"] = farm->countFood;
    pet["countSpecialFood"] = farm->countSpecialFood;
    pet["foodsOnScreen"] = farm->FoodsOnScreen();
    // Uses the same key as the home group, so the farm's total replaces the home's if both
    // controllers exist.
    pet["totalDNA"] = farm->totalDNA;
    pet["jackpotAvailable"] = MTFood_MoreDNA::isCanShowClip;
    pet["upgradeButtonGrey"] = farm->UpgradeButtonGrey();
  }
  dump["pet"] = std::move(pet);
}

} // namespace app
