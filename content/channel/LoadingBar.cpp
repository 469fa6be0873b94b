/*
 * Start notes the game time and each Update derives the progress from the time elapsed since, so
 * the bar follows the clock and not any loading work.
 */
#include "content/channel/LoadingBar.h"

#include "channel/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content::channel {

void LoadingBar::Start() { startedAt_ = fw::Time::time(); }

void LoadingBar::Update() {
  // After 1.5 of 3 seconds this gives 0.5, shown as 50%. A duration of zero or less counts as
  // complete, which also avoids dividing by it.
  const float progress =
      seconds > 0.0f ? std::clamp(static_cast<float>(fw::Time::time() - startedAt_) / seconds, 0.0f, 1.0f) : 1.0f;
  if (fw::GameObject* o = fill.get())
    if (auto* image = o->GetComponent<fw::Image>()) image->fillAmount = progress;
  if (fw::GameObject* o = percent.get())
    if (auto* text = o->GetComponent<fw::Text>())
      text->text = LocalizationManager::GetInstance().GetValue("health.loading").value_or("") + " " +
                   std::to_string(static_cast<int>(std::floor(progress * 100.0f))) + "%";
}

} // namespace content::channel
