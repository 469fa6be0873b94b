/*
 * Shows one advert at a time and keeps no pointer to it: showing, asking and closing each find the
 * copy by its name in the current engine.
 */
#include "petgame/MT_HouseAdvert.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

int MT_HouseAdvert::shownCount = 0;

namespace {
constexpr const char* kShownName = "HouseAdvert";
}

void MT_HouseAdvert::ShowAdsOnFail() {
  fw::GameObject* tpl = panel.get();
  if (!tpl || IsShown()) return;
  fw::Engine& engine = fw::Engine::Current();
  fw::GameObject& shown = engine.Instantiate(*tpl);
  shown.name = kShownName;
  shown.DontDestroyOnLoad();
  if (fw::GameObject* close = shown.Find("Panel/CloseAdvert"))
    if (auto* button = close->GetComponent<fw::Button>()) button->AddListener([] { CloseShown(); });
  ++shownCount;
}

bool MT_HouseAdvert::IsShown() {
  fw::GameObject* shown = fw::Engine::Current().Find(kShownName);
  // A copy due for destruction may still be found by name; it counts as closed, so a new one can
  // open.
  return shown && !shown->IsDestroyScheduled();
}

bool MT_HouseAdvert::CloseShown() {
  fw::GameObject* shown = fw::Engine::Current().Find(kShownName);
  if (!shown || shown->IsDestroyScheduled()) return false;
  fw::Engine::Current().Destroy(*shown);
  return true;
}
