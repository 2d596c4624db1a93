#include "game/travel/ship_passage.h"

#include "game/dialogs/game_dialogs.h"
#include "game/events/prompts.h"
#include "game/sound/ambience.h"
#include "game/time/game_clock.h"
#include "game/window/sky.h"

namespace {

constexpr int kShipHours = 1;

}  // namespace

void ShipPassage::OpenShipTravel(std::string_view target, std::string_view text) {
  SDialogShipTravel& ship = dialogs_.shipTravel;
  ship.Open(text, target);
  // The passage silenced the place, and may not have led anywhere.
  prompts_.Show(ship, GameMode::ShipTravel, [this, &ship](int /*answer*/) {
    ship.Close();
    ambience_.UpdateSounds();
  });
  clock_.PassTime(kShipHours);
  sky_.SetUpSky();
}
