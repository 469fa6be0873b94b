// The morsels in flight, oldest first; the pet always chases the oldest.
//
// Named operations: "AddFood" (object), "RemoveFood" (object), "RemoveAllFood".
#pragma once
#include "platform/core/Component.h"
#include <vector>

class DNAFood_List : public fw::Behaviour<DNAFood_List> {
public:
  std::vector<fw::ObjectRef> Foods;
  fw::ObjectRef player;

  void AddFood(fw::ObjectRef food);
  void RemoveFood(fw::ObjectRef food);
  void RemoveAllFood();
  // Morsels still in the scene.
  int InFlight() const;
  static void DeclareMessages(fw::MessageTableBuilder<DNAFood_List>& t);
};
