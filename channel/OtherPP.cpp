/*
 * Wires the window-closing clicks and decides, in Awake, whether the consent panel shows. A
 * process-wide flag links the scenes: the first Awake that finds consent pending sets it, so later
 * ones hide the panel. The named operations then show or hide objects, open the agreement page or
 * request the quit.
 */
#include "channel/OtherPP.h"

#include "channel/ButtonMgr.h"
#include "channel/Constant.h"
#include "platform/core/GameObject.h"
#include "platform/os/ApplicationFlags.h"
#include "platform/os/OpenAddress.h"
#include "platform/ui/Button.h"

namespace {
bool& Asked() {
  static bool asked = false;
  return asked;
}

void SetShown(const fw::ObjectRef& object, bool shown) {
  if (fw::GameObject* o = object.get()) o->SetActive(shown);
}

// Adds no listener when the object or its fw::Button is absent.
void HideOnClick(const fw::ObjectRef& button, const fw::ObjectRef& window) {
  fw::GameObject* o = button.get();
  fw::Button* b = o ? o->GetComponent<fw::Button>() : nullptr;
  if (b) b->AddListener([window] { SetShown(window, false); });
}
} // namespace

bool OtherPP::ConsentPending(const std::string& channel) {
  return !Asked() && ButtonMgr::IsShown(ButtonMgr::BTN::YINSI, channel, false);
}

void OtherPP::ResetForTests() { Asked() = false; }

void OtherPP::Awake() {
  HideOnClick(YSZCBtn, YSZCWindows);
  HideOnClick(CloseYSZ, YSZCWindows);
  HideOnClick(QDBtn, QDWindows);
  HideOnClick(CloseQD, QDWindows);
  const bool ask = ConsentPending(Constant::getChannel());
  // Set just when the panel is due: a channel without the privacy button leaves the flag clear, so
  // a later scene on another channel can still ask.
  if (ask) Asked() = true;
  SetShown(PrivacyPanel, ask);
}

void OtherPP::YesButon() { SetShown(PrivacyPanel, false); }

void OtherPP::NoButon() { fw::RequestQuit(); }

void OtherPP::OnAgreement() {
  const std::string& address = Constant::settings().agreementAddress;
  if (!address.empty()) fw::OpenAddress(address);
}

void OtherPP::OnPrivacy() { SetShown(YSZCWindows, true); }

void OtherPP::OnQD() { SetShown(QDWindows, true); }
