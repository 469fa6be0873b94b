// The jackpot button: once available (on a farm visit while the home-visit counter is a multiple of 3) one
// press fills the farm with foods; the offer lasts for the run of the program until taken.
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

namespace fw {
class Image;
}

class MTFood_MoreDNA : public fw::Behaviour<MTFood_MoreDNA> {
public:
  fw::ClipId ClickSound = 0;
  fw::ObjectRef GameController;
  fw::Ref<fw::Image> image;  // the button's face, tinted available or not
  static bool isCanShowClip;

  void Start() override;
  fw::Routine ShowAvailability();
  void Press();

private:
  void Tint(bool available);
};
