/*
 * Fits one channel button to the running channel. Awake remembers the Button on its own object;
 * Start then wires the click by the kind held in `name` and settles whether the object shows. The
 * static helpers work from their arguments and the sprite library, so the rules can be tried
 * without a scene.
 */
#include "channel/ButtonMgr.h"

#include "channel/Constant.h"
#include "channel/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/view/SpriteLibrary.h"

// Channel names match exactly: "hw" shows LANG but not KEFU, while "hwedu" does the reverse.
bool ButtonMgr::IsShown(BTN kind, const std::string& channel, bool offersReward) {
  switch (kind) {
    case BTN::REWARD: return offersReward;
    case BTN::MOREGAME: return channel == "oppo";
    case BTN::YINSI: return channel != "none" && channel != "overseas";
    case BTN::KEFU: return channel == "oppo" || channel == "vivo" || channel == "hwedu";
    case BTN::EXIT: return true;
    case BTN::AGE: return channel != "overseas";
    case BTN::LANG: return channel == "hw";
    case BTN::INSTALL:
    case BTN::NATIVEICON: return false;
  }
  return false;
}

// An age of 12 looks up "My/Textrues/12"; an empty result means the library has no such sprite.
std::string ButtonMgr::AgePicture(int age) {
  const std::string name = "My/Textrues/" + std::to_string(age);
  return fw::SpriteLibrary::Has(name) ? name : std::string();
}

const char* ButtonMgr::KindName(BTN kind) {
  switch (kind) {
    case BTN::REWARD: return "REWARD";
    case BTN::MOREGAME: return "MOREGAME";
    case BTN::YINSI: return "YINSI";
    case BTN::KEFU: return "KEFU";
    case BTN::EXIT: return "EXIT";
    case BTN::AGE: return "AGE";
    case BTN::LANG: return "LANG";
    case BTN::INSTALL: return "INSTALL";
    case BTN::NATIVEICON: return "NATIVEICON";
  }
  return "";
}

void ButtonMgr::Awake() {
  if (auto* b = gameObject().GetComponent<fw::Button>()) btn = *b;
}

void ButtonMgr::Start() {
  // Without a Button the wiring is skipped, but the visibility rule below still applies.
  if (fw::Button* b = btn.get()) {
    switch (name) {
      case BTN::MOREGAME: b->AddListener([] { Constant::moreGame(); }); break;
      case BTN::YINSI: b->AddListener([] { Constant::clickYS(); }); break;
      case BTN::KEFU: b->AddListener([] { Constant::clickKF(); }); break;
      case BTN::EXIT: b->AddListener([] { Constant::exit(); }); break;
      // REWARD, AGE and LANG, among others, get no listener here.
      default: break;
    }
  }
  gameObject().SetActive(false);
  if (IsShown(name, Constant::getChannel(), Constant::getReward())) gameObject().SetActive(true);
  // With no picture for the age, the image keeps its present sprite.
  if (name == BTN::AGE)
    if (auto* image = gameObject().GetComponent<fw::Image>())
      if (const std::string picture = AgePicture(Constant::getAge()); !picture.empty()) image->SetSprite(picture);
}

// The callback only logs; no reward is granted here.
void ButtonMgr::clickReward() {
  Constant::openVideo([] { fw::DebugLog("ButtonMgr: the test video was watched"); });
}

void ButtonMgr::changeLang() { LocalizationManager::ToggleLanguage(); }
