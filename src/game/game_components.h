#pragma once

#include "game/actors/monster_requests.h"
#include "game/actors/monster_rounds.h"
#include "game/actors/nearby_monsters.h"
#include "game/actors/walkers.h"
#include "game/combat/action_list.h"
#include "game/combat/hands.h"
#include "game/combat/player_commands.h"
#include "game/combat/player_feedback.h"
#include "game/combat/special_spells.h"
#include "game/combat/spell_casting.h"
#include "game/dialogs/game_dialogs.h"
#include "game/events/event_queue.h"
#include "game/events/prompts.h"
#include "game/game_parts.h"
#include "game/interaction/doors.h"
#include "game/interaction/interaction.h"
#include "game/motion/motion.h"
#include "game/motion/player_position.h"
#include "game/panel/game_panel.h"
#include "game/panel/game_view.h"
#include "game/panel/target_boxes.h"
#include "game/screen_presence.h"
#include "game/sound/ambience.h"
#include "game/time/game_clock.h"
#include "game/time/weather.h"
#include "game/travel/jail.h"
#include "game/travel/resting.h"
#include "game/travel/travel.h"
#include "game/view_change.h"
#include "game/window/placement.h"
#include "game/window/sky.h"
#include "game/window/square_window.h"
#include "game/window/view_animator.h"
#include "game/window/view_builder.h"
#include "game/window/window_roles.h"
#include "world/world_context.h"

// Owns the components of the game screen, and introduces them to each other, to the player and to
// the script engine.
struct GameComponents : GameContext {
  GameComponents(const GameContext& context, SState& screen);
  GameComponents(const GameComponents&) = delete;
  GameComponents& operator=(const GameComponents&) = delete;
  ~GameComponents();

  // As before the first game.
  void Reset();

  SState& screen;
  SViewGrid& grid;
  ScreenPresence presence;
  ViewChange viewChange;
  GameParts parts;

  PlayerPosition position;
  Motion motion{parts};
  GameClock clock{parts};
  Weather weather{parts};
  EventQueue events{parts};
  GameDialogs dialogs{parts};
  Prompts prompts{parts};
  Travel travel{parts};
  Jail jail{*this, clock, events, travel, window};
  Resting resting{*this, clock, weather, events, prompts, dialogs, ambience, sky};
  Interaction interaction{parts};
  Doors doors{*this, world, position, events, prompts, dialogs, casting};
  Ambience ambience{parts};
  GamePanel panel{parts};
  GameView view{parts};
  TargetBoxes targets{parts};

  SquareWindow window;
  SquarePlacement placement{parts};
  ViewBuilder builder{parts};
  ViewAnimator animator{parts};
  Sky sky{parts};
  WindowRoles windowRoles{parts};

  NearbyMonsters nearby{parts};
  Walkers walkers{parts};
  MonsterRounds rounds{parts};
  MonsterRequests monsterRequests{parts};

  ActionList actions{parts};
  Hands hands{parts};
  PlayerCommands commands{parts};
  SpellCasting casting{parts};
  SpecialSpells specialSpells{parts};
  PlayerFeedback feedback{parts};

  WorldContext world;
};
