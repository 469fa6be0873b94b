/*
 * Keeps the farm's foods and DNA balance in step with the key-value store. Start-up loads the
 * saved state, rebuilds the counted foods, adds the growth for the time away and then lets a
 * repeating call spawn more. SetInitial must run before SetSaveFood, because the level and form it
 * loads choose the food templates. Eaten foods report back by message, and the balance and the
 * matching counter are then changed inside one `WriteTogether`. "MyDate" holds the moment from
 * which the next offline growth is measured.
 */
#include "petgame/MTFood_GameController.h"

#include "petgame/MTFood_Food.h"
#include "petgame/MT_EvolutionTable.h"
#include "petgame/MT_PetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/os/LocalDateTime.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace {

void StoreNow() { fw::Store().SetString("MyDate", fw::FormatLocalDateTime(fw::Now())); }

// The stored farm level, kept within the levels that have foods.
int StoredFarmLevel() {
  const int level = MT_PetStore::ReadInt("NowFarnLevel");
  const int clamped = std::clamp(level, 0, MT_EvolutionTable::kFarmLevels - 1);
  if (clamped != level)
    fw::LogErrorOnce("petgame", "stored \"NowFarnLevel\" is " + std::to_string(level) + "; read as " +
                                    std::to_string(clamped));
  return clamped;
}

int StoredForm() { return MT_EvolutionTable::Effective(MT_PetStore::ReadInt("NowAlien")); }

} // namespace

void MTFood_GameController::DeclareMessages(fw::MessageTableBuilder<MTFood_GameController>& t) {
  t.Add("SpawnFood", &MTFood_GameController::SpawnFood);
  t.Add("GetFood", &MTFood_GameController::GetFood);
  t.Add("GetSpecialFood", &MTFood_GameController::GetSpecialFood);
  t.Add("UpgradeFarm", &MTFood_GameController::UpgradeFarm);
  t.Add("JackpotFood", &MTFood_GameController::JackpotFood);
}

// Used for new foods and, by MTFood_Food, for each next target, so births and wandering share the
// same bounds.
glm::vec3 MTFood_GameController::RandomSpot() {
  return {fw::Random::Range(-4.0f, 4.3f), fw::Random::Range(-5.0f, 5.5f), 0.0f};
}

void MTFood_GameController::Start() {
  SetInitial();
  SetSaveFood();
  InvokeRepeating("SpawnFood", 5.0f, 5.0f);
}

void MTFood_GameController::SetInitial() {
  nowFarmLevel = StoredFarmLevel();
  totalDNA = MT_PetStore::ReadCount("TotalDNA");
  nowDNA = static_cast<float>(MT_PetStore::ReadCount("NowDNA"));
  const int form = StoredForm();
  nowAlien = form > 10 ? 11 : form;
  const MT_FormData d = MT_EvolutionTable::FormData(MT_PetStore::ReadInt("NowAlien"));
  evolDNA = d.evolDNA;
  if (d.isFinal) nowDNA = d.nowDNA;
  // With 10 DNA of a needed 20 the bar is half full. A need of zero shows a full bar instead of
  // dividing by zero.
  if (auto* fill = Progress_fill.get()) fill->SetFillAmount(evolDNA > 0.0f ? std::min(1.0f, nowDNA / evolDNA) : 1.0f);
  ShowTotal();
  SetFoodData();
}

void MTFood_GameController::ShowTotal() {
  if (auto* t = DNA_Show.get()) t->SetText(std::to_string(totalDNA));
}

// Works from the stored level, not from `nowFarmLevel`, so after an upgrade the new level must be
// in the store before SetFoodData colours the button.
bool MTFood_GameController::UpgradeButtonGrey() const {
  const int level = StoredFarmLevel();
  return level >= StoredForm() || level > 10;
}

