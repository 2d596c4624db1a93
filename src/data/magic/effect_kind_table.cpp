/*
 * Holds the built-in tables that say what each effect kind is called and which kinds a mode
 * allows. The lists of kinds are gathered in kKindsByMode, which KindsOf reads by the mode's
 * number. GetKinds hands out copies of a list, and GetUseClass first checks that the kind is in
 * the mode's list and then derives how it acts. No use class is stored in the tables, so adding a
 * kind to a list also settles its use class through the rules in GetUseClass and IsHarmfulKind.
 */
#include "data/magic/effect_kind_table.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

using enum EffectKind;

// The position of a name is the number of its EffectKind, with an empty name for None at 0. A new
// kind needs its name at the matching position and a higher kEffectKindCount. A name left out in
// the middle would shift all later ones, and the compiler would not object: the array would just
// end in an empty name. Enchant and Enchant2, numbers 50 and 51, share one name.
constexpr std::array<std::string_view, kEffectKindCount + 1> kNames = {"",
                                                                       "Fortify skill",
                                                                       "Fortify attribute",
                                                                       "Restore hp",
                                                                       "Restore full hp",
                                                                       "Fortify hp",
                                                                       "Restore unholy",
                                                                       "Restore full unholy",
                                                                       "Fortify unholy",
                                                                       "Restore mana",
                                                                       "Fortify mana",
                                                                       "Fortify ac",
                                                                       "Cure poison",
                                                                       "Cure paralysis",
                                                                       "Cure disease",
                                                                       "Resist poison",
                                                                       "Resist paralysis",
                                                                       "Resist disease",
                                                                       "Resist normal weapons",
                                                                       "Dispel",
                                                                       "Feather",
                                                                       "Remove curse",
                                                                       "Resist magic",
                                                                       "Damage base",
                                                                       "Damage type",
                                                                       "Damage all",
                                                                       "Poison",
                                                                       "Curse",
                                                                       "Paralyze",
                                                                       "Drain hp",
                                                                       "Drain sp",
                                                                       "Cast spell",
                                                                       "Infect disease",
                                                                       "Resist diseases",
                                                                       "Resist spell",
                                                                       "Fortify spell",
                                                                       "Fortify magic",
                                                                       "Create wall",
                                                                       "Fortify melee",
                                                                       "Magic immunity",
                                                                       "Crush",
                                                                       "Calm",
                                                                       "Detect secrets",
                                                                       "Detect mind",
                                                                       "Disarm",
                                                                       "Unlock",
                                                                       "Mark",
                                                                       "Recall",
                                                                       "Town portal",
                                                                       "Recharge wand",
                                                                       "Enchant",
                                                                       "Enchant",
                                                                       "Create food",
                                                                       "Level drops",
                                                                       "Reveal map",
                                                                       "Restore full mana",
                                                                       "Permanent attribute",
                                                                       "Alcoholic",
                                                                       "Fortify outfit"};

// The one list that mixes three use classes: CastSpell is OnUse, the harmful kinds from Poison to
// DrainSp, InfectDisease and LevelDrops are OnStrike, and the resistances, FortifyMagic and
// FortifyMelee are Constant. It is also the only list with ResistNormalWeapons.
constexpr std::array kCreatureKinds = {
    ResistPoison, ResistParalysis, ResistDiseases, ResistNormalWeapons,
    ResistMagic,  Poison,          Curse,          Paralyze,
    DrainHp,      DrainSp,         CastSpell,      InfectDisease,
    FortifyMagic, FortifyMelee,    LevelDrops};
// None of these is a harmful kind, so all are Constant, and asking GetKinds for the OnStrike kinds
// of armor gives an empty list.
constexpr std::array kArmorKinds = {FortifySkill,  FortifyAttribute, FortifyHp,    FortifyUnholy,
                                    FortifyMana,   FortifyAc,        ResistPoison, ResistParalysis,
                                    ResistDisease, Feather,          ResistMagic,  ResistDiseases,
                                    FortifyOutfit};
// Seven kinds here are Constant: the six from FortifySkill to FortifyAc, and FortifyOutfit. The
// eight from DamageBase to InfectDisease are OnStrike. Paralyze is not among them, though missiles
// allow it.
constexpr std::array kWeaponKinds = {FortifySkill, FortifyAttribute, FortifyHp,    FortifyUnholy,
                                     FortifyMana,  FortifyAc,        DamageBase,   DamageType,
                                     DamageAll,    Poison,           Curse,        DrainHp,
                                     DrainSp,      InfectDisease,    FortifyOutfit};
