#pragma once

class Neighbourhood;
class NearbyMonsters;
class PlayerHands;
class SState;
class ScreenPresence;
class SquareEvents;
class SquareWindow;
struct GameContext;
struct PlayerPosition;

// What follows the player to the square that a move has put them on: the explored squares, the
// people, the sounds and the fight around, the targets and the sprites, and the screen.
class Arrival {
 public:
  Arrival(const GameContext& context, SState& screen, ScreenPresence& presence,
          const PlayerPosition& position, SquareWindow& window, Neighbourhood& neighbourhood,
          PlayerHands& hands, NearbyMonsters& nearby, SquareEvents& squareEvents)
      : context_(context),
        screen_(screen),
        presence_(presence),
        position_(position),
        window_(window),
        neighbourhood_(neighbourhood),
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
  SquareWindow& window_;
  Neighbourhood& neighbourhood_;
  PlayerHands& hands_;
  NearbyMonsters& nearby_;
  SquareEvents& squareEvents_;
};
