#pragma once

#include <optional>
#include <span>

#include "game/actors/active_monster.h"
#include "game/actors/nearby_monsters.h"

class SRandom;
class SquareWindow;
struct GameContent;
struct PlayerPosition;

// Works out what the monsters of a new round do, and where they go. All of them must still be on
// their maps.
class RoundPlan {
 public:
  // `player` is the square that they act against, which may be the one that the player is
  // stepping onto.
  RoundPlan(const GameContent& content, SRandom& random, const SquareWindow& window,
            const PlayerPosition& position, std::span<SActiveMonster> records, Point player)
      : content_(content),
        random_(random),
        window_(window),
        position_(position),
        records_(records),
        player_(player) {}

  void DecideMonsterAction(SActiveMonster& record) const;
  // Chooses the square of one that moves. It waits when it finds none.
  void PlanMonsterStep(SActiveMonster& record) const;
  // How it will share its target square, once all steps are planned.
  SquareShare ShareOfTarget(const SActiveMonster& record) const;

 private:
  RoundState DecideAtCloseQuarters(const SMonster& monster) const;
  RoundState DecideInLine(const SActiveMonster& record, const SMonster& monster) const;
  // The direction in which an area spell from that square would burst level with the player.
  std::optional<int> FindSideAttack(Point from) const;
  int ChoosePreference(const SActiveMonster& record) const;
  // Nothing when the square is full this round. `self`, if given, holds no slot.
  std::optional<SquareShare> FindMonsterSlot(Point at, const SActiveMonster* self) const;

  const GameContent& content_;
  SRandom& random_;
  const SquareWindow& window_;
  const PlayerPosition& position_;
  std::span<SActiveMonster> records_;
  Point player_;
};
