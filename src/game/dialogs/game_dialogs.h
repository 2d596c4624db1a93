#pragma once

#include "game/dialogs/dialog_game_map.h"
#include "game/dialogs/dialog_lockpick.h"
#include "game/dialogs/dialog_mark_recall.h"
#include "game/dialogs/dialog_potion.h"
#include "game/dialogs/dialog_rest.h"
#include "game/dialogs/dialog_ship_travel.h"
#include "game/dialogs/dialog_spellbook.h"
#include "game/dialogs/enchanting/dialog_enchant_item.h"
#include "game/game_context.h"

// The dialogs that open over the game screen, apart from the message and choice boxes. A component
// opens one and hands it to Prompts::Show.
struct GameDialogs {
  explicit GameDialogs(GameContext& context) : context(context) {}

  GameContext& context;
  SDialogSpellbook spellbook{context};
  SDialogPotion potions{context};
  SDialogMarkRecall markRecall{context};
  SDialogShipTravel shipTravel{context};
  SDialogGameMap map{context};
  SDialogLockpick lockpick{context};
  SDialogRest rest{context};
  SDialogEnchantItem enchant{context};
};
