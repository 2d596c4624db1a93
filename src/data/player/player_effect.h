#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "data/magic/effect_kind.h"
#include "data/tables/character_ids.h"

class SaveNames;
class SStream;
struct SAbility;
struct SDisease;
struct SItemType;
struct SSpell;

// The kinds of effect that can stay on the player. Saved games hold these numbers.
enum class PlayerEffectKind : uint8_t {
  None,
  FortifySkill,
  FortifyAttribute,
  FortifyHp,
  FortifyUnholy,
  FortifyMana,
  FortifyAc,
  ResistPoison,
  ResistParalysis,
  ResistDisease,
  Feather,
  ResistMagic,
  ResistDiseases,
  ResistSpell,
  FortifySpell,
  FortifyMagic,
  FortifyMelee,
  MagicImmunity,
  DetectSecrets,
  Alcoholic,
  FortifyOutfit,
  Paralysis,
  Curse,
  Poison,
};
inline constexpr int kPlayerEffectKindCount = 23;  // Not counting None.
inline constexpr auto kAllPlayerEffectKinds =
    EnumeratorsFromOne<PlayerEffectKind, kPlayerEffectKindCount>();

// How the effects of one kind add up.
enum class TotalRule : uint8_t {
  Sum,
  SumOfParam,  // Only those for the skill or attribute asked about.
  Percent,
  PercentOfText,  // Only those against the disease or spell asked about.
  Presence,       // 1, however many there are.
  UnmarkedSum,    // A sum that does not count as modifying anything.
};

// None for a kind that does its work at once.
PlayerEffectKind ToPlayerEffectKind(EffectKind kind);
std::string_view GetPlayerEffectKindName(PlayerEffectKind kind);
TotalRule GetTotalRule(PlayerEffectKind kind);

enum class EffectSourceType : uint8_t { None, WornItem, Potion, Spell, Disease, Ability, Ailment };

// The record behind an effect: an item type for a worn item or a potion, nothing for an ailment.
using EffectSource =
    std::variant<std::monostate, const SItemType*, const SSpell*, const SDisease*, const SAbility*>;

// One effect that acts on the player now.
struct SPlayerEffect {
  PlayerEffectKind kind = PlayerEffectKind::None;
  EffectSourceType sourceType = EffectSourceType::None;
  EffectSource source;
  int16_t value = 0;
  uint8_t turns = 0;  // Game minutes left; with 0 it does not run out.
  uint8_t param = 0;  // The number of a Skill or an Attribute.
  std::string text;   // The script name of a disease or a spell.

  // A constant effect lasts as long as its cause and is worked out from it. The others are saved,
  // run out and can be cured.
  bool IsConstant() const;

  // Reading answers false for an effect that cannot be kept, as when its source is gone.
  bool Serialize(SStream& stream, SaveNames& names);
};
