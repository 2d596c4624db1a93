#pragma once

class Ambience;
class EventQueue;
class Hands;
class MonsterRounds;
class NearbyMonsters;
class SState;
class ScreenPresence;
class SquareEvents;
class SquareWindow;
class TargetBoxes;
class Walkers;
struct GameContext;
struct PlayerPosition;

// What follows the player to the square that a move has put them on: the explored squares, the
// people, the sounds and the fight around, the targets and the sprites, and the screen.
class Arrival {
 public:
  Arrival(const GameContext& context, SState& screen, ScreenPresence& presence,
          const PlayerPosition& position, EventQueue& events, Ambience& ambience,
          TargetBoxes& targets, SquareWindow& window, Walkers& walkers, MonsterRounds& rounds,
          Hands& hands, NearbyMonsters& nearby, SquareEvents& squareEvents)
      : context_(context),
        screen_(screen),
        presence_(presence),
        position_(position),
        events_(events),
        ambience_(ambience),
        targets_(targets),
        window_(window),
        walkers_(walkers),
        rounds_(rounds),
        hands_(hands),
        nearby_(nearby),
        squareEvents_(squareEvents) {}

  // Once the player stands on the new square. On another map the monsters' rounds begin afresh. It
  // also ends a paralysis, and draws the screen.
  void SettleIn(bool mapChanged);
  // The square's object, if it has one, reacts to the arrival.
  void RunArriveEvents();

 private:
  void EndParalysis();

  const GameContext& context_;
  SState& screen_;
  ScreenPresence& presence_;
  const PlayerPosition& position_;
  EventQueue& events_;
  Ambience& ambience_;
  TargetBoxes& targets_;
  SquareWindow& window_;
  Walkers& walkers_;
  MonsterRounds& rounds_;
  Hands& hands_;
  NearbyMonsters& nearby_;
  SquareEvents& squareEvents_;
};
