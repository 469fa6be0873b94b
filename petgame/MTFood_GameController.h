// The DNA farm: foods wander a rectangle, one is born every 5 s (also for the time the player was away) up
// to 20; eating one adds DNA; the farm is upgraded with DNA while its level stays below the pet's form.
//
// What is on screen always equals the stored counters "countFood" and "countSpecialFood": the foods are
// re-created from them when the farm opens, and a resume from a pause adds only the growth since "MyDate".
//
// Named operations: "SpawnFood", "GetFood", "GetSpecialFood", "UpgradeFarm", "JackpotFood".
#pragma once
#include "platform/core/Component.h"
#include <glm/vec3.hpp>
#include <vector>

namespace fw {
class Image;
class Text;
} // namespace fw

class MTFood_GameController : public fw::Behaviour<MTFood_GameController> {
public:
  fw::Ref<fw::Image> UpgradeButton;
  fw::Ref<fw::Text> Upgrade_text, DNA_Show;
  fw::Ref<fw::Text> FarmLevel_text;  // optional: "FARM LEVEL n", counted from 1
  fw::Ref<fw::Image> Progress_fill;
  fw::ObjectRef UpgradeEffect_1, UpgradeEffect_2;
  std::vector<fw::ObjectRef> food;  // food templates by level 0..11

  int countFood = 0, countSpecialFood = 0, totalDNA = 0;
  float nowDNA = 0.0f, evolDNA = 20.0f;
  int nowAlien = 0;      // the pet's form, capped at 11 (the foods go up to 11)
  int nowFarmLevel = 0;
  int upgradeValue = 25;

  void Start() override;
  void OnApplicationPause(bool paused) override;

  void SetInitial();
  void SetSaveFood();
  void SetFoodData();
  void SpawnFood();
  void GetFood();
  void GetSpecialFood();
  void UpgradeFarm();
  void JackpotFood();
  // The upgrade button's rule: grey while the farm may not grow (level at least the form, or at the top).
  bool UpgradeButtonGrey() const;
  int FoodsOnScreen() const;
  static glm::vec3 RandomSpot();
  static void DeclareMessages(fw::MessageTableBuilder<MTFood_GameController>& t);

private:
  void ShowTotal();
  void OfflineGrowth();
  fw::GameObject* MakeFood(int templateIndex, bool special, glm::vec3 position);
  void ShowEffectAtOrigin();
};
