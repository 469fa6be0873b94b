/*
 * Builds a root canvas holding a strip with its text, then polls the store each frame and shows
 * the strip once a failed save is reported. Nothing here hides it again.
 */
#include "channel/SaveFailedNotice.h"

#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

SaveFailedNotice& SaveFailedNotice::Create(fw::Engine& engine) {
  fw::GameObject& root = engine.CreateObject("SaveFailedNotice");
  root.AddComponent<fw::Canvas>().sortOrder = kSortOrder;
  root.AddComponent<fw::UiRect>().Stretch();
  root.DontDestroyOnLoad();
  SaveFailedNotice& notice = root.AddComponent<SaveFailedNotice>();

  fw::GameObject& strip = engine.CreateObject("Strip", &root);
  strip.AddComponent<fw::UiRect>().Place({0.5f, 1.0f}, {600.0f, 54.0f}, {0.0f, -12.0f});
  fw::Image& background = strip.AddComponent<fw::Image>();
  background.color = {0.55f, 0.08f, 0.05f, 0.88f};
  background.raycastTarget = false;
  fw::GameObject& text = engine.CreateObject("Text", &strip);
  text.AddComponent<fw::UiRect>().Stretch(6.0f);
  fw::Text& label = text.AddComponent<fw::Text>();
  label.text = kText;
  label.fontSize = 18.0f;
  label.color = {1.0f, 0.97f, 0.88f, 1.0f};
  label.alignment = fw::TextAnchor::MiddleCenter;
  // The component sits on the root, not on the strip, so hiding the strip leaves the object that
  // does the polling active.
  strip.SetActive(false);
  notice.strip = strip.ref();
  return notice;
}

void SaveFailedNotice::Update() {
  fw::GameObject* shown = strip.get();
  // activeSelf is tested before the store, so once the strip is up SaveFailed is no longer asked.
  if (shown && !shown->activeSelf() && fw::Store().SaveFailed()) shown->SetActive(true);
}
