/*
 * Decides what happens to a monster that is hit, put under a spell, used or killed. HandleEvent
 * passes a trigger to its handler and reports whether the square needs drawing. The handlers for
 * blows and spells read the damage and its source from the script services, sort out persons and
 * protected monsters first, and only then change hit points and apply effects through
 * MonsterMagic. They delete nothing, even at 0 hit points: that is left to OnDeath, after which
 * the object's reference to the monster must not be used.
 */
#include "world/monsters/monster_reactions.h"

#include <algorithm>

#include "data/content.h"
#include "data/player/player.h"
#include "world/map/map.h"
#include "world/monsters/monster_magic.h"
#include "world/monsters/monster_sounds.h"
#include "world/monsters/monster_sprite.h"
#include "world/people_protection.h"
#include "world/roles/map_placement.h"
#include "world/roles/monster_actions.h"
#include "world/roles/script_services.h"
#include "world/roles/window_view.h"
#include "world/world_context.h"

namespace {

constexpr int kAssaultFame = -5;

void WarnOff(const WorldContext& world) {
  world.messages.QueueMessage(
      "You shouldn't attack this monster - it looks peaceful, maybe it has something to say or do "
      "for you.",
      MessageBoxQueue::kUsualSound);
}

}  // namespace

bool MonsterReactions::HandleEvent(Trigger trigger) {
  if (trigger == Trigger::Hit) OnWeaponHit();
  if (trigger == Trigger::Spell) OnSpellHit();
  if (trigger == Trigger::Use) OnUse();
  if (trigger == Trigger::Die) OnDeath(KillReward::Experience);
  return changed_;
}

bool MonsterReactions::IsProtected() const {
  // A peaceful monster with a part to play is spared; once it is aggressive, it can be fought like
  // the rest.
  return !monster.IsAggressive() && monster.HasPartToPlay();
}

void MonsterReactions::Provoke() {
  if (monster.IsAggressive()) return;
  monster.SetAggressive();
  changed_ = true;
  world.monsterActions.MarkViewChanged();
}

void MonsterReactions::PunishAssault() {
  ReportAssault(world);
  world.player.ChangeFame(kAssaultFame, Report::Yes);
}

void MonsterReactions::OnWeaponHit() {
  const int damage = world.scripts.GetDamage();
  if (damage == 0 || IsOff(instance_)) return;
  // Persons lose no hit points to weapons: the blow is reported and costs fame, and nothing else
  // happens.
  if (monster.type->IsPerson()) return PunishAssault();
  if (IsProtected()) return WarnOff(world);

  Provoke();
  // Worked out in 64 bits and then fitted to the field, as a script may set any damage. A negative
  // one heals: -20 on 30 hit points gives 50.
  monster.hp = SaturateTo<int16_t>(std::max<int64_t>(int64_t{monster.hp} - damage, 0));
  ApplyWeapons(damage);
  monster.Flinch();
  MonsterSprite({world, map, monster}).ShowHitMark(damage, false);
  // Chosen after the loss, so the blow that brings it to 0 sounds like a death.
  const auto play = monster.hp > 0 ? PlayHurtSound : PlayDeathSound;
  play(*monster.type, world.sounds, world.playerInWindow.DistanceVolume(at_));
}

void MonsterReactions::ApplyWeapons(int damage) {
  const SItem* first = world.scripts.GetWeaponItem();
  const SItem* second = world.scripts.GetMissileItem();
  // With both a weapon and a missile, each gets half for its ailments, rounded toward zero: 9
  // gives 4 and 4. The hit points have already lost the whole 9.
  const int share = first != nullptr && second != nullptr ? damage / 2 : damage;
  for (const SItem* weapon : {first, second}) {
    if (weapon != nullptr) MonsterMagic({world, map, monster}).ApplyStrikeEffects(*weapon, share);
  }
}

void MonsterReactions::OnSpellHit() {
  if (IsOff(instance_)) return;
  const SSpell* spell = world.content.spells.FindByName(world.scripts.GetSpellName());
  // A spell whose name is not found counts as harmless, but its damage is still taken off below.
  const bool harmful = spell != nullptr && spell->IsHarmful();
  if (monster.type->IsPerson()) {
    // Only the player's own casting is an assault; a harmful spell from elsewhere does nothing to
    // a person.
    if (harmful && world.spellOrigin.IsPlayerCast()) PunishAssault();
    return;
  }
  if (harmful && IsProtected()) {
    if (world.spellOrigin.IsPlayerCast()) WarnOff(world);
    return;
  }

  if (harmful) Provoke();
  const int damage = world.scripts.GetDamage();
  // Below 0, a heal in the same spell has more to make up for.
  monster.hp = SaturateTo<int16_t>(int64_t{monster.hp} - damage);
  if (spell != nullptr) {
    MonsterMagic({world, map, monster}).ApplySpell(*spell, world.scripts.GetSpellValue());
  }
  if (damage == 0) return;
  // In the midst of an attack only the Hurt state is set, so that the attack goes on;
  // UpdateCreature shows the hurt frame before those of the attack.
  if (monster.GetMode() == MonsterMode::WindUp || monster.GetMode() == MonsterMode::Strike) {
    monster.Set(MonsterState::Hurt);
  } else {
    monster.Flinch();
  }
}

void MonsterReactions::OnUse() {
  if (monster.type->IsPerson()) {
    // Facing the same way as the player means that the person is seen from behind, so there is no
    // talk.
    const bool backIsTurned = monster.GetFacing() == world.surroundings.GetFacing();
    if (backIsTurned) return world.monsterActions.QueueWalkerEvent(map, monster, instance_);
    world.walkerStops.StopWalker(monster);
  }
  world.personTalk.TalkToPerson(map, instance_, monster);
}

void MonsterReactions::OnDeath(KillReward reward) {
  changed_ = true;
  // From now on, blows and spells that reach this instance stop at their IsOff test.
  if (instance_ != nullptr) instance_->Set(InstanceFlag::Off);
  if (monster.containerId != 0 || !monster.type->loot.empty()) DropLoot();
  if (reward == KillReward::Experience) world.player.AddXp(monster.type->xp);
  world.placement.RemoveMonsterFromSquare(map, monster);
  // Comes after the loot, the experience and the square, which all still read the monster.
  map.RemoveEntry(monster.id);
  world.monsterActions.MarkViewChanged();
}

void MonsterReactions::DropLoot() {
  SItemContainer* pile = map.FindContainerById(square_.containerId);
  if (pile == nullptr) {
    pile = map.AddContainer(world.placement.NextPileId());
    // Without room for a new pile nothing is dropped, but OnDeath still removes the monster.
    if (pile == nullptr) return;
    pile->x = monster.x;
    pile->y = monster.y;
    square_.containerId = pile->id;
  }
  SItemContainer* carried = map.FindContainerById(monster.containerId);
  // The second test keeps a pile from being emptied into itself.
  if (carried != nullptr && carried != pile) pile->Transfer(*carried);
  world.content.itemTypes.CreateRandomItems(monster.type->loot, *pile, world.random);
}
