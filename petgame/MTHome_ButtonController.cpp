/*
 * Turns button presses and keys into sounds and actions. Feeding and the panels are passed as
 * named messages to the object holding the home controller, while Hunt starts the scene change
 * itself. Whether a panel is open is read from the panel object, so no copy of that state can go
 * stale here.
 */
#include "petgame/MTHome_ButtonController.h"

#include "channel/Constant.h"
#include "channel/Fading.h"
#include "petgame/MTHome_GameController.h"
#include "petgame/MT_HouseAdvert.h"
#include "petgame/MT_Motion.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

// The sound plays even if the controller reference is empty; the message is then dropped.
void MTHome_ButtonController::Send(const char* operation, fw::ClipId sound) {
  mt::PlaySound(sound);
  if (auto* c = controller.get()) c->gameObject().SendMessage(operation);
}

bool MTHome_ButtonController::DiaryOpen() const {
  const auto* c = controller.get();
  const fw::GameObject* diary = c ? c->Diary.get() : nullptr;
  return diary && diary->activeSelf();
}

bool MTHome_ButtonController::StoryOpen() const {
  const auto* c = controller.get();
  const fw::GameObject* panel = c ? c->DescriptionEvol.get() : nullptr;
  return panel && panel->activeSelf();
}

void MTHome_ButtonController::Feed() { Send("FeedDNA_new", ClickSound); }

void MTHome_ButtonController::Hunt() {
  mt::PlaySound(ClickSound);
  if (loading_) return;  // one scene change at a time
  loading_ = true;
  // The count goes up with each home scene, so the third, sixth and so on ask the advert host, if
  // there is one.
  if (MTHome_GameController::count % 3 == 0)
    if (fw::GameObject* host = interstitialHost.get()) host->SendMessage("ShowAdsOnFail");
  Fading& fading = Fading::Ensure(gameObject().engine());
  fading.StartRoutine(fading.LoadScene("Mutaria_Food"));
}

void MTHome_ButtonController::MoreGames() {
  mt::PlaySound(ClickSound);
  Constant::moreGame();
}

void MTHome_ButtonController::ShowDiary() { Send("ShowDiary", ClickSound); }
void MTHome_ButtonController::CloseDiary() { Send("CloseDiary", ClickSound); }
void MTHome_ButtonController::DiaryNextPage() { Send("DiaryNextPage", ClickSound2); }
void MTHome_ButtonController::DiaryBackPage() { Send("DiaryBackPage", ClickSound2); }
void MTHome_ButtonController::CloseDescriptionEvol() { Send("CloseDescriptionEvol", ClickSound); }

void MTHome_ButtonController::Update() {
  using fw::Input::GetKeyDown;
  if (GetKeyDown("Escape")) {
    // One Escape closes one thing: the advert first, else the diary, else the story. The return
    // below keeps other keys pressed in the same frame from acting.
    if (MT_HouseAdvert::CloseShown()) return;
    if (DiaryOpen())
      CloseDiary();
    else if (StoryOpen())
      CloseDescriptionEvol();
    return;
  }
  if (MT_HouseAdvert::IsShown()) return;  // the advert covers the screen until closed
  // An open diary takes the arrow keys and holds back F, H and D.
  if (DiaryOpen()) {
    if (GetKeyDown("Right")) DiaryNextPage();
    if (GetKeyDown("Left")) DiaryBackPage();
    return;
  }
  if (GetKeyDown("F")) Feed();
  if (GetKeyDown("H")) Hunt();
  if (GetKeyDown("D")) ShowDiary();
}
