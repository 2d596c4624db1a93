/*
 * Tells whether the game screen shows with no switch pending.
 */
#include "game/screen_presence.h"

#include "ui/state_switcher.h"

bool ScreenPresence::IsOnScreen() const {
  return states_.CurrentState() == &screen_ && !HasSwitch();
}
