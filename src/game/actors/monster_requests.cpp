#include "game/actors/monster_requests.h"

#include "game/actors/actor_context.h"
#include "game/actors/monster_rounds.h"
#include "game/actors/theft.h"
#include "game/actors/walkers.h"
#include "game/combat/action_context.h"
#include "game/combat/missiles.h"
#include "game/combat/special_spells.h"
#include "game/combat/spell_casting.h"
#include "game/interaction/interaction.h"
#include "game/panel/target_boxes.h"
#include "game/view_change.h"

std::optional<MonsterStance> MonsterRequests::FindActiveMonster(const SMonster& monster) const {
  return rounds_.FindActiveMonster(monster);
}

int MonsterRequests::RemoveActiveMonster(const SMonster& monster) {
  return rounds_.RemoveActiveMonster(monster);
}

void MonsterRequests::QueueMonsterMissile(SMap& map, SMonster& monster, Point from, int direction,
                                          const SItemType& missile, std::string_view paletteName) {
  RemoveActiveMonster(monster);
  ::QueueMonsterMissile(actionContext_, map, monster, from, direction, missile, paletteName);
}

void MonsterRequests::CastMonsterSpell(SMap& map, SMonster& monster, Point from, int direction,
                                       const SSpell& spell, int power) {
  RemoveActiveMonster(monster);
  casting_.CastMonsterSpell({spell, power}, map, monster, from, direction);
}

bool MonsterRequests::IsPlayerCast() const { return casting_.IsPlayerCast(); }

void MonsterRequests::QueueCreatureInfo(SMap& map, SMonster& monster, int level) {
  specialSpells_.QueueCreatureInfo(map, monster, level);
}

void MonsterRequests::TalkToPerson(SMap& map, SResourceEx* instance, SMonster& monster) {
  interaction_.TalkToPerson(map, instance, monster);
}

void MonsterRequests::StopWalker(SMonster& person) { walkers_.StopWalker(person); }

void MonsterRequests::QueueWalkerEvent(SMap& map, SMonster& person, SResourceEx* /*instance*/) {
  QueueStealQuestion(actorContext_, map, person);
}

void MonsterRequests::MarkViewChanged() {
  viewChange_.Mark();
  targets_.MarkDirty();
}