void MTFood_GameController::SetFoodData() {
  // When the table has no price, the text reads MAX and `upgradeValue` becomes 0. A price of 0
  // would pass the balance test in UpgradeFarm, which is why that method also checks the level.
  const std::optional<int> price = MT_EvolutionTable::UpgradePrice(nowFarmLevel);
  upgradeValue = price.value_or(0);
  if (auto* t = Upgrade_text.get()) t->SetText(std::string("UPGRADE\n") + (price ? std::to_string(*price) : "MAX"));
  if (auto* t = FarmLevel_text.get()) t->SetText("FARM LEVEL " + std::to_string(nowFarmLevel + 1));
  if (auto* button = UpgradeButton.get())
    button->color = UpgradeButtonGrey() ? glm::vec4(145.0f / 255.0f, 145.0f / 255.0f, 145.0f / 255.0f, 1.0f)
                                        : glm::vec4(1.0f, 96.0f / 255.0f, 96.0f / 255.0f, 1.0f);
}

// Returns null if the index is outside `food` or its template is gone. The controller reference is
// sent right after creation so that a later tap can report here. The "NormalFood" tag is what
// UpgradeFarm searches for; special foods do not get it and so are left alone by an upgrade.
fw::GameObject* MTFood_GameController::MakeFood(int templateIndex, bool special, glm::vec3 position) {
  if (templateIndex < 0 || templateIndex >= static_cast<int>(food.size())) return nullptr;
  fw::GameObject* tpl = food[size_t(templateIndex)].get();
  if (!tpl) return nullptr;
  fw::GameObject& copy = fw::Engine::Current().Instantiate(*tpl, position, tpl->transform().rotation());
  copy.SendMessage("SetMyGameController", gameObject().ref());
  if (special) {
    copy.SendMessage("SetSpecialFood");
    copy.name = "SpecialFood";
  } else {
    copy.name = "NormalFood";
    copy.tag = "NormalFood";
  }
  return &copy;
}

void MTFood_GameController::SetSaveFood() {
  countFood = MT_PetStore::ReadCount("countFood");
  countSpecialFood = MT_PetStore::ReadCount("countSpecialFood");
  // The farm never holds more than its cap: a damaged counter must not flood the scene.
  if (countFood + countSpecialFood > MT_EvolutionTable::kMaxFoods) {
    fw::LogError("petgame", "stored food counters " + std::to_string(countFood) + " and " +
                                std::to_string(countSpecialFood) + " exceed the farm's 20; kept to 20");
    // Normal foods keep their places first and special ones get the room that is left: with a cap
    // of 20, stored counters of 15 and 10 become 15 and 5.
    countFood = std::min(countFood, MT_EvolutionTable::kMaxFoods);
    countSpecialFood = std::min(countSpecialFood, MT_EvolutionTable::kMaxFoods - countFood);
    MT_PetStore::WriteTogether([&] {
      fw::Store().SetInt("countFood", countFood);
      fw::Store().SetInt("countSpecialFood", countSpecialFood);
    });
  }
  for (int i = 0; i < countFood; ++i) MakeFood(nowFarmLevel, false, RandomSpot());
  for (int i = 0; i < countSpecialFood; ++i) MakeFood(nowAlien, true, RandomSpot());
  // Growth has to come after the two loops. SpawnFood creates its food and raises the counter as
  // well, so running it earlier would make the loops create those foods a second time.
  OfflineGrowth();
}

void MTFood_GameController::OfflineGrowth() {
  fw::KeyValueStore& store = fw::Store();
  // With no date stored yet, the present moment becomes the starting point, so the elapsed time is
  // close to zero and no growth is added.
  if (store.GetString("MyDate").empty()) StoreNow();
  // Stays empty if the stored text cannot be parsed; OfflineAttempts then falls back on its own
  // default.
  std::optional<double> elapsed;
  if (auto then = fw::ParseLocalDateTime(store.GetString("MyDate")))
    elapsed = std::chrono::duration<double>(fw::Now() - *then).count();
  const int attempts = MT_EvolutionTable::OfflineAttempts(elapsed);
  for (int i = 0; i < attempts; ++i) SpawnFood();
  // SpawnFood returns before storing the date when the farm is full or when there are no attempts
  // at all, so the date is renewed here too. Otherwise the same absence would be counted again
  // next time.
  StoreNow();
}

