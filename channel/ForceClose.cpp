/*
 * Deactivates its own object in the late pass, undoing activations made during Update.
 */
#include "channel/ForceClose.h"

#include "platform/core/GameObject.h"

void ForceClose::LateUpdate() { gameObject().SetActive(false); }
