// A picture with a text baked in, in both languages: its own object's image shows `zh` while the language is
// "zh" and `en` while it is "en"; any other language leaves whatever the image shows. `key` remembers the
// language last applied (empty at creation), so the picture changes within a frame of a language change.
#pragma once

#include "platform/core/Component.h"

#include <string>

class LocalizationImage : public fw::Behaviour<LocalizationImage> {
public:
  std::string zh; // sprite names
  std::string en;
  std::string key;

  void Start() override;
  void Update() override;

private:
  void Apply(const std::string& lan);
};
