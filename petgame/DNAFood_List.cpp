/*
 * Holds references to the launched morsels in order and sends the front one to the pet whenever
 * one is added or removed.
 */
#include "petgame/DNAFood_List.h"

#include "platform/core/Engine.h"

#include <algorithm>

void DNAFood_List::DeclareMessages(fw::MessageTableBuilder<DNAFood_List>& t) {
  t.Add("AddFood", &DNAFood_List::AddFood);
  t.Add("RemoveFood", &DNAFood_List::RemoveFood);
  t.Add("RemoveAllFood", &DNAFood_List::RemoveAllFood);
}

void DNAFood_List::AddFood(fw::ObjectRef food) {
  Foods.push_back(food);
  // Sends the front, not the new morsel, so an addition does not divert a chase under way.
  if (fw::GameObject* pet = player.get()) pet->SendMessage("SetTargetFood", Foods.front());
}

void DNAFood_List::RemoveFood(fw::ObjectRef food) {
  std::erase(Foods, food);
  if (!Foods.empty())
    if (fw::GameObject* pet = player.get()) pet->SendMessage("SetTargetFood", Foods.front());
}

void DNAFood_List::RemoveAllFood() {
  for (const fw::ObjectRef& food : Foods)
    if (fw::GameObject* o = food.get(); o && !o->IsDestroyScheduled()) fw::Engine::Current().Destroy(*o);
  Foods.clear();
}

int DNAFood_List::InFlight() const {
  // A morsel already scheduled for destruction can still be referenced here, so it is not counted.
  return static_cast<int>(std::count_if(Foods.begin(), Foods.end(), [](const fw::ObjectRef& f) {
    const fw::GameObject* o = f.get();
    return o && !o->IsDestroyScheduled();
  }));
}
