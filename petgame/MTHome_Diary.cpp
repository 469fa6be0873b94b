/*
 * Shows one form at a time, with `nowAlien` as the page index and not the pet's form. SetIndex,
 * NextPage and BackPage change the index without redrawing, so SetDiary has to follow them to
 * bring the page on screen.
 */
#include "petgame/MTHome_Diary.h"

#include "petgame/MT_EvolutionTable.h"
#include "petgame/MT_PetStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void MTHome_Diary::DeclareMessages(fw::MessageTableBuilder<MTHome_Diary>& t) {
  t.Add("SetIndex", &MTHome_Diary::SetIndex);
  t.Add("SetDiary", &MTHome_Diary::SetDiary);
  t.Add("NextPage", &MTHome_Diary::NextPage);
  t.Add("BackPage", &MTHome_Diary::BackPage);
}

// A damaged stored form (negative or past the last) opens the last page, as a final form.
void MTHome_Diary::SetIndex() {
  const int pages = static_cast<int>(alienImgs.size());
  nowAlien = MT_EvolutionTable::Effective(MT_PetStore::ReadInt("NowAlien"));
  // If there are fewer pictures than forms, the last page is used: form 14 with 12 pictures opens
  // page 11.
  if (nowAlien >= pages) nowAlien = pages > 0 ? pages - 1 : 0;
}

void MTHome_Diary::SetDiary() {
  if (alienImgs.empty()) return;
  if (auto* title = TitleText.get()) title->SetText("LEVEL " + std::to_string(nowAlien + 1));
  // The pet's form is read from the store again, because paging may have moved `nowAlien` past it.
  const bool reached = MT_EvolutionTable::Effective(MT_PetStore::ReadInt("NowAlien")) >= nowAlien;
  if (auto* img = Alien_img.get()) {
    img->SetSprite(alienImgs[size_t(nowAlien)]);
    img->color = reached ? glm::vec4(1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  }
  if (auto* text = Description.get()) {
    if (!reached)
      text->SetText(MT_EvolutionTable::Unknown());
    else if (const char* story = MT_EvolutionTable::Story(nowAlien))
      text->SetText(story);
  }
}

void MTHome_Diary::NextPage() {
  const int pages = static_cast<int>(alienImgs.size());
  nowAlien = nowAlien + 1 >= pages ? 0 : nowAlien + 1;
}

void MTHome_Diary::BackPage() {
  const int pages = static_cast<int>(alienImgs.size());
  // Paging runs in a circle: with 15 pages, going back from 0 leads to 14.
  nowAlien = nowAlien - 1 < 0 ? pages - 1 : nowAlien - 1;
}
