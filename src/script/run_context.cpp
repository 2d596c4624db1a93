/*
 * Keeps a monster's address and id together, so that a pointer to a dead monster is compared but
 * never followed.
 */
#include "script/run_context.h"

#include "world/map/map.h"

void RunContext::SetMonster(const SMonster* monster) {
  monster_ = monster;
  monsterId_ = monster ? monster->id : 0;
}

SMonster* RunContext::FindMonster() const {
  SMonster* found = map && monster_ ? map->FindMonsterById(monsterId_) : nullptr;
  return found == monster_ ? found : nullptr;
}
