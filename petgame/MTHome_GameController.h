// The pet's home: the saved form and DNA, feeding (a morsel flies to the pet and is charged when eaten),
// evolution, the story panel and the diary. The scene object carrying it is named "MyGameController".
//
// Named operations: "FeedDNA_new", "FeedDNA", "EatDNA", "ActiveFeed", "ShowDescriptionEvol", "ShowDiary",
// "CloseDiary", "DiaryNextPage", "DiaryBackPage", "CloseDescriptionEvol".
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include <string>
#include <vector>

namespace fw {
class Image;
class Text;
} // namespace fw

class MTHome_GameController : public fw::Behaviour<MTHome_GameController> {
public:
  fw::ObjectRef Diary, DescriptionEvol;
  fw::Ref<fw::Text> DescriptionEvol_text, DNA_Show, DNA_require_text;
  fw::Ref<fw::Image> Progress_fill;
  // Optional: the story panel's picture of the form, from `formPictures` (by form).
  fw::Ref<fw::Image> DescriptionEvol_img;
  std::vector<std::string> formPictures;
  fw::ObjectRef Player, DNAFood_List, DNA_feed, DNA_feed_new;
  fw::ClipId FeedDNA_sound = 0;

  float nowDNA = 0.0f;
  float evolDNA = 20.0f;
  int totalDNA = 0;
  int DNA_require = 1;
  int nowMonster = 0;
  bool isActiveFeed = false;
  // Home scenes created since the program started.
  static int count;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void SetInitial();
  void SetAllDNAData();
  void FeedDNA_new();
  void FeedDNA();
  void EatDNA();
  void ActiveFeed();
  void ShowDescriptionEvol();
  void ShowDiary();
  void CloseDiary();
  void DiaryNextPage();
  void DiaryBackPage();
  void CloseDescriptionEvol();
  int MorselsInFlight() const;
  static void DeclareMessages(fw::MessageTableBuilder<MTHome_GameController>& t);

private:
  void ShowBar();
  void ShowTotal();
};
