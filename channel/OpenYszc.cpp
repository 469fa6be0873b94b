/*
 * Adds one click listener at start; the window reference is resolved at each click, and a null one
 * is ignored.
 */
#include "channel/OpenYszc.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void OpenYszc::Start() {
  if (auto* button = gameObject().GetComponent<fw::Button>())
    button->AddListener([window = yszc] {
      if (fw::GameObject* o = window.get()) o->SetActive(true);
    });
}
