#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/names/name.h"
#include "data/items/item_drop.h"
#include "data/magic/effect.h"
#include "data/monsters/monster_base_type.h"
#include "data/tables/character_ids.h"

struct SSpell;

// The bits of SMonsterType::flags.
enum class MonsterFlag : uint8_t {
  Hostile = 0x04,   // By nature, without being provoked.
  Standard = 0x08,  // Set on every type; no rule reads it.
  StaysPut = 0x10,  // A person who does not wander.
};

// One kind of monster or wandering person: everything about it that play does not change. Hit
// points, state and active effects belong to the monster on its map.
struct SMonsterType : CombatValues {
  SName name;
  std::string baseTypeName;
  SMonsterBaseType* baseType = nullptr;  // Null when the worlds lack it.
  std::string displayName;
  std::string paletteName;
  std::string talkName;  // When set, it has something to say and cannot be attacked while peaceful.
  std::string missilePicture;
  std::vector<SEffect> effects;  // OnUse: a spell that it knows. Constant: a trait.
  std::vector<SItemDrop> loot;
  MonsterKind kind = MonsterKind::None;
  uint8_t level = 0;
  uint8_t flags =
      static_cast<uint8_t>(MonsterFlag::Hostile) | static_cast<uint8_t>(MonsterFlag::Standard);
  AttackKind attackKind = AttackKind::None;
  uint8_t placementFlag = 0;
  uint8_t pathFlag = 0;
  uint8_t perception = 0;

  // Not stored.
  uint16_t paletteId = 0;  // Both set by SMonsterTypeTable::ResolvePictureIds.
  uint16_t paralysedPaletteId = 0;
  uint16_t typeNumber = 0;     // In the world's monster-type index.
  uint16_t triggerMask = 120;  // The square triggers it answers: blow, spell, use and death.

  // Leaves the name, the display name and the talk name as they are.
  void InitFromBaseType(SMonsterBaseType& base);

  bool Has(MonsterFlag flag) const { return (flags & static_cast<uint8_t>(flag)) != 0; }
  bool IsUndead() const { return kind == MonsterKind::Undead; }
  bool IsPerson() const { return kind == MonsterKind::Person; }
  int GetArmourClass() const { return armourClass; }
  // The stored value, before the effects that act on one monster.
  int GetBaseAttribute(Attribute attribute) const;
  // The PercentForm of the sum (not the sum of the forms) of its constant effects of the kind.
  int SumOwnEffects(EffectKind effectKind) const;
  bool HasSpell(const SSpell& spell) const;

  // Marks the base type as needed on the current map.
  void MarkUsed(SSoundTable& sounds) const;

  // Stores baseTypeName; it is the table that finds the base type.
  void Serialize(SStream& stream, int version, ItemTypeIndex itemTypes);
};