// The kinds of armor and FortifyMagic besides. The two lists are separate, so a kind meant for
// both must be added to both.
constexpr std::array kAccessoryKinds = {
    FortifySkill, FortifyAttribute, FortifyHp,       FortifyUnholy, FortifyMana,
    FortifyAc,    ResistPoison,     ResistParalysis, ResistDisease, Feather,
    ResistMagic,  ResistDiseases,   FortifyMagic,    FortifyOutfit};
// Harmful kinds stand beside helpful ones, yet all count as Once, since GetUseClass tests for a
// spell before it looks at harm. Enchant is listed but Enchant2 is in no list at all, so
// GetUseClass gives None for Enchant2 in every mode.
constexpr std::array kSpellKinds = {FortifySkill,
                                    FortifyAttribute,
                                    RestoreHp,
                                    RestoreFullHp,
                                    FortifyHp,
                                    RestoreUnholy,
                                    RestoreFullUnholy,
                                    FortifyUnholy,
                                    FortifyAc,
                                    CurePoison,
                                    CureParalysis,
                                    CureDisease,
                                    ResistPoison,
                                    ResistParalysis,
                                    ResistDisease,
                                    Dispel,
                                    Feather,
                                    RemoveCurse,
                                    ResistMagic,
                                    DamageBase,
                                    DamageType,
                                    DamageAll,
                                    Poison,
                                    Curse,
                                    Paralyze,
                                    DrainHp,
                                    DrainSp,
                                    InfectDisease,
                                    ResistDiseases,
                                    FortifyMelee,
                                    MagicImmunity,
                                    Crush,
                                    Calm,
                                    DetectMind,
                                    Disarm,
                                    Unlock,
                                    Mark,
                                    Recall,
                                    TownPortal,
                                    RechargeWand,
                                    Enchant,
                                    CreateFood,
                                    LevelDrops};
// Poison is the only harmful kind here, and it too acts as Once. FortifySkill is absent, while
// RestoreHp, the kind that SEffect::Preset gives a potion, is present. No other list has
// PermanentAttribute.
constexpr std::array kPotionKinds = {
    FortifyAttribute,  RestoreHp,     RestoreFullHp, FortifyHp,          RestoreUnholy,
    RestoreFullUnholy, FortifyUnholy, RestoreMana,   RestoreFullMana,    FortifyMana,
    CurePoison,        CureParalysis, CureDisease,   ResistPoison,       ResistParalysis,
    ResistDisease,     Dispel,        Feather,       ResistMagic,        Poison,
    ResistDiseases,    FortifyMagic,  FortifyMelee,  PermanentAttribute, Alcoholic};
// Each of these is also a potion kind. The potion list goes further with the three cures, the full
// restores, FortifyHp, FortifyUnholy and PermanentAttribute.
constexpr std::array kIngredientKinds = {
    FortifyAttribute, RestoreHp,     RestoreUnholy, RestoreMana, FortifyMana, ResistPoison,
    ResistParalysis,  ResistDisease, Dispel,        Feather,     ResistMagic, Poison,
    ResistDiseases,   FortifyMagic,  FortifyMelee,  Alcoholic};
// CastSpell is the only one that is OnUse; the rest are Constant.
constexpr std::array kAbilityKinds = {
    FortifySkill, FortifyAttribute, FortifyHp,     FortifyUnholy, FortifyMana, FortifyAc,
    ResistPoison, ResistParalysis,  ResistDisease, ResistMagic,   CastSpell,   ResistDiseases,
    ResistSpell,  FortifySpell,     FortifyMagic,  FortifyMelee};
// The ability kinds without CastSpell. No harmful kind is listed, so each is Constant; a disease
// weakens through a negative amount of a Fortify kind.
constexpr std::array kDiseaseKinds = {
    FortifySkill,   FortifyAttribute, FortifyHp,       FortifyUnholy, FortifyMana,
    FortifyAc,      ResistPoison,     ResistParalysis, ResistDisease, ResistMagic,
    ResistDiseases, ResistSpell,      FortifySpell,    FortifyMagic,  FortifyMelee};
