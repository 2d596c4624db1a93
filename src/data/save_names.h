#pragma once

#include <cstdint>
#include <vector>

struct GameContent;
class SStream;
struct SItemType;
struct SMonsterType;
struct SSpell;

// The name lists of a saved game. Its records refer to item types, monster types and spells by
// ids into these lists, so it depends on names alone and never on the order of a world's tables.
// Saving hands out the ids and writes the lists last; loading reads the lists first.
class SaveNames {
 public:
  // Each adds the record when it is new. Id 0 is null.
  uint16_t IdOf(const SItemType* type);
  uint16_t IdOf(const SMonsterType* type);
  uint16_t IdOf(const SSpell* spell);

  // Null for an id outside the list, and for a name that the loaded worlds lack.
  const SItemType* ItemTypeFromId(int id) const;
  const SMonsterType* MonsterTypeFromId(int id) const;
  const SSpell* SpellFromId(int id) const;

  // Reading replaces the lists, and looks the names up in `content`.
  void Serialize(SStream& stream, const GameContent& content);

 private:
  std::vector<const SItemType*> itemTypes_{nullptr};
  std::vector<const SMonsterType*> monsterTypes_{nullptr};
  std::vector<const SSpell*> spells_{nullptr};
};
