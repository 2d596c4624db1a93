#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/monsters/monster_kind.h"
#include "data/tables/palette_holder.h"

class SSoundTable;

// A creature has two idle frames, a second walking frame, wind-up, strike, hurt and its portrait.
inline constexpr int kCreatureFrameCount = 7;
// A person has three frames each from behind, the side and the front, and the portrait.
inline constexpr int kPersonFrameCount = 10;

// The numbers that a monster fights with.
struct CombatValues {
  uint16_t minDamage = 0;
  uint16_t maxDamage = 0;
  uint16_t armourClass = 0;
  uint16_t maxHp = 0;
  uint16_t xp = 0;  // For killing it.
  uint16_t strength = 0;
  uint16_t dexterity = 0;
  uint16_t endurance = 0;
  uint16_t intelligence = 0;
  uint16_t personality = 0;

  void SerializeCombatValues(SStream& stream);
};

// All of them, in their stored order.
inline constexpr std::array kCombatValues = {
    &CombatValues::minDamage,  &CombatValues::maxDamage, &CombatValues::armourClass,
    &CombatValues::maxHp,      &CombatValues::xp,        &CombatValues::strength,
    &CombatValues::dexterity,  &CombatValues::endurance, &CombatValues::intelligence,
    &CombatValues::personality};

// The pictures, sounds and kind that the monster types of one family share.
struct SMonsterBaseType : SPaletteHolder {
  std::string displayName;
  std::string pluralName;
  // Both have GetFrameCount() entries in a loaded record. An id is 0 where there is no picture.
  std::vector<std::string> pictureNames;
  std::vector<uint16_t> pictureIds;
  std::string paralysedPalette;
  std::string attackSound;
  std::string hurtSound;
  std::string deathSound;
  std::string voiceSound;
  // A hundred times the values of a type that is built from it.
  CombatValues hundredths = {300, 600, 200, 2000, 10000, 200, 300, 300, 300, 300};
  MonsterKind kind = MonsterKind::Humanoid;
  uint8_t pictureFlag = 0;  // The anchor row of its pictures, a signed byte to the renderer.
  AttackKind attackKind = AttackKind::None;
  std::string missileItemName;
  uint8_t size = 1;  // Not a scale: the elevation above the floor in 31sts; 0 or 1 for a walker.
  uint8_t placementFlag = 0;
  uint8_t pathFlag = 0;

  bool loaded = false;  // Its pictures and palettes are locked.
  bool used = false;    // A monster of the current map is built on it.

  int GetFrameCount() const {
    return kind == MonsterKind::Person ? kPersonFrameCount : kCreatureFrameCount;
  }
  // 0 for a frame that it lacks.
  uint16_t GetPictureId(int frame) const;
  // The name of the portrait.
  std::string_view GetPicture() const;

  // Also tells the sound table that its sounds are needed.
  void MarkUsed(SSoundTable& sounds);
  void LoadPictures(SResourceDir& resources);
  void ReleasePictures(SResourceDir& resources);

  void Serialize(SStream& stream, int version);
};
