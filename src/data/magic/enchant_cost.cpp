/*
 * Works out how much enchantment storage an effect takes and what it adds to the price. ListCost
 * sends damage, spell casting and the spell-related bonuses to formulas of their own, and other
 * kinds to a table where a measure of the effect is multiplied by one fraction for storage and one
 * for price. The mode then discounts the price but leaves storage alone. Work is done in 64-bit
 * integers and clamped to int for each effect and again for the sum over a list, so the order of
 * multiplying, dividing and clamping affects the results.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "data/content.h"
#include "data/magic/effect_list.h"

namespace {

using enum EffectKind;

// Squares of large magnitudes pass 32 bits.
struct WideCost {
  int64_t storage = 0;
  int64_t price = 0;
};

// A plain cast would wrap: 3,000,000,000 would turn negative, where this gives 2,147,483,647.
int Saturate(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// What a kind's cost is proportional to.
enum class Basis : uint8_t {
  Flat,
  // Keeps its sign, so a penalty lowers the total: FortifyAc of -3 costs -60 storage and -300
  // price.
  Amount,
  AmountSize,
  Square,
  PercentSize,
  // Keeps its sign, unlike PercentSize.
  DiseasePercent,  // The percentage, weighted by the severity of the disease.
  Area,
};

// The default divisor lets a rate of {15} mean 15 / 1. The divisor must not be 0, since Times
// divides by it.
struct Fraction {
  int times = 0;
  int over = 1;
};

struct Rate {
  EffectKind kind;
  Basis basis;
  Fraction storage;
  Fraction price;
};

// Each row gives kind, basis, storage rate and price rate. RestoreHp of 20 has a square of 400,
// hence 50 storage and 100 price before any discount. A kind without a row costs nothing unless
// ListCost handles it itself.
constexpr Rate kRates[] = {
    {FortifySkill, Basis::Amount, {15}, {100}},
    {FortifyAttribute, Basis::Amount, {25}, {200}},
    {RestoreHp, Basis::Square, {1, 8}, {1, 4}},
    {RestoreUnholy, Basis::Square, {1, 8}, {1, 4}},
    {RestoreMana, Basis::Square, {1, 8}, {1, 4}},
    {RestoreFullHp, Basis::Square, {1, 3}, {2}},
    {RestoreFullUnholy, Basis::Square, {1, 3}, {2}},
    {RestoreFullMana, Basis::Square, {1, 3}, {2}},
    {FortifyHp, Basis::Amount, {10}, {75}},
    {FortifyUnholy, Basis::Amount, {10}, {75}},
    {FortifyMana, Basis::Amount, {10}, {75}},
    {FortifyAc, Basis::Amount, {20}, {100}},
    {CurePoison, Basis::Flat, {50}, {50}},
    {CureParalysis, Basis::Flat, {50}, {50}},
    {CureDisease, Basis::Flat, {50}, {50}},
    {Dispel, Basis::Flat, {50}, {50}},
    {RemoveCurse, Basis::Flat, {50}, {50}},
    {ResistPoison, Basis::PercentSize, {10}, {100}},
    {ResistParalysis, Basis::PercentSize, {15}, {100}},
    {ResistDisease, Basis::DiseasePercent, {15}, {200}},
    {Feather, Basis::Amount, {10}, {50}},
    {ResistMagic, Basis::PercentSize, {15}, {200}},
    {ResistDiseases, Basis::PercentSize, {15}, {200}},
    {Poison, Basis::Area, {100}, {1000}},
    {Curse, Basis::Area, {100}, {1000}},
    {Paralyze, Basis::Area, {400}, {4000}},
    {DrainHp, Basis::Flat, {200}, {2000}},
    {DrainSp, Basis::Flat, {200}, {2000}},
    {InfectDisease, Basis::Flat, {100}, {1000}},
    {FortifyMagic, Basis::PercentSize, {25}, {200}},
    {FortifyMelee, Basis::PercentSize, {25}, {200}},
    {MagicImmunity, Basis::Flat, {400}, {1000}},
    {Crush, Basis::Flat, {300}, {800}},
    {Calm, Basis::Flat, {200}, {600}},
    {DetectMind, Basis::Flat, {100}, {500}},
    {Disarm, Basis::Flat, {100}, {400}},
    {Unlock, Basis::Flat, {100}, {400}},
    {Mark, Basis::Flat, {100}, {500}},
    {Recall, Basis::Flat, {100}, {500}},
    {TownPortal, Basis::Flat, {100}, {500}},
    {RechargeWand, Basis::Flat, {300}, {2000}},
    {Enchant, Basis::Flat, {400}, {3000}},
    {Enchant2, Basis::Flat, {400}, {3000}},
    {CreateFood, Basis::Flat, {100}, {200}},
    {LevelDrops, Basis::Flat, {1000}, {1000}},
    {PermanentAttribute, Basis::Square, {2}, {5}},
    {Alcoholic, Basis::PercentSize, {1}, {1}},
    {FortifyOutfit, Basis::AmountSize, {15}, {100}},
};

// One of the two costs of added damage: a part that grows with the square of the damage and with
// the area, and one that grows with the damage alone.
struct DamageCurve {
  Fraction square;
  int linear;
};

struct DamageRate {
  DamageCurve pointsStorage;
  DamageCurve pointsPrice;
  DamageCurve percentStorage;
  DamageCurve percentPrice;
};

// In the order of DamageRate's fields: points storage, points price, percent storage, percent
// price. Ten points of DamageBase without a radius take 50 + 100 / 4 + 6 * 10 = 135 storage, and
// 200 + 4 * 100 + 12 * 10 = 720 price.
constexpr DamageRate kDamageBaseRate = {{{1, 4}, 6}, {{4}, 12}, {{1, 17}, 3}, {{1, 2}, 4}};
constexpr DamageRate kDamageTypeRate = {{{1, 3}, 8}, {{5}, 15}, {{1, 18}, 3}, {{1, 3}, 4}};
constexpr DamageRate kDamageAllRate = {{{1, 2}, 10}, {{5}, 20}, {{1, 15}, 4}, {{1, 2}, 5}};
// Added once to each damage effect, so damage of 0 still costs this much.
constexpr WideCost kLeastDamageCost = {50, 200};

// Multiplies first, so that the remainder is lost just once: 10 at {2, 3} gives 6, where dividing
// first would give 3 * 2 = 6 for 10 but 0 for 2 instead of 1. Division rounds towards zero.
int64_t Times(int64_t value, Fraction fraction) { return value * fraction.times / fraction.over; }

// Not proportional at the low end: radius 0 counts as 1, radius 1 as 5 and radius 3 as 15.
int AreaFactor(const SEffect& effect) {
  constexpr int kPerRadius = 5;
  return effect.radius == 0 ? 1 : kPerRadius * effect.radius;
}

int64_t PercentSize(const SEffect& effect) { return std::abs(PercentOffset(effect.magnitude)); }

int64_t Measure(Basis basis, const SEffect& effect, const GameContent& content) {
  // Widened before it is squared, since 100,000 squared is already 10,000,000,000.
  const int64_t amount = effect.magnitude;
  switch (basis) {
    // Leaves the switch for the final return of 1, so that the rate itself becomes the cost.
    case Basis::Flat: break;
    case Basis::Amount: return amount;
    case Basis::AmountSize: return std::abs(amount);
    case Basis::Square: return amount * amount;
    case Basis::PercentSize: return PercentSize(effect);
    case Basis::Area: return AreaFactor(effect);
    case Basis::DiseasePercent: {
      constexpr int kAverageSeverity = 10;
      const SDisease* disease = content.diseases.FindByName(effect.text);
      // A severity of 10 leaves the percentage as it is: 30 percent against severity 20 measures
      // 60. An unknown disease measures 0 and makes the effect free.
      return disease ? PercentOffset(effect.magnitude) * disease->severity / kAverageSeverity : 0;
    }
  }
  return 1;
}

WideCost RatedCost(const SEffect& effect, const GameContent& content) {
  const Rate* rate = std::ranges::find(kRates, effect.kind, &Rate::kind);
  if (rate == std::end(kRates)) return {};
  const int64_t measure = Measure(rate->basis, effect, content);
  return {Times(measure, rate->storage), Times(measure, rate->price)};
}

WideCost DamageCost(const SEffect& effect, const DamageRate& rate) {
  const bool percent = IsStoredAsPercent(effect.magnitude);
  const int64_t size = std::abs(PercentForm(effect.magnitude));
  // Serves storage and price alike, given the curve. For 20 percent at {1, 17} the square part is
  // 20 * (20 / 17) = 20, where squaring first would give 400 / 17 = 23; below 17 percent it
  // vanishes.
  const auto cost = [&](const DamageCurve& curve) {
    // A percentage is rounded down before it is squared, points afterwards.
    const int64_t square =
        percent ? size * Times(size, curve.square) : Times(size * size, curve.square);
    // The area multiplies the square part alone, so a wide effect of small size pays little extra.
    return AreaFactor(effect) * square + curve.linear * size;
  };
  return {kLeastDamageCost.storage + cost(percent ? rate.percentStorage : rate.pointsStorage),
          kLeastDamageCost.price + cost(percent ? rate.percentPrice : rate.pointsPrice)};
}

WideCost CastingCost(const SEffect& effect, const GameContent& content, DescriptionMode mode) {
  constexpr int kListPriceSkill = 20;
  constexpr int kSpellbookFactor = 4;
  const SSpell* spell = content.spells.FindByName(effect.text);
  if (!spell) return {};
  const int64_t charges = effect.magnitude;
  // The spell's value is divided before the charges multiply it, so each charge costs a whole
  // number: a value of 49 gives 9 storage and 24 price a charge.
  WideCost cost = {charges * (spell->value / 5), charges * (spell->value / 2)};
  const bool casts = mode == DescriptionMode::Wand || mode == DescriptionMode::Scroll;
  // A per-level magnitude of 0 must skip the scaling, or it would bring the cost down to 0.
  if (casts && effect.magnitudePerLevel != 0 && spell->IsSkillDependent()) {
    // At 20 the list cost stands, and at 30 it becomes half as much again.
    const Fraction bySkill = {effect.magnitudePerLevel, kListPriceSkill};
    cost = {Times(cost.storage, bySkill), Times(cost.price, bySkill)};
  }
  if (mode == DescriptionMode::Spellbook) cost.price *= kSpellbookFactor;
  return cost;
}

WideCost ListCost(const SEffect& effect, const GameContent& content, DescriptionMode mode) {
  const int64_t percent = PercentSize(effect);
  switch (effect.kind) {
    case DamageBase:
      // An unknown base type costs nothing at all, not even kLeastDamageCost.
      if (!content.monsterTypes.FindBaseType(effect.text)) return {};
      return DamageCost(effect, kDamageBaseRate);
    case DamageType: return DamageCost(effect, kDamageTypeRate);
    case DamageAll: return DamageCost(effect, kDamageAllRate);
    case CastSpell: return CastingCost(effect, content, mode);
    // Evaluated from left to right, with rounding at each division. At 20 percent this gives 20 /
    // 8 * 20 + 50 = 90 storage and 20 / 4 * 20 / 2 + 200 = 250 price; reordering the factors would
    // change the results.
    case ResistSpell: return {percent / 8 * percent + 50, percent / 4 * percent / 2 + 200};
    case FortifySpell: return {percent / 6 * percent + 100, percent / 3 * percent / 2 + 200};
    case InfectDisease:
      if (!content.diseases.FindByName(effect.text)) return {};
      return RatedCost(effect, content);
    default: return RatedCost(effect, content);
  }
}

// What is used up comes cheaper.
Fraction PriceShare(DescriptionMode mode) {
  if (mode == DescriptionMode::Missile) return {1, 2};
  if (mode == DescriptionMode::Potion || mode == DescriptionMode::Wand ||
      mode == DescriptionMode::Scroll) {
    return {2, 3};
  }
  return {1};
}

}  // namespace

EnchantCost SEffect::GetEnchantCost(const GameContent& content, DescriptionMode mode) const {
  if (mode == DescriptionMode::Ingredient) return {};
  const WideCost cost = ListCost(*this, content, mode);
  // The share is taken before clamping, so a price beyond int is discounted from its true value.
  return {Saturate(cost.storage), Saturate(Times(cost.price, PriceShare(mode)))};
}

EnchantCost SEffectList::GetEnchantCost(const GameContent& content, DescriptionMode mode) const {
  WideCost total;
  for (const SEffect& effect : effects) {
    // Discounts are rounded for each effect: two potion effects of price 10 give 6 + 6 = 12, not
    // 20 * 2 / 3 = 13.
    const EnchantCost cost = effect.GetEnchantCost(content, mode);
    total.storage += cost.storage;
    total.price += cost.price;
  }
  return {Saturate(total.storage), Saturate(total.price)};
}

// Prices the first effect at its full magnitude, then scales by the charges given: a price of 600
// at magnitude 20 comes to 150 with 5 charges. An empty list is worth 0.
int SEffectList::GetWandValue(const GameContent& content, int charges) const {
  const SEffect* spell = GetFirst();
  if (!spell) return 0;
  const int price = spell->GetEnchantCost(content, DescriptionMode::Wand).price;
  // The magnitude is the divisor here, so 0 has to be caught first.
  return spell->magnitude == 0 ? price : Saturate(Times(price, {charges, spell->magnitude}));
}
