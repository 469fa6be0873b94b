/*
 * Swaps the object's sprite to match the current language, polling the manager each frame instead
 * of being notified.
 */
#include "channel/LocalizationImage.h"

#include "channel/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

void LocalizationImage::Start() { Apply(LocalizationManager::GetInstance().language); }

void LocalizationImage::Update() {
  LocalizationManager& manager = LocalizationManager::GetInstance();
  manager.FollowStore();
  // Start applies the language without setting `key`, so with `key` still empty the first Update
  // applies it once more.
  if (manager.language == key) return;
  key = manager.language;
  Apply(key);
}

void LocalizationImage::Apply(const std::string& lan) {
  fw::Image* image = gameObject().GetComponent<fw::Image>();
  if (!image) return;
  if (lan == LocalizationManager::chinese) image->SetSprite(zh);
  else if (lan == LocalizationManager::english) image->SetSprite(en);
}
