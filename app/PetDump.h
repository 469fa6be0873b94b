// The pet game's section of the automation dump: "pet", present while one of its scenes runs.
#pragma once
#include <nlohmann/json.hpp>

namespace app {
void DumpPet(nlohmann::json& dump);
}
