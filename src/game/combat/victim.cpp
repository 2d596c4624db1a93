/*
 * Follows one monster by its handle through both slots of its square, so that it is still found
 * after its neighbour dies or a script removes it.
 */
#include "game/combat/victim.h"

#include "game/interaction/square_events.h"
#include "game/panel/target_boxes.h"
#include "game/window/square_window.h"

Victim::Victim(SquareWindow& window, SquareEvents& squareEvents, Point at, int slot)
    : window_(window), squareEvents_(squareEvents), at_(at) {
  if (const SMonster* monster = window.GetMonsterInSlot(at, slot)) {
    handle_ = MonsterHandle(*window.GetMapOfSquare(at), *monster);
  }
}

SMonster* Victim::Find() const {
  for (const int slot : {0, 1}) {
    SMonster* monster = window_.GetMonsterInSlot(at_, slot);
    if (monster != nullptr && handle_.Is(*monster)) return monster;
  }
  return nullptr;
}

bool Victim::IsSlain() const {
  const SMonster* monster = Find();
  return monster != nullptr && monster->hp <= 0;
}

void Victim::RunTrigger(Trigger trigger) const {
  const SMonster* monster = Find();
  if (monster == nullptr) return;
  // The layer follows the present slot, not the one given at construction. A monster taken from
  // slot 1 that has since moved up to slot 0 gets its event on kFirstMonsterLayer.
  const bool first = monster == window_.GetMonsterInSlot(at_, 0);
  squareEvents_.RunSquareEvents({trigger, first ? kFirstMonsterLayer : kMonsterLayers, at_});
}

int SettleSelectedTarget(const SquareWindow& window, TargetBoxes& targets, Point at) {
  if (window.GetMonsterInSlot(at, 1) == nullptr) targets.Select(0);
  return targets.GetSelected();
}
