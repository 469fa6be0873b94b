// A service button of the distribution channel. Its kind decides when it is visible and what a press does:
//
//   REWARD    shown when the channel offers rewarded videos      clickReward (bound in the scene)
//   MOREGAME  "oppo"                                            Constant::moreGame
//   YINSI     every channel but "none" and "overseas"           Constant::clickYS (privacy policy)
//   KEFU      "oppo", "vivo", "hwedu"                           Constant::clickKF (customer service)
//   EXIT      always                                            Constant::exit
//   AGE       every channel but "overseas"                      none; shows the age-rating picture
//   LANG      "hw"                                              changeLang (bound in the scene)
//   INSTALL, NATIVEICON  never
//
// Visibility is decided once, when the scene starts. The AGE button's image shows "My/Textrues/<age>" for the
// channel's age rating (its own sprite stays when there is no such picture).
//
// Named operations: "clickReward", "changeLang".
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace fw {
class Button;
}

class ButtonMgr : public fw::Behaviour<ButtonMgr> {
public:
  enum class BTN { REWARD = 0, MOREGAME = 2, YINSI = 3, KEFU = 4, EXIT = 5, AGE = 6, LANG = 7, INSTALL = 8, NATIVEICON = 9 };

  BTN name = BTN::EXIT;  // the kind, set in the scene
  fw::Ref<fw::Button> btn; // its own button, taken when the object is created

  // Whether a button of `kind` is visible on `channel` (`offersReward`: Constant::getReward()).
  static bool IsShown(BTN kind, const std::string& channel, bool offersReward);
  // The age-rating picture of `age`: "My/Textrues/<age>", or empty when there is no such picture.
  static std::string AgePicture(int age);
  // "REWARD", "MOREGAME", …: the name part of the scene objects "BTN_<kind>".
  static const char* KindName(BTN kind);

  void Awake() override;
  void Start() override;

  void clickReward();
  void changeLang();

  static void DeclareMessages(fw::MessageTableBuilder<ButtonMgr>& t) {
    t.Add("clickReward", &ButtonMgr::clickReward);
    t.Add("changeLang", &ButtonMgr::changeLang);
  }
};
