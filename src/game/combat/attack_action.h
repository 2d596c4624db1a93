/*
 * Gives the attack command its one entry point, StartAttack, which CommandActions::Attack calls
 * before it ticks the clock. The class keeps only references and no state of its own, so the
 * objects passed in must outlive it.
 */
#pragma once

class ActionList;
class EventQueue;
class Hands;
class Missiles;
class Reactions;
class WeaponHits;
struct GameContext;
struct SViewGrid;

// Starts the player's blows, shots and throws, with what the hands hold.
class Attacks {
 public:
  Attacks(const GameContext& context, SViewGrid& grid, EventQueue& events, Hands& hands,
          WeaponHits& hits, Missiles& missiles, Reactions& reactions, ActionList& actions)
      : context_(context),
        grid_(grid),
        events_(events),
        hands_(hands),
        hits_(hits),
        missiles_(missiles),
        reactions_(reactions),
        actions_(actions) {}

  void StartAttack();

 private:
  const GameContext& context_;
  SViewGrid& grid_;
  EventQueue& events_;
  Hands& hands_;
  WeaponHits& hits_;
  Missiles& missiles_;
  Reactions& reactions_;
  ActionList& actions_;
};