void MTFood_GameController::SpawnFood() {
  if (countFood + countSpecialFood >= MT_EvolutionTable::kMaxFoods) return;
  const int d = fw::Random::Range(0, 10);
  MT_PetStore::WriteTogether([&] {
    // A draw below 9 makes a normal food from the farm level's template; otherwise a special food
    // is made from the template of the pet's form.
    if (d < 9) {
      MakeFood(nowFarmLevel, false, RandomSpot());
      countFood += 1;
      fw::Store().SetInt("countFood", countFood);
    } else {
      MakeFood(nowAlien, true, RandomSpot());
      countSpecialFood += 1;
      fw::Store().SetInt("countSpecialFood", countSpecialFood);
    }
    StoreNow();
  });
}

void MTFood_GameController::GetFood() {
  MT_PetStore::WriteTogether([&] {
    totalDNA += MT_EvolutionTable::FoodValue(nowFarmLevel);
    fw::Store().SetInt("TotalDNA", totalDNA);
    // The floor at zero keeps the counter from going negative if a message comes in when no food
    // is counted.
    countFood = std::max(0, countFood - 1);
    fw::Store().SetInt("countFood", countFood);
  });
  ShowTotal();
}

void MTFood_GameController::GetSpecialFood() {
  MT_PetStore::WriteTogether([&] {
    totalDNA += MT_EvolutionTable::SpecialFoodValue(MT_PetStore::ReadInt("NowAlien"));
    fw::Store().SetInt("TotalDNA", totalDNA);
    countSpecialFood = std::max(0, countSpecialFood - 1);
    fw::Store().SetInt("countSpecialFood", countSpecialFood);
  });
  ShowTotal();
}

void MTFood_GameController::UpgradeFarm() {
  // Level 10 is the last that can still be upgraded: it costs 960 and leads to level 11, where
  // this check stops further payments.
  if (totalDNA < upgradeValue || nowFarmLevel > 10) return;
  MT_PetStore::WriteTogether([&] {
    totalDNA -= upgradeValue;
    fw::Store().SetInt("TotalDNA", totalDNA);
    nowFarmLevel = std::min(nowFarmLevel + 1, 11);
    fw::Store().SetInt("NowFarnLevel", nowFarmLevel);
  });
  ShowTotal();
  fw::Engine& engine = fw::Engine::Current();
  for (fw::GameObject* old : engine.FindAllWithTag("NormalFood")) {
    // A food already on its way out, such as one just eaten, has left the counter. Replacing it
    // would put more foods on screen than are counted.
    if (old->IsDestroyScheduled()) continue;
    const glm::vec3 at = old->transform().position();
    const glm::quat turn = old->transform().rotation();
    engine.Destroy(*old);
    // The replacement takes over the old food's place, so `countFood` stays as it is.
    if (fw::GameObject* fresh = MakeFood(nowFarmLevel, false, at)) fresh->transform().SetRotation(turn);
  }
  ShowEffectAtOrigin();
  SetFoodData();
}

void MTFood_GameController::ShowEffectAtOrigin() {
  if (fw::GameObject* effect = UpgradeEffect_1.get()) {
    fw::Engine& engine = fw::Engine::Current();
    fw::GameObject& copy = engine.Instantiate(*effect, glm::vec3(0.0f), effect->transform().rotation());
    copy.name = "UpgradeEffect";
    engine.Destroy(copy, 2.0f);
  }
}

void MTFood_GameController::JackpotFood() {
  // SpawnFood tests the cap on each call, so with a cap of 20 and 18 foods present, two are added
  // and the remaining calls return at once.
  for (int i = 0; i < 20; ++i) SpawnFood();
  ShowEffectAtOrigin();
}

int MTFood_GameController::FoodsOnScreen() const {
  int n = 0;
  for (MTFood_Food* f : fw::Engine::Current().FindObjectsOfType<MTFood_Food>())
    if (!f->gameObject().IsDestroyScheduled() && !f->eaten()) ++n;
  return n;
}

void MTFood_GameController::OnApplicationPause(bool paused) {
  // Back from a pause the foods on screen are still there: only the growth since the pause is added.
  if (paused)
    StoreNow();
  else
    OfflineGrowth();
}
