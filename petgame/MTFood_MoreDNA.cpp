/*
 * Ties the button's colour and effect to one static flag. One second after the start the flag may
 * be raised by the home-visit count; a press then sends "JackpotFood" and clears it.
 */
#include "petgame/MTFood_MoreDNA.h"

#include "petgame/MTHome_GameController.h"
#include "petgame/MT_Motion.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

bool MTFood_MoreDNA::isCanShowClip = false;

void MTFood_MoreDNA::Start() {
  fw::DebugLog("Platform not supported");
  Tint(false);
  StartRoutine(ShowAvailability());
}

fw::Routine MTFood_MoreDNA::ShowAvailability() {
  co_await fw::WaitForSeconds{1.0f};
  // The flag is raised here but not lowered, so an untaken offer stays at counts such as 4 or 5.
  if (!isCanShowClip && MTHome_GameController::count % 3 == 0) isCanShowClip = true;
  Tint(isCanShowClip);
}

void MTFood_MoreDNA::Tint(bool available) {
  if (auto* face = image.get())
    face->color = available ? glm::vec4(1.0f, 238.0f / 255.0f, 98.0f / 255.0f, 1.0f)
                            : glm::vec4(145.0f / 255.0f, 145.0f / 255.0f, 145.0f / 255.0f, 1.0f);
}

void MTFood_MoreDNA::Press() {
  mt::PlaySound(ClickSound);
  if (!isCanShowClip) return;
  if (fw::GameObject* controller = GameController.get()) controller->SendMessage("JackpotFood");
  isCanShowClip = false;
  Tint(false);
}
