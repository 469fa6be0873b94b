#include "platform/core/Routine.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <exception>

namespace fw {

void Routine::promise_type::unhandled_exception() {
  // The game has no recovery path for a routine that throws; fail loudly rather than resume a broken state.
  LogError("core", "a routine threw an exception");
  std::terminate();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = WaitKind::GameSeconds;
  h.promise().resumeAt = Engine::Current().time().time + seconds;
}

void WaitForRealSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = WaitKind::RealSeconds;
  h.promise().resumeAt = Engine::Current().time().unscaledTime + seconds;
}

} // namespace fw
