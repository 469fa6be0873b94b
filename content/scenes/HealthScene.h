// The start-up notice scene "health": the game's title art, the age-rating badge (BTN_AGE), the notice panel
// "health" (the healthy-play advice and its child "Agency", the rights notice) and a progress bar
// ("LoadingBar") that fills over the notice's 3 seconds. Its Health component ("Health") loads the first
// scene of the game being played (SetNoticeNextScene) after the notice, or at once on channels without one.
#pragma once

#include "platform/core/Engine.h"

#include <string>

namespace content {

// The scene the notice scene loads (the first scene of the chosen game; "Fenwold_Home" until set).
void SetNoticeNextScene(const std::string& scene);
const std::string& NoticeNextScene();

void BuildHealthScene(fw::Engine& engine);

} // namespace content
