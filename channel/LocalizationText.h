// A text label that follows the interface language: its own object's label shows the text of `key` (an empty
// label when the language table has no such key). It compares once a frame, so a language change shows within
// one frame.
#pragma once

#include "platform/core/Component.h"

#include <string>

class LocalizationText : public fw::Behaviour<LocalizationText> {
public:
  std::string key = " ";

  void Start() override;
  void Update() override;

private:
  void Apply();
};
