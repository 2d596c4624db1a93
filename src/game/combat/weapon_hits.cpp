#include "game/combat/weapon_hits.h"

#include "core/sound/sound_table.h"
#include "data/items/item_pictures.h"
#include "data/monsters/monster_type.h"
#include "data/player/player.h"
#include "game/actors/monster_rounds.h"
#include "game/combat/action_context.h"
#include "game/combat/victim.h"
#include "game/interaction/square_events.h"
#include "game/motion/player_position.h"
#include "game/panel/target_boxes.h"
#include "game/window/square_window.h"
#include "game/window/view_builder.h"
#include "script/script_engine.h"
#include "world/monsters/monster_attack.h"
#include "world/monsters/monster_reactions.h"

namespace {

// What a slain monster is given for the time of its dying, and keeps if a script spares it.
constexpr int kLastBreath = 1;

// Rolls the blow, and tells the script engine of it. `target` is null for an object.
int DealBlow(ActionContext& game, const Blow& blow, const SMonsterType* target) {
  const int damage = ReduceByPercent(game.player.OnMeleeHit(target), blow.reductionPercent);
  game.scripts.SetNames(game.player.GetFirstHandItem(), game.player.GetWeaponItem());
  game.scripts.SetDamage(damage);
  return damage;
}

void SoundBlow(ActionContext& game, const Blow& blow, Point at, bool struck) {
  if (!struck) {
    game.sounds.PlaySound("bsnd_hitmiss", game.position.DistanceVolume(at));
    return;
  }
  for (const SFpsItem* weapon : {blow.weapon, blow.secondWeapon}) {
    if (weapon != nullptr) weapon->PlaySound(game.sounds);
  }
}

void HitObjects(ActionContext& game, Point at, const Blow& blow) {
  DealBlow(game, blow, nullptr);
  const SquareEvent hit{Trigger::Hit, kObjectLayers, at,
                        OppositeDirection(game.position.Direction())};
  SoundBlow(game, blow, at, game.squareEvents.WouldObjectReact(hit));
  game.squareEvents.RunSquareEvents(hit);
}

void HitMonster(ActionContext& game, Point at, const Blow& blow) {
  const Victim victim(game.window, game.squareEvents, at,
                      SettleSelectedTarget(game.window, game.targets, at));
  const int damage = DealBlow(game, blow, victim.Find()->type);
  SoundBlow(game, blow, at, damage != 0);
  victim.RunTrigger(Trigger::Hit);
  if (!victim.IsSlain()) return;
  victim.Find()->hp = kLastBreath;
  victim.RunTrigger(Trigger::Die);
}

// No script runs for a monster that another has shot, and the player gains nothing by its death.
void WoundByStrayShot(ActionContext& game, SMonster& victim, Point at) {
  SMap& map = *game.window.GetMapOfSquare(at);
  MonsterReactions reactions({game.world, map, victim}, map.FindObjectById(victim.objectId),
                             *game.window.GetSquare(at), at);
  reactions.OnWeaponHit();
  game.rounds.RemoveActiveMonster(victim);
  if (victim.hp > 0) return;
  reactions.OnDeath(KillReward::None);
  game.builder.QueueSquareUpdate({at});
  game.builder.ApplySquareUpdates();
}

}  // namespace

void HitSquareAt(ActionContext& game, Point at, const Blow& blow) {
  if (game.window.GetSquare(at) == nullptr) return;
  if (game.window.GetMonsterInSlot(at, 0) != nullptr) {
    HitMonster(game, at, blow);
  } else {
    HitObjects(game, at, blow);
  }
  game.rounds.UpdateActiveMonsters();
}

void MissileHitsMonster(ActionContext& game, const MonsterInPlay& shooter, Point at) {
  SMonster* victim = game.window.GetMonsterInSlot(at, 0);
  if (victim == nullptr) return;
  game.scripts.SetNames(nullptr, nullptr);
  game.scripts.SetDamage(MonsterAttack(shooter).RollDamage());
  if (!victim->type->IsPerson()) WoundByStrayShot(game, *victim, at);
  game.targets.UpdateTargetText();
}
