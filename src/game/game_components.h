/*
 * Holds the game screen's components as members of one object and passes each the others it needs
 * by reference. The object itself is the GameContext that many of them receive as *this. Members
 * are built in the order of declaration and destroyed in reverse, but they refer to each other in
 * circles, so no order makes every reference ready in time. Once all are built, RunFrame drives
 * them frame by frame.
 */
#pragma once

#include "game/actors/monster_requests.h"
#include "game/actors/monster_rounds.h"
#include "game/actors/nearby_monsters.h"
#include "game/actors/theft.h"
#include "game/actors/walkers.h"
#include "game/combat/action_list.h"
#include "game/combat/attack_action.h"
#include "game/combat/cast_action.h"
#include "game/combat/command_actions.h"
#include "game/combat/hands.h"
#include "game/combat/missiles.h"
#include "game/combat/player_commands.h"
#include "game/combat/player_feedback.h"
#include "game/combat/reactions.h"
#include "game/combat/special_spells.h"
#include "game/combat/spell_actions.h"
#include "game/combat/spell_casting.h"
#include "game/combat/weapon_hits.h"
#include "game/dialogs/game_dialogs.h"
#include "game/events/event_queue.h"
#include "game/events/game_boxes.h"
#include "game/events/prompts.h"
#include "game/interaction/doors.h"
#include "game/interaction/interaction.h"
#include "game/interaction/square_events.h"
#include "game/motion/motion.h"
#include "game/motion/player_position.h"
#include "game/motion/section_crossing.h"
#include "game/motion/step_end.h"
#include "game/motion/step_start.h"
#include "game/panel/game_panel.h"
#include "game/panel/game_view.h"
#include "game/panel/target_boxes.h"
#include "game/screen_presence.h"
#include "game/sound/ambience.h"
#include "game/time/game_clock.h"
#include "game/time/weather.h"
#include "game/travel/arrival.h"
#include "game/travel/jail.h"
#include "game/travel/neighbourhood.h"
#include "game/travel/queued_moves.h"
#include "game/travel/resting.h"
#include "game/travel/ship_passage.h"
#include "game/travel/transition.h"
#include "game/travel/travel.h"
#include "game/view_change.h"
#include "game/window/map_entry.h"
#include "game/window/placement.h"
#include "game/window/sky.h"
#include "game/window/square_window.h"
#include "game/window/view_animator.h"
#include "game/window/view_builder.h"
#include "world/world_context.h"

// Owns the components of the game screen, and introduces them to each other, to the player and to
// the script engine.
struct GameComponents : GameContext {
  // The services, the screen and the progress must outlive this object, which keeps references to
  // them and hands them on.
  GameComponents(const GameServices& context, SState& screen, GameInProgress& progress);
  // A copy's components would still refer to those of the original, so copying is ruled out.
  GameComponents(const GameComponents&) = delete;
  GameComponents& operator=(const GameComponents&) = delete;
  ~GameComponents();

  // As before the first game.
  void Reset();

  SState& screen;
  SViewGrid& grid;
  // RunFrame asks it for a pending switch of screen after the world, the event and the dialog.
  ScreenPresence presence;
  // While marked, it makes a movement tick refresh the target text, once the player stands still,
  // and the monsters around. The frame clears it just before updating the monsters.
  ViewChange viewChange;

  // Each component keeps references to those that it works with. Some of these are built further
  // down, so no constructor may call another component.

