/*
 * Runs the pet's growth at home: loads the saved state, spends DNA on feeding and moves the pet to
 * its next form. FeedDNA_new launches a morsel and lowers just the balance on screen; "EatDNA"
 * then charges the store and adds to the progress. Once the progress reaches `evolDNA`, feeding is
 * locked and the pet is sent "Evolution". "ActiveFeed" unlocks feeding and loads the new form's
 * numbers.
 */
#include "petgame/MTHome_GameController.h"

#include "petgame/DNAFood_List.h"
#include "petgame/MT_EvolutionTable.h"
#include "petgame/MT_Motion.h"
#include "petgame/MT_PetStore.h"
#include "platform/core/Engine.h"
#include "platform/os/LocalDateTime.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

int MTHome_GameController::count = 0;

void MTHome_GameController::DeclareMessages(fw::MessageTableBuilder<MTHome_GameController>& t) {
  t.Add("FeedDNA_new", &MTHome_GameController::FeedDNA_new);
  t.Add("FeedDNA", &MTHome_GameController::FeedDNA);
  t.Add("EatDNA", &MTHome_GameController::EatDNA);
  t.Add("ActiveFeed", &MTHome_GameController::ActiveFeed);
  t.Add("ShowDescriptionEvol", &MTHome_GameController::ShowDescriptionEvol);
  t.Add("ShowDiary", &MTHome_GameController::ShowDiary);
  t.Add("CloseDiary", &MTHome_GameController::CloseDiary);
  t.Add("DiaryNextPage", &MTHome_GameController::DiaryNextPage);
  t.Add("DiaryBackPage", &MTHome_GameController::DiaryBackPage);
  t.Add("CloseDescriptionEvol", &MTHome_GameController::CloseDescriptionEvol);
}

// MTFood_MoreDNA and the Hunt button test this count for multiples of 3, so counting a scene twice
// would shift the jackpot offer and the adverts.
void MTHome_GameController::Awake() { ++count; }

void MTHome_GameController::Start() { SetInitial(); }

void MTHome_GameController::SetInitial() {
  fw::KeyValueStore& store = fw::Store();
  if (MT_PetStore::ReadInt("FirstPlay") == 0) {
    ShowDescriptionEvol();
    store.SetInt("FirstPlay", 1);
  }
  // Gives the farm a starting point, since its offline growth is measured from this date.
  if (store.GetString("MyDate").empty()) store.SetString("MyDate", fw::FormatLocalDateTime(fw::Now()));
  nowDNA = static_cast<float>(MT_PetStore::ReadCount("NowDNA"));
  nowMonster = MT_PetStore::ReadInt("NowAlien");
  SetAllDNAData();
  ShowBar();
  isActiveFeed = true;
  totalDNA = MT_PetStore::ReadCount("TotalDNA");
  ShowTotal();
}

void MTHome_GameController::SetAllDNAData() {
  const MT_FormData d = MT_EvolutionTable::FormData(nowMonster);
  evolDNA = d.evolDNA;
  DNA_require = d.DNA_require;
  // A final form has no progress to show, so the saved value is replaced by the table's 1 of 1,
  // which draws a full bar.
  if (d.isFinal) nowDNA = d.nowDNA;
  if (auto* t = DNA_require_text.get()) t->SetText(std::to_string(DNA_require));
}

void MTHome_GameController::ShowBar() {
  if (auto* fill = Progress_fill.get()) fill->SetFillAmount(evolDNA > 0.0f ? nowDNA / evolDNA : 1.0f);
}

void MTHome_GameController::ShowTotal() {
  if (auto* t = DNA_Show.get()) t->SetText(std::to_string(totalDNA));
}

// A missing list counts as no morsels, so it does not stop FeedDNA_new.
int MTHome_GameController::MorselsInFlight() const {
  if (fw::GameObject* list = DNAFood_List.get())
    if (auto* l = list->GetComponent<::DNAFood_List>()) return l->InFlight();
  return 0;
}

void MTHome_GameController::FeedDNA_new() {
  // The balance tested here already lacks the morsels in flight. With 5 DNA at 2 a feed, two
  // launches leave 1 and a third is refused, although the store may still hold all 5.
  if (!isActiveFeed || totalDNA < DNA_require || MT_EvolutionTable::IsFinal(MT_PetStore::ReadInt("NowAlien")) ||
      MorselsInFlight() > MT_EvolutionTable::kMaxMorselsBeforeFeed)
    return;
  fw::GameObject* morsel = DNA_feed_new.get();
  if (!morsel) return;
  mt::PlaySound(FeedDNA_sound);
  totalDNA -= DNA_require;  // shown only: the store is charged when the morsel is eaten
  ShowTotal();
  fw::Engine& engine = fw::Engine::Current();
  fw::GameObject& copy = engine.Instantiate(*morsel, morsel->transform().position(), morsel->transform().rotation());
  copy.name = "DNA_feed_new";
  copy.SetActive(true);
  copy.SendMessage("SetTarget", Player);
  // Being on the list lets MorselsInFlight count the morsel and lets EatDNA remove it when the pet
  // evolves.
  if (fw::GameObject* list = DNAFood_List.get()) list->SendMessage("AddFood", copy.ref());
}

