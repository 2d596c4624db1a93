// The blows and missiles that the player takes.

#include <algorithm>
#include <array>

#include "data/player/percent_roll.h"
#include "data/player/player.h"

namespace {

constexpr int kSides = 4;

// A piece that stands in the way of a blow, and takes it on a roll above `missChance`.
struct Exposure {
  EquipSlot slot;
  int missChance;
};

constexpr auto kFromBelow = std::to_array<Exposure>({{EquipSlot::Boots, 50}});
// Order matters: WearOnHit tries the pieces from left to right and stops at the first that is worn
// and makes its roll. The helm is reached only when the off hand and the body have both failed.
constexpr auto kFromFront = std::to_array<Exposure>(
    {{EquipSlot::OffHand, 50}, {EquipSlot::Body, 70}, {EquipSlot::Helm, 90}});
constexpr auto kFromElsewhere = std::to_array<Exposure>({{EquipSlot::Body, 50}});

constexpr std::array kSlotsWornByBlows{
    EquipSlot::Helm, EquipSlot::Cloak, EquipSlot::Body,  EquipSlot::OffHand,
    EquipSlot::Belt, EquipSlot::Pants, EquipSlot::Boots, EquipSlot::Gauntlets,
};

// With a facing of 1 the front is side 3. With a facing of 0 the subtraction gives 4, which the
// remainder brings back to side 0.
std::span<const Exposure> GetExposures(int side, int facing) {
  if (side == PlayerView::kNoSide) return kFromBelow;
  // Sides count clockwise, and facings the other way round.
  if (side == (kSides - facing) % kSides) return kFromFront;
  return kFromElsewhere;
}

// How many times its armour class a shield is worth against a blow that it takes.
int RollShieldFactor(int blockSkill, SRandom& random) {
  constexpr int kMostOfNovice = 30;
  if (blockSkill <= kMostOfNovice) return RollsBelow(random, blockSkill) ? 2 : 1;
  // The second roll is made only when the first fails. A skill of 60 gives 3 on a roll below 30,
  // then 2 on a new roll below 40, and otherwise 1.
  if (RollsBelow(random, blockSkill / 2)) return 3;
  return RollsBelow(random, 2 * blockSkill / 3) ? 2 : 1;
}

}  // namespace

// The result is not the damage dealt but the hit points that DrainHp effects report as drained, 0
// for most other outcomes.
int SPlayer::OnHitByAttack(const IncomingAttack& attack) {
  int damage = attack.damage;
  if (attack.missile && links_.surroundings) {
    damage = ReduceByPercent(damage, GetMissilePenalty(*links_.surroundings));
  }
  // Wear comes before armour, because the armour class depends on whether the shield took the
  // blow. The pieces wear by the damage as it was before armour.
  const bool shieldTookBlow = WearOnHit(damage, attack.side);
  damage = PierceArmor(damage, GetArmorClassForHit(shieldTookBlow));
  // A blow that armour stops carries no strike effects. It can still train Block, if the view
  // reports a raised guard on that side.
  if (damage == 0) {
    if (links_.view && links_.view->SoundRaisedGuard(attack.side)) CountSkillUse(Skill::Block);
    return 0;
  }

  TakeDamage(damage, attack.side);
  int drained = 0;
  for (const SEffect& effect : attack.effects) {
    // Each effect makes its own roll, so one blow can both poison and curse.
    if (effect.useClass == UseClass::OnStrike &&
        RollsBelow(random_, PercentOffset(effect.magnitude))) {
      drained += SufferStrikeEffect(effect, damage);
    }
  }
  return drained;
}

// Poison, curse and paralysis come to at least 1, however light the wound: damage of 4 poisons for
// 1, and 35 gives 3 points of poison or 7 turns of curse. Resistance is applied later, in the Try
// methods.
int SPlayer::SufferStrikeEffect(const SEffect& effect, int damage) {
  constexpr int kDamagePerPoisonPoint = 10;
  constexpr int kDamagePerCurseTurn = 5;
  constexpr int kDamagePerParalysisTurn = 10;
  switch (effect.kind) {
    case EffectKind::Poison: TryPoison(std::max(damage / kDamagePerPoisonPoint, 1)); break;
    case EffectKind::Curse: TryCurse(std::max(damage / kDamagePerCurseTurn, 1)); break;
    case EffectKind::Paralyze: TryParalyze(std::max(damage / kDamagePerParalysisTurn, 1)); break;
    case EffectKind::DrainHp: return TryDrainHp(damage / 2);
    case EffectKind::DrainSp: TryDrainMana(damage / 2); break;
    case EffectKind::InfectDisease: TryInfect(effect.text); break;
    case EffectKind::LevelDrops: TryLevelDrop(); break;
    default: break;
  }
  return 0;
}

void SPlayer::TakeDamage(int damage, int side) {
  ChangeHp(-damage);
  if (links_.view) links_.view->QueuePlayerHit(damage, side);
}

bool SPlayer::WearOnHit(int wear, int side) {
  // A paralyzed player cannot use the shield, so it neither takes the blow nor wears. An off-hand
  // item that is not a shield is passed over in the same way.
  SItem* shield = IsParalyzed() ? nullptr : state_.belongings.GetShield();
  const auto pieceIn = [&](EquipSlot slot) {
    return slot == EquipSlot::OffHand ? shield : GetEquipped(slot);
  };

  const int facing = links_.surroundings ? links_.surroundings->GetFacing() : 0;
  for (const Exposure& exposure : GetExposures(side, facing)) {
    SItem* piece = pieceIn(exposure.slot);
    if (piece && RollsAbove(random_, exposure.missChance)) {
      CheckItemBroke(*piece, wear);
      // `piece` is not null here, so this cannot match by accident when there is no usable shield.
      return piece == shield;
    }
  }

  // A shield that is hit by chance like this has not blocked anything.
  std::vector<SItem*> pieces;
  for (const EquipSlot slot : kSlotsWornByBlows) {
    if (SItem* piece = pieceIn(slot)) pieces.push_back(piece);
  }
  if (!pieces.empty()) {
    // Only pieces that are worn are in the draw, each with the same chance, so an empty slot never
    // soaks up the wear.
    const int chosen = random_.Next(static_cast<int>(pieces.size()));
    CheckItemBroke(*pieces[static_cast<size_t>(chosen)], wear);
  }
  return false;
}

int SPlayer::GetArmorClassForHit(bool shieldTookBlow) {
  // The shield may have broken under the blow.
  if (!shieldTookBlow || !state_.belongings.GetShield()) return GetArmorClass();
  const int factor = RollShieldFactor(GetSkill(Skill::Block), random_);
  // Block is trained only when the roll makes the shield worth more than its plain armour class.
  if (factor > 1) CountSkillUse(Skill::Block);
  return GetArmorClassEx(factor).value;
}
