#include "channel/LocalizationText.h"

#include "channel/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void LocalizationText::Start() { Apply(); }

void LocalizationText::Update() {
  LocalizationManager::GetInstance().FollowStore();
  Apply();
}

void LocalizationText::Apply() {
  fw::Text* label = gameObject().GetComponent<fw::Text>();
  if (!label) return;
  std::string value = LocalizationManager::GetInstance().GetValue(key).value_or("");
  if (label->text != value) label->text = std::move(value);
}