void MTHome_GameController::EatDNA() {
  bool evolves = false;
  MT_PetStore::WriteTogether([&] {
    fw::KeyValueStore& store = fw::Store();
    // Starts from the stored balance, because `totalDNA` was already lowered at launch; writing
    // from that would also charge for morsels still in flight.
    store.SetInt("TotalDNA", std::max(0, MT_PetStore::ReadCount("TotalDNA") - DNA_require));
    nowDNA += static_cast<float>(DNA_require);
    store.SetInt("NowDNA", static_cast<int>(nowDNA));
    // Leaves the lambda alone, not the method: the writes above stand and ShowBar still runs.
    if (nowDNA < evolDNA) return;
    evolves = true;
    // Morsels still in flight were never charged: they go, and the balance is the stored one again.
    if (fw::GameObject* list = DNAFood_List.get()) list->SendMessage("RemoveAllFood");
    totalDNA = MT_PetStore::ReadCount("TotalDNA");
    store.SetInt("NowDNA", 0);
    // Feeding stays locked until "ActiveFeed" arrives. Until then `nowDNA` and `evolDNA` keep the
    // old form's values, so the bar is drawn full during the change.
    isActiveFeed = false;
    nowMonster += 1;
    if (nowMonster <= 14) store.SetInt("NowAlien", nowMonster);
  });
  ShowBar();
  if (!evolves) return;
  ShowTotal();
  // Sent after the block above, so the new form has already been written when the pet is told.
  if (fw::GameObject* pet = Player.get()) pet->SendMessage("Evolution", static_cast<double>(nowMonster));
}

// Charges at once by calling EatDNA itself. The morsel is not put on the list, so it is neither
// counted as in flight nor removed by an evolution.
void MTHome_GameController::FeedDNA() {
  if (!isActiveFeed || totalDNA < DNA_require || MT_EvolutionTable::IsFinal(MT_PetStore::ReadInt("NowAlien")))
    return;
  if (fw::GameObject* morsel = DNA_feed.get()) {
    fw::GameObject& copy =
        fw::Engine::Current().Instantiate(*morsel, morsel->transform().position(), morsel->transform().rotation());
    copy.SetActive(true);
    copy.SendMessage("SetTarget", Player);
  }
  mt::PlaySound(FeedDNA_sound);
  totalDNA -= DNA_require;
  ShowTotal();
  EatDNA();
}

void MTHome_GameController::ActiveFeed() {
  isActiveFeed = true;
  // Must come before SetAllDNAData, which sets the progress to 1 for a final form; clearing it
  // afterwards would empty that bar.
  nowDNA = 0.0f;
  SetAllDNAData();
  ShowBar();
}

void MTHome_GameController::ShowDescriptionEvol() {
  fw::GameObject* panel = DescriptionEvol.get();
  if (!panel) return;
  panel->SetActive(true);
  panel->SendMessage("RunAnimationStart");
  if (const char* story = MT_EvolutionTable::Story(nowMonster)) {
    if (auto* t = DescriptionEvol_text.get()) t->SetText(story);
    // With no picture for this form the previous one stays, while the text still changes.
    if (auto* img = DescriptionEvol_img.get(); img && nowMonster < static_cast<int>(formPictures.size()))
      img->SetSprite(formPictures[size_t(nowMonster)]);
  }
}

void MTHome_GameController::CloseDescriptionEvol() {
  if (fw::GameObject* panel = DescriptionEvol.get()) panel->SetActive(false);
}

void MTHome_GameController::ShowDiary() {
  fw::GameObject* diary = Diary.get();
  if (!diary) return;
  diary->SetActive(true);
  // Each opening returns to the page of the pet's own form, not to the page last viewed.
  diary->SendMessage("SetIndex");
  diary->SendMessage("SetDiary");
}

void MTHome_GameController::CloseDiary() {
  if (fw::GameObject* diary = Diary.get()) diary->SetActive(false);
}

void MTHome_GameController::DiaryNextPage() {
  if (fw::GameObject* diary = Diary.get()) {
    diary->SendMessage("NextPage");
    diary->SendMessage("SetDiary");
  }
}

void MTHome_GameController::DiaryBackPage() {
  if (fw::GameObject* diary = Diary.get()) {
    diary->SendMessage("BackPage");
    diary->SendMessage("SetDiary");
  }
}

void MTHome_GameController::OnApplicationPause(bool paused) {
  if (paused) fw::Store().SetString("MyDate", fw::FormatLocalDateTime(fw::Now()));
}
