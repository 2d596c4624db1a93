/*
 * Reads and writes the record of a monster family, and locks or unlocks the pictures and palettes
 * that it names. One Serialize serves both directions, so the order of its calls is the record
 * layout, and the version decides which fields exist. A record that was just read has only zeros
 * in pictureIds, which SMonsterTypeTable::ResolvePictureIds replaces later. The used and loaded
 * flags set here are what the table goes by when it swaps pictures between maps.
 */
#include "data/monsters/monster_base_type.h"

#include <algorithm>

#include "core/resources/resource_dir.h"
#include "core/sound/sound_table.h"
#include "core/stream/stream.h"

namespace {

constexpr uint8_t kBaseTypeTag = 29;
constexpr int kVersionWithParalysedPalette = 16;
constexpr int kVersionWithSounds = 22;
constexpr int kVersionWithPictureFlag = 45;
constexpr int kVersionWithSize = 46;
constexpr int kVersionWithAttackKind = 79;
constexpr int kVersionWithMissile = 80;
constexpr int kVersionWithPlacementFlag = 95;
constexpr int kVersionWithPathFlag = 97;
constexpr int kVersionWithDeathSound = 105;

// The first stays even when empty, because monster types take their palette from it.
void DropEmptyPalettes(std::vector<std::string>& palettes) {
  // With no first entry, begin() + 1 below would lie past the end. Otherwise {"", "a", "", "b"}
  // becomes {"", "a", "b"}.
  if (palettes.empty()) return;
  palettes.erase(std::remove(palettes.begin() + 1, palettes.end(), ""), palettes.end());
}

}  // namespace

void CombatValues::SerializeCombatValues(SStream& stream) {
  // Ten 16-bit values in the order of kCombatValues, so reordering that array changes the format
  // of both monster records.
  for (const auto value : kCombatValues) stream.Value16(this->*value);
}

uint16_t SMonsterBaseType::GetPictureId(int frame) const {
  return frame >= 0 && frame < std::ssize(pictureIds) ? pictureIds[frame] : 0;
}

std::string_view SMonsterBaseType::GetPicture() const {
  // The portrait is the last frame: index 6 for a creature, 9 for a person.
  const int portrait = GetFrameCount() - 1;
  return portrait < std::ssize(pictureNames) ? std::string_view(pictureNames[portrait]) : "";
}

void SMonsterBaseType::MarkUsed(SSoundTable& sounds) {
  used = true;
  for (const std::string* sound : {&attackSound, &hurtSound, &deathSound, &voiceSound}) {
    if (!sound->empty()) sounds.MarkNeeded(*sound);
  }
}

void SMonsterBaseType::LoadPictures(SResourceDir& resources) {
  for (const std::string& picture : pictureNames) resources.LockPicture(picture);
  LoadPalettes(resources);
  loaded = true;
}

void SMonsterBaseType::ReleasePictures(SResourceDir& resources) {
  for (const std::string& picture : pictureNames) resources.UnlockPicture(picture);
  ReleasePalettes(resources);
  loaded = false;
}

void SMonsterBaseType::Serialize(SStream& stream, int version) {
  // The kind may have changed since the names were set; this pads or cuts them to one for each
  // frame.
  if (stream.IsWriting()) pictureNames.resize(GetFrameCount());

  stream.Tag(kBaseTypeTag);
  stream.Name(name);
  stream.String(displayName);
  stream.String(pluralName);
  stream.Strings(pictureNames);
  if (version >= kVersionWithParalysedPalette) stream.String(paralysedPalette);
  if (version >= kVersionWithSounds) {
    stream.String(attackSound);
    stream.String(hurtSound);
    // Added later than its neighbours but stored between them: versions 22 to 104 go straight from
    // hurtSound to voiceSound.
    if (version >= kVersionWithDeathSound) stream.String(deathSound);
    stream.String(voiceSound);
  }
  hundredths.SerializeCombatValues(stream);
  stream.Value8(kind);
  if (version >= kVersionWithPictureFlag) stream.Value8(pictureFlag);
  if (version >= kVersionWithSize) stream.Value8(size);
  if (version >= kVersionWithPlacementFlag) stream.Value8(placementFlag);
  if (version >= kVersionWithPathFlag) stream.Value8(pathFlag);
  SerializePalettes(stream);
  if (version >= kVersionWithAttackKind) stream.Value8(attackKind);
  if (version >= kVersionWithMissile) stream.String(missileItemName);
  stream.Require(kind <= MonsterKind::Person && attackKind <= AttackKind::MeleeOrSpell);

  if (stream.IsWriting()) return;
  DropEmptyPalettes(palettes);
  // The names were read before the kind, so only now can the list be fitted to 7 or 10 frames.
  pictureNames.resize(GetFrameCount());
  pictureIds.assign(pictureNames.size(), 0);
}
