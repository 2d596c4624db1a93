#pragma once

#include "game/game_context.h"

// The dialogs that open over the game screen, apart from the message and choice boxes. A component
// opens one and hands it to Prompts::Show.
struct GameDialogs {
  explicit GameDialogs(GameContext& /*context*/) {}
};
