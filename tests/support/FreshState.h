// The process-wide state as a fresh start leaves it: `store` installed, the plain static fields reset, no input
// held, the random stream seeded, no boost running. Battle tests and benchmarks start from here.
#pragma once

#include "channel/Constant.h"
#include "channel/Powerful.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "state/StaticStatus_ResetPlainFields.h"

#include <cstdint>

namespace test_support {

inline void ResetProcessState(fw::KeyValueStore& store, uint64_t seed) {
  fw::InstallStore(&store);
  StaticStatus_ResetPlainFields();
  Constant::Reset();
  fw::Input::Reset();
  fw::Random::Seed(seed);
  Powerful::Timer = 0.0f;
}

} // namespace test_support