  PlayerPosition position;
  Motion motion{*this,   position, interaction, panel,    window,
                builder, hands,    stepStart,   crossing, stepEnd};
  StepStart stepStart{window, walkers, hands, rounds, clock};
  SectionCrossing crossing{position, window, walkers, mapEntry, builder};
  StepEnd stepEnd{position, window, builder, squareEvents, travel, rounds, walkers, ambience};
  // In the context this is `time`, as events is `messages`, rounds is `threat` and window is
  // `place`: code that gets only a GameContext sees these narrower roles.
  GameClock clock{*this, world, viewChange, position, weather, jail, window, builder, sky};
  Weather weather{*this, position, clock, window, sky};
  // Here interaction plays the role of OtherScreens, through which queued talks and scenes open.
  EventQueue events{*this, boxes, interaction};
  GameDialogs dialogs{*this};
  // Owns no dialog: those for messages and choices belong to boxes, others to their own
  // components.
  Prompts prompts{screen};
  GameBoxes boxes{*this, prompts};
  Travel travel{*this,  position, motion,   clock,   weather,
                events, window,   mapEntry, arrival, transition};
  QueuedMoves moves{*this, position, window, events, boxes, motion, travel, ship};
  ShipPassage ship{dialogs, prompts, ambience, clock, sky};
  Arrival arrival{*this,         screen, presence, position,    window,
                  neighbourhood, hands,  nearby,   squareEvents};
  Neighbourhood neighbourhood{walkers, ambience, rounds, targets};
  Transition transition{*this, grid, prompts, sky};
  Jail jail{*this, clock, events, travel, window};
  Resting resting{*this, clock, weather, events, prompts, boxes, dialogs, ambience, sky};
  Interaction interaction{*this,  screen, world,  presence,  position, clock,
                          events, view,   window, placement, builder,  squareEvents};
  Doors doors{*this, world, position, events, prompts, boxes, dialogs, casting};
  Ambience ambience{*this, world, position, clock, weather, window, nearby, rounds};
  GamePanel panel{*this, screen, position};
  GameView view{*this, grid, position, motion, weather, panel, targets};
  TargetBoxes targets{*this, screen, world, position, window, sky};

  // Built after many members that already refer to it, so they must not read it in their
  // constructors.
  SquareWindow window;
  SquarePlacement placement{*this, grid, position, window, walkers, rounds};
  ViewBuilder builder{grid, world, viewChange, window, placement};
  ViewAnimator animator{*this, grid, world, position, window, builder};
  Sky sky{*this, grid, clock, weather, window, placement, walkers};
  MapEntry mapEntry{*this,     grid,    world,    position, clock, window,
                    placement, builder, animator, sky,      nearby};
  SquareEvents squareEvents{scripts, world, presence, targets, window, builder};

  NearbyMonsters nearby{*this, grid, world, viewChange, position, motion, window};
  Walkers walkers{grid, world, random, position, window, placement, nearby, targets, rounds};
  // Takes reactions, which in turn takes rounds, so whichever is declared first gets a reference
  // to one not yet built.
  MonsterRounds rounds{*this,     grid,    position, ambience, targets,  window,
                       placement, builder, nearby,   actions,  reactions};
  Theft theft{*this, events, boxes, nearby, walkers};
  MonsterRequests monsterRequests{viewChange, targets, rounds, casting, missiles, theft};

  // The frame handles queued events only when this list is empty, so an action that never leaves
  // it would hold up the queue.
  ActionList actions{{*this, motion, position}};
  WeaponHits weaponHits{*this, world, position, window, targets, builder, rounds, squareEvents};
  Missiles missiles{*this,  world,  grid,  position,   weather,
                    window, nearby, hands, weaponHits, actions};
  Hands hands{*this, grid};
  Attacks attacks{*this, grid, events, hands, weaponHits, missiles, reactions, actions};
  Casts casts{*this, grid, hands, casting, actions};
  PlayerCommands commands{*this,  motion, events, prompts, resting,
                          window, nearby, rounds, actions, commandActions};
  CommandActions commandActions{*this, clock, prompts, dialogs, rounds, attacks, casts, casting};
  // This and spellActions refer to each other, so neither may call the other while being built.
  SpellCasting casting{*this, position, window, targets, nearby, squareEvents, spellActions};
  SpellActions spellActions{*this, grid, panel, window, casting, actions};
  SpecialSpells specialSpells{*this,    events, prompts, dialogs, travel,
                              ambience, window, nearby,  rounds,  casting};
  Reactions reactions{grid, panel, hands, rounds, actions};
  // The player reaches it through the view pointer given to Connect, which the destructor takes
  // back.
  PlayerFeedback feedback{*this, rounds, actions, reactions};

  // No initialiser here, as the constructor fills it with references to the members above. Being
  // last, it is built after all of them and destroyed first, so a component must not use its
  // reference to it in its own constructor or destructor.
  WorldContext world;
};
