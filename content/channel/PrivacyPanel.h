// The privacy consent, on a canvas of its own above every other interface of the scene:
//   PrivacyConsent                             root canvas, holds the OtherPP
//   PrivacyConsent/PrivacyPanel                a dimmed backdrop (it takes every press) and the consent window
//   …/PrivacyPanel/Window/YsWord               the consent text
//   …/PrivacyPanel/Window/OnAgreement, OnPrivacy, OnQD   the agreement page (browser), the two windows
//   …/PrivacyPanel/Window/NoButon, YesButon    refuse (ends the program), accept
//   PrivacyConsent/QDWindows                   the second notice (permissions): QDBtn, CloseQD, and a link
//                                              to the policy (OpenYszc)
//   PrivacyConsent/YSZCWindows                 the privacy policy: YSZCBtn, CloseYSZ
// The panel is shown at the first Home visit of a program start on channels that show the privacy button.
#pragma once

#include "platform/core/Engine.h"

namespace content::channel {

fw::GameObject& BuildPrivacyPanel(fw::Engine& engine);

} // namespace content::channel
