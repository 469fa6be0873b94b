/*
 * Runs the reset of each record and rule state in turn; a new type with plain fields has to be
 * added here, or its values survive into the next profile.
 */
#include "state/StaticStatus_ResetPlainFields.h"

#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"
#include "state/Utility_GameTesting.h"
#include "state/Utility_Player.h"

void StaticStatus_ResetPlainFields() {
  StaticStatus_Game::ResetPlainFields();
  StaticStatus_Player::ResetPlainFields();
  StaticStatus_ResultPlayerAbility::ResetPlainFields();
  StaticStatus_Mission::ResetPlainFields();
  Utility_Player::ResetPlainFields();
  Utility_GameTesting::ResetPlainFields();
}
