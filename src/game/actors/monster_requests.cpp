#include "game/actors/monster_requests.h"

#include "game/actors/monster_rounds.h"
#include "game/actors/theft.h"
#include "game/actors/walkers.h"
#include "game/combat/missiles.h"
#include "game/combat/special_spells.h"
#include "game/combat/spell_casting.h"
#include "game/game_parts.h"
#include "game/interaction/interaction.h"
#include "game/panel/target_boxes.h"

std::optional<MonsterStance> MonsterRequests::FindActiveMonster(const SMonster& monster) const {
  return game_.rounds.FindActiveMonster(monster);
}

int MonsterRequests::RemoveActiveMonster(const SMonster& monster) {
  return game_.rounds.RemoveActiveMonster(monster);
}

void MonsterRequests::QueueMonsterMissile(SMap& map, SMonster& monster, Point from, int direction,
                                          const SItemType& missile, std::string_view paletteName) {
  RemoveActiveMonster(monster);
  ::QueueMonsterMissile(game_, map, monster, from, direction, missile, paletteName);
}

void MonsterRequests::CastMonsterSpell(SMap& map, SMonster& monster, Point from, int direction,
                                       const SSpell& spell, int power) {
  RemoveActiveMonster(monster);
  game_.casting.CastMonsterSpell({spell, power}, map, monster, from, direction);
}

bool MonsterRequests::IsPlayerCast() const { return game_.casting.IsPlayerCast(); }

void MonsterRequests::QueueCreatureInfo(SMap& map, SMonster& monster, int level) {
  game_.specialSpells.QueueCreatureInfo(map, monster, level);
}

void MonsterRequests::TalkToPerson(SMap& map, SResourceEx* instance, SMonster& monster) {
  game_.interaction.TalkToPerson(map, instance, monster);
}

void MonsterRequests::StopWalker(SMonster& person) { game_.walkers.StopWalker(person); }

void MonsterRequests::QueueWalkerEvent(SMap& map, SMonster& person, SResourceEx* /*instance*/) {
  QueueStealQuestion(game_, map, person);
}

void MonsterRequests::MarkViewChanged() {
  game_.viewChange.Mark();
  game_.targets.MarkDirty();
}
