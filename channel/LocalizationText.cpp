#include "channel/LocalizationText.h"

#include "channel/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/view/WorldLabel.h"

void LocalizationText::Start() { Apply(); }

void LocalizationText::Update() {
  LocalizationManager::GetInstance().FollowStore();
  Apply();
}

void LocalizationText::Apply() {
  // The label of an interface widget, else a label floating in the 3D view.
  std::string* label = nullptr;
  if (fw::Text* text = gameObject().GetComponent<fw::Text>()) label = &text->text;
  else if (fw::WorldLabel* world = gameObject().GetComponent<fw::WorldLabel>()) label = &world->text;
  if (!label) return;
  const LocalizationManager& manager = LocalizationManager::GetInstance();
  static const std::string kNone;
  // The tables are filled once, when the instance is made, so a text found there stays where it is.
  const bool chinese = manager.language == LocalizationManager::chinese;
  if (lookup_.serial != manager.serial() || lookup_.chinese != chinese || lookup_.key != key)
    lookup_ = {manager.serial(), chinese, key, manager.Find(key)};
  const std::string* found = lookup_.found;
  const std::string& value = found ? *found : kNone;
  if (*label == value) return;
  if (yieldToGame && !label->empty()) {
    const auto zh = manager.dic1.find(key), en = manager.dic2.find(key);
    const bool ours = (zh != manager.dic1.end() && zh->second == *label) ||
                      (en != manager.dic2.end() && en->second == *label);
    if (!ours) return;
  }
  *label = value;
}
