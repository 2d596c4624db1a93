#pragma once

#include "game/roles/player_guard.h"

class ActionList;
class GamePanel;
class Hands;
class MonsterRounds;
struct SViewGrid;

// Starts the actions in which the player's body answers what is done to it. A side is the
// direction from which the harm comes.
class Reactions final : public PlayerGuard {
 public:
  Reactions(SViewGrid& grid, GamePanel& panel, Hands& hands, MonsterRounds& rounds,
            ActionList& actions)
      : grid_(grid), panel_(panel), hands_(hands), rounds_(rounds), actions_(actions) {}

  // Jolts the view, and shows the damage on the portrait. The side may be PlayerView::kNoSide.
  void StartJolt(int damage, int side);
  void StartPoisonPang(int damage);
  // All that a paralysed player manages of an attack.
  void StartStruggle();
  void QueueGuard(int delay, int side) override;

 private:
  SViewGrid& grid_;
  GamePanel& panel_;
  Hands& hands_;
  MonsterRounds& rounds_;
  ActionList& actions_;
};
