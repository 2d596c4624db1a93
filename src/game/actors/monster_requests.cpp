/*
 * Hands each wish of a monster on to the component that fulfils it. For a missile or a spell, the
 * monster first loses its place in the current round, so that the round no longer waits for it.
 */
#include "game/actors/monster_requests.h"

#include "game/actors/monster_rounds.h"
#include "game/actors/theft.h"
#include "game/combat/missiles.h"
#include "game/combat/spell_casting.h"
#include "game/panel/target_boxes.h"
#include "game/view_change.h"

void MonsterRequests::QueueMonsterMissile(SMap& map, SMonster& monster, Point from, int direction,
                                          const SItemType& missile, std::string_view paletteName) {
  // When this was the round's last record, the removal also applies the square updates and renews
  // the target text, before the missile is queued.
  rounds_.RemoveActiveMonster(monster);
  missiles_.QueueMonsterMissile(map, monster, from, direction, missile, paletteName);
}

void MonsterRequests::CastMonsterSpell(SMap& map, SMonster& monster, Point from, int direction,
                                       const SSpell& spell, int power) {
  rounds_.RemoveActiveMonster(monster);
  casting_.CastMonsterSpell({spell, power}, map, monster, from, direction);
}

void MonsterRequests::QueueWalkerEvent(SMap& map, SMonster& person, SResourceEx* /*instance*/) {
  theft_.QueueStealQuestion(map, person);
}

void MonsterRequests::MarkViewChanged() {
  viewChange_.Mark();
  targets_.MarkDirty();
}
