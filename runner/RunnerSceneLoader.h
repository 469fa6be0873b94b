// The ball-runner's fading scene loader ("LoadScene"): fade to black on the fader that sits on the button's
// own object (else the run's fader), wait the seconds BeginFade returns, then load the scene by name.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <string>

namespace RunnerSceneLoader {
fw::Routine LoadScene(fw::Component& owner, std::string sceneName);
} // namespace RunnerSceneLoader
