/*
 * Wires the game screen together: it binds the shared context to the components, fills the world
 * context, then connects the player and the script engine. The base is initialised first and the
 * members follow in the order of the header, so the constructor body runs when all of them exist.
 * Reset calls the components' own Reset in a fixed order, and the destructor disconnects the
 * player before the members go.
 */
#include "game/game_components.h"

#include "data/player/player.h"
#include "graphics/display/display.h"
#include "script/script_engine.h"
#include "ui/state.h"

// The base takes references to members that are not built yet. They are only bound here, and
// nothing may be called through them until the members exist.
GameComponents::GameComponents(const GameServices& context, SState& screen,
                               GameInProgress& progress)
    : GameContext{context, progress, rounds, window,      position,
                  travel,  clock,    events, interaction, ambience},
      screen(screen),
      grid(context.ui.display.ViewGrid()),
      presence(context.ui.states, screen),
      world{.content = context.content,
            .objectTypes = context.objectTypes,
            .resources = context.resources,
            .sounds = context.sounds,
            .random = context.random,
            .player = context.player,
            .surroundings = weather,
            .messages = events,
            .time = clock,
            .window = window,
            .playerInWindow = motion,
            .placement = placement,
            .objectActions = interaction,
            .doorQuestions = doors,
            .objectMoves = moves,
            .monsterActions = monsterRequests,
            .activeMonsters = rounds,
            .spellOrigin = casting,
            .creatureInfo = specialSpells,
            .personTalk = interaction,
            .walkerStops = walkers,
            .scripts = context.scripts} {
  context.player.Connect({.messages = &context.messageRouter,
                          .boxes = &events,
                          .view = &feedback,
                          .surroundings = &weather,
                          .spells = &specialSpells,
                          .gauges = &panel,
                          .hands = &hands});
  context.scripts.ConnectGame({.world = world,
                               .worlds = context.worlds,
                               .messages = context.messageRouter,
                               .window = window,
                               .squareUpdates = builder,
                               .sky = sky,
                               .monsterLoading = mapEntry,
                               .moods = nearby,
                               .clock = clock,
                               .weather = weather,
                               .output = events,
                               .moves = moves,
                               .jail = jail});
}

// The player outlives this object, so its links to the components are replaced by an empty set.
GameComponents::~GameComponents() { player.Connect({}); }

void GameComponents::Reset() {
  // The comma fold calls Reset from left to right, so the order of the arguments is the order of
  // resetting.
  const auto reset = [](auto&... components) { (components.Reset(), ...); };
  // Prompts comes before boxes: it closes the sub-dialog, which boxes may own and then destroys.
  reset(prompts, boxes, events, actions, motion, clock, weather, transition, jail, interaction,
        doors);
  reset(ambience, panel, targets, window, placement, animator, sky, nearby, walkers, rounds);
  reset(builder, hands, casting, presence);
  world.glowCountdown = 0;
  viewChange.Clear();
}
