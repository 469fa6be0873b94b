// The privacy consent: the consent panel PrivacyPanel asks the player to accept the user agreement and the
// privacy policy before playing. Accepting (YesButon) hides it; refusing (NoButon) ends the program. Its links
// open the agreement page in the browser (OnAgreement), the privacy-policy window (OnPrivacy) and the second
// notice window (OnQD); each window is hidden again by its own button and by its close button.
//
// The panel is asked once per program start: the first scene holding an OtherPP shows it on every channel
// whose privacy button is shown (not "none", not "overseas"); later scenes and other channels keep it hidden.
// Nothing is stored.
//
// Named operations: "YesButon", "NoButon", "OnAgreement", "OnPrivacy", "OnQD".
#pragma once

#include "platform/core/Component.h"

class OtherPP : public fw::Behaviour<OtherPP> {
public:
  fw::ObjectRef PrivacyPanel;
  fw::ObjectRef YSZCWindows; // the privacy-policy window
  fw::ObjectRef YSZCBtn;
  fw::ObjectRef CloseYSZ;
  fw::ObjectRef QDWindows; // the second notice window
  fw::ObjectRef QDBtn;
  fw::ObjectRef CloseQD;
  fw::ObjectRef YsWord; // the panel's text; no operation changes it

  // Whether this program start still has to ask for consent on `channel`.
  static bool ConsentPending(const std::string& channel);
  // Forgets that consent was asked (tests: a new program start).
  static void ResetForTests();

  void Awake() override;

  void YesButon();
  void NoButon();
  void OnAgreement();
  void OnPrivacy();
  void OnQD();

  static void DeclareMessages(fw::MessageTableBuilder<OtherPP>& t) {
    t.Add("YesButon", &OtherPP::YesButon);
    t.Add("NoButon", &OtherPP::NoButon);
    t.Add("OnAgreement", &OtherPP::OnAgreement);
    t.Add("OnPrivacy", &OtherPP::OnPrivacy);
    t.Add("OnQD", &OtherPP::OnQD);
  }
};
