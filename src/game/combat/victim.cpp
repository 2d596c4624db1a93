#include "game/combat/victim.h"

#include "game/combat/action_context.h"
#include "game/interaction/square_events.h"
#include "game/panel/target_boxes.h"
#include "game/window/square_window.h"

Victim::Victim(ActionContext& game, Point at, int slot) : game_(game), at_(at) {
  if (const SMonster* monster = game.window.GetMonsterInSlot(at, slot)) {
    handle_ = MonsterHandle(*game.window.GetMapOfSquare(at), *monster);
  }
}

SMonster* Victim::Find() const {
  for (const int slot : {0, 1}) {
    SMonster* monster = game_.window.GetMonsterInSlot(at_, slot);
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
  const bool first = monster == game_.window.GetMonsterInSlot(at_, 0);
  game_.squareEvents.RunSquareEvents({trigger, first ? kFirstMonsterLayer : kMonsterLayers, at_});
}

int SettleSelectedTarget(ActionContext& game, Point at) {
  if (game.window.GetMonsterInSlot(at, 1) == nullptr) game.targets.Select(0);
  return game.targets.GetSelected();
}
