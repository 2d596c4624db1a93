/*
 * Resolves a blow of the player, or a monster's missile that meets another monster. For the
 * player, names and damage go to the script engine first, then the sound is played, and then the
 * square's event runs, with a Die event if the monster is left without hit points. A stray missile
 * runs no square event and works through MonsterReactions instead.
 */
#include "game/combat/weapon_hits.h"

#include "core/sound/sound_table.h"
#include "data/items/item_pictures.h"
#include "data/monsters/monster_type.h"
#include "data/player/player.h"
#include "game/actors/monster_rounds.h"
#include "game/combat/victim.h"
#include "game/game_context.h"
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

}  // namespace

int WeaponHits::DealBlow(const Blow& blow, const SMonsterType* target) {
  const int damage = ReduceByPercent(context_.player.OnMeleeHit(target), blow.reductionPercent);
  context_.scripts.SetNames(context_.player.GetFirstHandItem(), context_.player.GetWeaponItem());
  context_.scripts.SetDamage(damage);
  return damage;
}

void WeaponHits::SoundBlow(const Blow& blow, Point at, bool struck) {
  if (!struck) {
    context_.sounds.PlaySound("bsnd_hitmiss", position_.DistanceVolume(at));
    return;
  }
  for (const SFpsItem* weapon : {blow.weapon, blow.secondWeapon}) {
    if (weapon != nullptr) weapon->PlaySound(context_.sounds);
  }
}

void WeaponHits::HitObjects(Point at, const Blow& blow) {
  DealBlow(blow, nullptr);
  const SquareEvent hit{Trigger::Hit, kObjectLayers, at, OppositeDirection(position_.Direction())};
  // Asked before the event runs, since its scripts may change the very objects that decide between
  // a hit and a miss.
  SoundBlow(blow, at, squareEvents_.WouldObjectReact(hit));
  squareEvents_.RunSquareEvents(hit);
}

void WeaponHits::HitMonster(Point at, const Blow& blow) {
  // Needs a monster in the first slot, which HitSquareAt has checked. Find cannot be null in the
  // next line, as no script has run yet.
  const Victim victim(window_, squareEvents_, at, SettleSelectedTarget(window_, targets_, at));
  const int damage = DealBlow(blow, victim.Find()->type);
  // A blow of 0 damage sounds like a miss, yet its Hit trigger still runs.
  SoundBlow(blow, at, damage != 0);
  victim.RunTrigger(Trigger::Hit);
  if (!victim.IsSlain()) return;
  // IsSlain was true, so the monster is still there. The Die trigger must come after this, so that
  // its script meets a monster with 1 hit point.
  victim.Find()->hp = kLastBreath;
  victim.RunTrigger(Trigger::Die);
}

void WeaponHits::WoundByStrayShot(SMonster& victim, Point at) {
  SMap& map = *window_.GetMapOfSquare(at);
  MonsterReactions reactions({world_, map, victim}, map.FindObjectById(victim.objectId),
                             *window_.GetSquare(at), at);
  reactions.OnWeaponHit();
  // Done for a survivor too, so it stands before the check of its hit points.
  rounds_.RemoveActiveMonster(victim);
  if (victim.hp > 0) return;
  reactions.OnDeath(KillReward::None);
  builder_.QueueSquareUpdate({at});
  builder_.ApplySquareUpdates();
}

void WeaponHits::HitSquareAt(Point at, const Blow& blow) {
  // A point without a window square costs nothing: the monsters get no round.
  if (window_.GetSquare(at) == nullptr) return;
  if (window_.GetMonsterInSlot(at, 0) != nullptr) {
    HitMonster(at, blow);
  } else {
    HitObjects(at, blow);
  }
  rounds_.UpdateActiveMonsters();
}

void WeaponHits::MissileHitsMonster(const MonsterInPlay& shooter, Point at) {
  SMonster* victim = window_.GetMonsterInSlot(at, 0);
  if (victim == nullptr) return;
  // Clears the names that an earlier blow of the player may have left in the script engine.
  context_.scripts.SetNames(nullptr, nullptr);
  context_.scripts.SetDamage(MonsterAttack(shooter).RollDamage());
  // A person is not wounded, though the target text is still refreshed.
  if (!victim->type->IsPerson()) WoundByStrayShot(*victim, at);
  targets_.UpdateTargetText();
}
