/*
 * Holds two process-wide flags that callers set and poll; nothing here acts on them.
 */
#include "platform/os/ApplicationFlags.h"

namespace fw {
namespace {

bool quitRequested = false;
bool screenNeverSleep = false;

} // namespace

// Repeated requests count as one, pending until ClearQuitRequest.
void RequestQuit() { quitRequested = true; }
bool QuitRequested() { return quitRequested; }
void ClearQuitRequest() { quitRequested = false; }

void SetScreenNeverSleep(bool neverSleep) { screenNeverSleep = neverSleep; }
bool ScreenNeverSleep() { return screenNeverSleep; }

} // namespace fw
