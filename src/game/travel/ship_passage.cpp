#include "game/travel/ship_passage.h"

#include "game/dialogs/game_dialogs.h"
#include "game/events/prompts.h"
#include "game/roles/screen_roles.h"
#include "game/roles/sky_setup.h"
#include "game/sound/ambience.h"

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
  time_.PassTime(kShipHours);
  sky_.SetUpSky();
}
