// A text label that follows the interface language: its own object's label (an interface text, else a label in
// the 3D view) shows the text of `key` (an empty
// label when the language table has no such key). It compares once a frame, so a language change shows within
// one frame.
//
// A caption that a game component also writes (an offer's "SOLD OUT") sets `yieldToGame`: the label then
// follows the language only while it shows one of the key's own texts (or nothing), and a text the game wrote
// stays until the game changes it back.
#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

class LocalizationText : public fw::Behaviour<LocalizationText> {
public:
  std::string key = " ";
  bool yieldToGame = false;

  void Start() override;
  void Update() override;

private:
  void Apply();

  // The text `key` was last looked up to, and what it was looked up in (the table's instance and language):
  // every label compares each frame, and hashing its key each time was most of that.
  struct Lookup {
    uint64_t serial = 0; // LocalizationManager::serial(); 0: nothing looked up yet
    bool chinese = false;
    std::string key;
    const std::string* found = nullptr;
  };
  Lookup lookup_;
};