// Shared by wands, scrolls and spellbooks, so a change here reaches all three modes.
constexpr std::array kCastingKinds = {CastSpell};
constexpr std::array kBookKinds = {FortifySkill};
// Five kinds are OnStrike: Poison, Curse, DrainHp, DrainSp and InfectDisease. Unlike weapons,
// staves allow no Damage kind, but they do allow resistances, FortifyMagic and FortifyMelee.
constexpr std::array kStaffKinds = {
    FortifySkill, FortifyAttribute, FortifyHp,    FortifyUnholy, FortifyMana,  FortifyAc,
    ResistPoison, ResistParalysis,  ResistMagic,  Poison,        Curse,        DrainHp,
    DrainSp,      InfectDisease,    FortifyMagic, FortifyMelee,  FortifyOutfit};
// All of these are harmful and so OnStrike, which agrees with the use class that a new missile
// effect starts with.
constexpr std::array kMissileKinds = {DamageBase, DamageType, DamageAll,    Poison,
                                      Curse,      Paralyze,   InfectDisease};
// The same seven kinds that are Constant on a weapon, with nothing that acts on a strike.
constexpr std::array kBowKinds = {FortifySkill, FortifyAttribute, FortifyHp,    FortifyUnholy,
                                  FortifyMana,  FortifyAc,        FortifyOutfit};

// The position is the number of the DescriptionMode, so the rows must follow the enum's order.
// None has an empty list, and the three rows of kCastingKinds are Wand, Scroll and Spellbook. The
// spans only point at the arrays above, which last as long as the program.
constexpr std::array<std::span<const EffectKind>, kDescriptionModeCount> kKindsByMode = {
    {{},
     kCreatureKinds,
     kArmorKinds,
     kWeaponKinds,
     kAccessoryKinds,
     kSpellKinds,
     kPotionKinds,
     kIngredientKinds,
     kAbilityKinds,
     kDiseaseKinds,
     kCastingKinds,
     kCastingKinds,
     kCastingKinds,
     kBookKinds,
     kStaffKinds,
     kMissileKinds,
     kBowKinds}};

std::span<const EffectKind> KindsOf(DescriptionMode mode) {
  const auto number = static_cast<size_t>(mode);
  // A mode outside the enum gets an empty list, so the callers need no range check of their own:
  // GetKinds then returns nothing and GetUseClass returns None.
  return number < kKindsByMode.size() ? kKindsByMode[number] : std::span<const EffectKind>();
}

}  // namespace

std::string_view SEffectKindTable::GetName(EffectKind kind) {
  const auto number = static_cast<size_t>(kind);
  // The last valid number is 58, FortifyOutfit; 59 and above give an empty name.
  return number < kNames.size() ? kNames[number] : "";
}

std::vector<EffectKind> SEffectKindTable::GetKinds(DescriptionMode mode) {
  const std::span<const EffectKind> kinds = KindsOf(mode);
  return {kinds.begin(), kinds.end()};
}

std::vector<EffectKind> SEffectKindTable::GetKinds(DescriptionMode mode, UseClass useClass) {
  std::vector<EffectKind> kinds = GetKinds(mode);
  // Filters a copy, so the table stays whole and the order of the remaining kinds is kept. For
  // Weapon and OnStrike the result runs from DamageBase to InfectDisease. Asking for
  // UseClass::None always gives an empty list, because a listed kind never has that class.
  std::erase_if(kinds, [&](EffectKind kind) { return GetUseClass(mode, kind) != useClass; });
  return kinds;
}

UseClass SEffectKindTable::GetUseClass(DescriptionMode mode, EffectKind kind) {
  const std::span<const EffectKind> kinds = KindsOf(mode);
  // This test comes first so that a kind the mode does not allow is never given a working use
  // class: Feather on a weapon is None, not Constant.
  if (std::ranges::find(kinds, kind) == kinds.end()) return UseClass::None;
  // Must precede the test for harm: Poison is Once in a potion but OnStrike on a weapon.
  if (mode == DescriptionMode::Spell || mode == DescriptionMode::Potion ||
      mode == DescriptionMode::Ingredient) {
    return UseClass::Once;
  }
  // CastSpell is not a harmful kind, so without this line it would come out as Constant.
  if (kind == CastSpell) return UseClass::OnUse;
  return IsHarmfulKind(kind) ? UseClass::OnStrike : UseClass::Constant;
}
