// The pet game's scene change: fade to black, wait as long as the fade says, load.
#pragma once
#include "platform/core/Routine.h"
#include <string>

namespace mt {
fw::Routine LoadScene(std::string sceneName);
}
