/*
 * Finds the printf-style format that describes an effect of a given kind in a given mode, together
 * with the ordered list of values that fill its blanks. A row covers a set of modes held as a bit
 * mask, so one text can serve several modes and a kind needs a new row only where its text
 * differs. The lookup scans from the top and the first match wins, so masks of one kind should not
 * overlap. A row's parts must stand in the order of the blanks in its format, with types that suit
 * them, as nothing here compares the two.
 */
#include "data/magic/effect_wording.h"

namespace {

using enum EffectKind;
using enum WordingPart;

// The mode's number is the position of its bit, so a mode numbered 3 gives 8. The mask has 32
// bits, and shifting by 32 or more is undefined, which is why FindEffectWording checks its mode
// before it calls this.
constexpr uint32_t Bit(DescriptionMode mode) { return 1U << static_cast<int>(mode); }

// One mask for each mode that has wording, so that the rows can join modes with |. A new mode
// needs a constant here and rows that use it before a lookup in it can succeed.
constexpr uint32_t kCreature = Bit(DescriptionMode::Creature);
constexpr uint32_t kArmor = Bit(DescriptionMode::Armor);
constexpr uint32_t kWeapon = Bit(DescriptionMode::Weapon);
constexpr uint32_t kAccessory = Bit(DescriptionMode::Accessory);
constexpr uint32_t kSpell = Bit(DescriptionMode::Spell);
constexpr uint32_t kPotion = Bit(DescriptionMode::Potion);
constexpr uint32_t kIngredient = Bit(DescriptionMode::Ingredient);
constexpr uint32_t kAbility = Bit(DescriptionMode::Ability);
constexpr uint32_t kDisease = Bit(DescriptionMode::Disease);
constexpr uint32_t kSpellbook = Bit(DescriptionMode::Spellbook);
constexpr uint32_t kBook = Bit(DescriptionMode::Book);
constexpr uint32_t kStaff = Bit(DescriptionMode::Staff);
constexpr uint32_t kMissile = Bit(DescriptionMode::Missile);
constexpr uint32_t kBow = Bit(DescriptionMode::Bow);

// The rows for plain bonuses join this with kTrait, as a signed text such as "+5 AC" suits items
// and traits alike. No other group holds kBow, so a bow has wording just for the kinds whose rows
// use kWorn.
constexpr uint32_t kWorn = kArmor | kWeapon | kAccessory | kStaff | kBow;
// Abilities and diseases share their texts, except that CastSpell has a row for abilities and none
// for diseases.
constexpr uint32_t kTrait = kAbility | kDisease;
// Unlike kWorn this takes in creatures and traits but not bows, so ResistPoison on a bow finds no
// row. ResistDisease and ResistDiseases spell out their own masks because creatures or staves
// differ there.
constexpr uint32_t kWarding = kCreature | kArmor | kWeapon | kAccessory | kTrait | kStaff;
// Leaves out armor, weapons and bows, so the FortifySpell, FortifyMagic and FortifyMelee rows give
// those no text.
constexpr uint32_t kEmpowering = kCreature | kAccessory | kTrait | kStaff;
// Missiles are kept out because the drain rows have no text for them. The rows for Poison, Curse
// and Paralyze add kMissile themselves.
constexpr uint32_t kStriking = kCreature | kWeapon | kStaff;

using Parts = std::array<WordingPart, EffectWording::kMostParts>;

// Fills "%s hp by %u, for %u %s" and its like. The verb carries the sign, so the size comes
// without one and suits %u. The array has five places, and a place left out is zero, which is End:
// this list is stored as four parts and one End.
constexpr Parts kSpellBoost = {ScaledVerb, ScaledSize, ScaledDuration, ScaledDurationUnit};
// Takes all five places, so no End follows. Whoever walks the parts must stop at kMostParts as
// well as at End. The same list serves points and percentages, since a row for percentages writes
// the %% in its own format.
constexpr Parts kNamedSpellBoost = {ScaledVerb, Subject, ScaledSize, ScaledDuration,
                                    ScaledDurationUnit};
// For spells whose text tells how long they last but not how strong they are, such as "Paralyzes
// for %u %s".
constexpr Parts kSpellTurns = {ScaledDuration, ScaledDurationUnit};
// A potion has no caster, so these parts are the unscaled ones. With StrictVerb an amount of 0
// reads as weakening, while the Verb of kPotionPercent takes 0 as fortifying; swapping the two
// lists would change the texts for 0.
constexpr Parts kPotionPoints = {StrictVerb, AmountSize, Duration, DurationUnit};
// PercentSize gives a bare number, so the format has to supply the percent sign, as in "%s magic
// by %u%% for %u %s".
constexpr Parts kPotionPercent = {Verb, PercentSize, Duration, DurationUnit};
// Names the last field of a row, showsRadius, which is false where a row leaves it out. Since the
// fields are filled by position, a row without blanks must still write {} before it, as the spell
// row of LevelDrops does.
constexpr bool kRadius = true;

// Players know these texts as they are, the odd spellings included.
// clang-format off
constexpr EffectWording kWordings[] = {
    {FortifySkill, kWorn | kTrait, "%+d %s", {Amount, Subject}},
    {FortifySkill, kSpell, "%s %s by %u, for %u %s", kNamedSpellBoost},
    {FortifySkill, kBook, "Teaches %s (%+d)", {Subject, Amount}},
    {FortifyAttribute, kWorn | kTrait, "%+d %s", {Amount, Subject}},
    {FortifyAttribute, kSpell, "%s %s by %u, for %u %s", kNamedSpellBoost},
    {FortifyAttribute, kPotion, "%s %s by %u for %u %s",
     {Verb, Subject, AmountSize, Duration, DurationUnit}},
    {FortifyAttribute, kIngredient, "Fortify %s", {Subject}},
    {RestoreHp, kSpell, "Heals %u hp", {ScaledAmount}},
    {RestoreHp, kPotion, "Heals %u hp", {Amount}},
    {RestoreHp, kIngredient, "Restore health"},
    {RestoreFullHp, kSpell, "Restoress full health"},
    {RestoreFullHp, kPotion, "Restores full health"},
    {FortifyHp, kWorn | kTrait, "%+d HP", {Amount}},
    {FortifyHp, kSpell, "%s hp by %u, for %u %s", kSpellBoost},
    {FortifyHp, kPotion, "%s hp by %u for %u %s", kPotionPoints},
    {FortifyHp, kIngredient, "Fortify health"},
    {RestoreUnholy, kSpell, "Restores unholy %u hp", {ScaledAmount}},
    {RestoreUnholy, kPotion, "Restores %u unholy hp", {Amount}},
    {RestoreUnholy, kIngredient, "Restore unholy HP"},
    {RestoreFullUnholy, kSpell | kPotion, "Restores full unholy hp"},
    {FortifyUnholy, kWorn | kTrait, "%+d unholy HP", {Amount}},
    {FortifyUnholy, kSpell, "%s unholy hp by %u, for %u %s", kSpellBoost},
    {FortifyUnholy, kPotion, "%s unholy hp by %u for %u %s", kPotionPoints},
    {FortifyUnholy, kIngredient, "Fortify unholy HP"},
    {RestoreMana, kPotion, "Restores %u mana", {Amount}},
    {RestoreMana, kIngredient, "Restore mana"},
    {FortifyMana, kWorn | kTrait, "%+d SP", {Amount}},
    {FortifyMana, kPotion, "%s mana by %u, for %u %s", kPotionPoints},
    {FortifyMana, kIngredient, "Fortify mana"},
    {FortifyAc, kWorn | kTrait, "%+d AC", {Amount}},
    {FortifyAc, kSpell, "%s AC by %u, for %u %s",
     {ArmorVerb, ScaledSize, ScaledDuration, ScaledDurationUnit}},
    {CurePoison, kSpell | kPotion, "Cures poison"},
    {CureParalysis, kSpell | kPotion, "Cures paralysis"},
    {CureDisease, kSpell | kPotion, "Cures %s disease", {Subject}},
    {ResistPoison, kWarding, "%+d%% Poison %s", {Percent, Resistance}},
    {ResistPoison, kSpell, "%s poison resistance by %u%%, for %u %s.", kSpellBoost},
    {ResistPoison, kPotion, "%s poison resistance by %u%% for %u %s", kPotionPercent},
    {ResistPoison, kIngredient, "Resist poison"},
    {ResistParalysis, kWarding, "%+d%% Paralysis %s", {Percent, Resistance}},
    {ResistParalysis, kSpell, "%s paralysis resistance by %u%%, for %u %s", kSpellBoost},
    {ResistParalysis, kPotion, "%s paralysis resistance by %u%% for %u %s", kPotionPercent},
    {ResistParalysis, kIngredient, "Resist paralysis"},
    {ResistDisease, kArmor | kWeapon | kAccessory | kTrait, "%+d%% %s %s",
     {Percent, Subject, Resistance}},
    {ResistDisease, kSpell, "%s %s resistance by %u%%, for %u %s", kNamedSpellBoost},
    {ResistDisease, kPotion, "%s %s resistance by %u%% for %u %s",
     {Verb, Subject, PercentSize, Duration, DurationUnit}},
    {ResistDisease, kIngredient, "Resist %s", {Subject}},
    {ResistNormalWeapons, kCreature, "%+d%% normal weapon resistance", {Percent}},
    {Dispel, kSpell | kPotion, "Dispels magic effects"},
    {Dispel, kIngredient, "Dispel"},
    {Feather, kArmor | kAccessory, "Feather %+d", {Amount}},
    {Feather, kSpell, "%s encumbrances by %u %s, for %u %s",
     {ScaledBurdenVerb, ScaledSize, ScaledPointsUnit, ScaledDuration, ScaledDurationUnit}},
    {Feather, kPotion, "%s encumbrances by %u %s for %u %s",
     {BurdenVerb, AmountSize, PointsUnit, Duration, DurationUnit}},
    {Feather, kIngredient, "Feather"},
    {RemoveCurse, kSpell, "Removes curse"},
    {ResistMagic, kWarding, "%+d%% Magic %s", {Percent, Resistance}},
    {ResistMagic, kSpell, "%s magic resistance by %u%%, for %u %s", kSpellBoost},
    {ResistMagic, kPotion, "%s magic resistance by %u%% for %u %s", kPotionPercent},
    {ResistMagic, kIngredient, "Resist magic"},
    {DamageBase, kWeapon | kMissile, "%+d%s damage to %s", {PointsOrPercent, PercentSign, Subject}},
    {DamageBase, kSpell, "Damages %s by %u", {Subject, ScaledAmount}, kRadius},
    {DamageType, kWeapon | kMissile, "%+d%s damage to %s", {PointsOrPercent, PercentSign, Subject}},
    {DamageType, kSpell, "Damages %s by %u", {Subject, ScaledAmount}, kRadius},
    {DamageAll, kWeapon | kMissile, "%+d%s damage", {PointsOrPercent, PercentSign}},
    {DamageAll, kSpell, "Applies %u damage", {ScaledAmount}, kRadius},
    {Poison, kStriking | kMissile, "Poisons opponents"},
    {Poison, kSpell, "Poisons by %u hp", {ScaledAmount}, kRadius},
    {Poison, kPotion, "Poisons %u hp", {Amount}},
    {Poison, kIngredient, "Poison"},
    {Curse, kStriking | kMissile, "Curses opponents"},
    {Curse, kSpell, "Curses for %u %s", kSpellTurns, kRadius},
    {Paralyze, kStriking | kMissile, "Paralyzes opponents"},
    {Paralyze, kSpell, "Paralyzes for %u %s", kSpellTurns},
    {DrainHp, kStriking, "Drains hp"},
    {DrainHp, kSpell, "Drains %u hp", {ScaledAmount}, kRadius},
    {DrainSp, kStriking, "Drains sp"},
    {DrainSp, kSpell, "Drains %u mana", {ScaledAmount}, kRadius},
    {CastSpell, kCreature, "%s knowledge", {Subject}},
    {CastSpell, kAbility, "%s spell", {Subject}},
    {CastSpell, kSpellbook, "Teaches %s", {Subject}},
    {InfectDisease, kCreature, "Infects %s disease at %u%% chance", {Subject, Percent}},
    {InfectDisease, kWeapon | kStaff | kMissile, "Infects %s disease", {Subject}},
    {InfectDisease, kSpell, "Infects %s disease", {Subject}, kRadius},
    {ResistDiseases, kCreature, "%+d%% diseases resistance", {Percent}},
    {ResistDiseases, kArmor | kAccessory | kTrait, "%+d%% Disease %s", {Percent, Resistance}},
    {ResistDiseases, kSpell, "%s diseases resistance by %u%%, for %u %s", kSpellBoost},
    {ResistDiseases, kPotion, "%s diseases resistance by %u%% for %u %s", kPotionPercent},
    {ResistDiseases, kIngredient, "Resist diseases"},
    {ResistSpell, kCreature, "resist %s %+d%%", {Subject, Percent}},
    {ResistSpell, kAccessory | kTrait | kStaff, "%+d%% %s resistance", {Percent, Subject}},
    {FortifySpell, kEmpowering, "Fortify %s %+d%%", {Subject, Percent}},
    {FortifyMagic, kEmpowering, "Fortify Magic %+d%%", {Percent}},
    {FortifyMagic, kPotion, "%s magic by %u%% for %u %s", kPotionPercent},
    {FortifyMagic, kIngredient, "Fortify Magic"},
    {FortifyMelee, kEmpowering, "Fortify Melee %+d%%", {Percent}},
    {FortifyMelee, kSpell, "%s melee %u%%, for %u %s", kSpellBoost},
    {FortifyMelee, kPotion, "%s melee by %u%% for %u %s", kPotionPercent},
    {FortifyMelee, kIngredient, "Fortify Melee"},
    {MagicImmunity, kSpell, "Magic immunity for %u %s", kSpellTurns},
    {Crush, kSpell, "Crushes by %u damage", {ScaledAmount}, kRadius},
    {Calm, kSpell, "Calms at chance %u%%", {ScaledAmount}, kRadius},
    {DetectMind, kSpell, "Detects mind"},
    {Disarm, kSpell, "Disarms traps by %u %s", {ScaledAmount, ScaledPointsUnit}},
    {Unlock, kSpell, "Unlocks things by %u %s", {ScaledAmount, ScaledPointsUnit}},
    {Mark, kSpell, "Marks location"},
    {Recall, kSpell, "Recalls location"},
    {TownPortal, kSpell, "Town portal"},
    {RechargeWand, kSpell, "Recharges a wand up to %u storage.", {StorageLimit}},
    {Enchant, kSpell, "Enchants an item up to %u storage.", {StorageLimit}},
    {Enchant2, kSpell, "Enchants an item up to %u storage.", {StorageLimit}},
    {CreateFood, kSpell, "Creates food"},
    {LevelDrops, kCreature, "Level drop at %u%% chance", {Amount}},
    {LevelDrops, kSpell, "Level drop", {}, kRadius},
    {RestoreFullMana, kPotion, "Restores full mana"},
    {PermanentAttribute, kPotion, "Permanently fortifies %s by %+d", {Subject, Amount}},
    {Alcoholic, kPotion, "Alcoholic %u%%", {Percent}},
    {Alcoholic, kIngredient, "Alcoholic"},
    {FortifyOutfit, kWorn, "%+d outfit pts", {Amount}},
};
// clang-format on

}  // namespace

// The result points into the static table, so it stays valid while the program runs and the caller
// must not free it. Each call is a linear scan over the rows.
const EffectWording* FindEffectWording(EffectKind kind, DescriptionMode mode) {
  // Has to come before the shift in Bit, and turns a number past the last mode into the same
  // answer as a mode without wording.
  if (static_cast<int>(mode) >= kDescriptionModeCount) return nullptr;
  // The row must be bound by reference: a copy would die with the loop, and the pointer returned
  // below would dangle.
  for (const EffectWording& wording : kWordings) {
    // Both tests must hold on one row. FortifyAc in Spell mode passes over the row for worn items
    // and traits, whose mask lacks the spell bit, and returns the next one. The inner parentheses
    // are needed because != binds tighter than &.
    if (wording.kind == kind && (wording.modes & Bit(mode)) != 0) return &wording;
  }
  // An ordinary outcome that callers must handle: RemoveCurse, for one, has a row for spells and
  // none for potions.
  return nullptr;
}
