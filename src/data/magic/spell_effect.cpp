/*
 * Streams the record of a spell effect, locks the pictures and loads the palettes it needs, and
 * turns its picture names into indices for the whole table.
 */
#include "data/magic/spell_effect.h"

#include "core/resources/resource_dir.h"

namespace {

constexpr uint8_t kSpellEffectTag = 49;
constexpr int kFirstVersionWithSpareText = 26;
constexpr int kLastVersionWithSpareText = 108;

}  // namespace

void SSpellEffect::LoadPictures(SResourceDir& resources) const {
  for (const std::string& picture : pictureNames) resources.LockPicture(picture);
  LoadPalettes(resources);
}

void SSpellEffect::Serialize(SStream& stream, int version) {
  stream.Tag(kSpellEffectTag);
  stream.Name(name);
  stream.Value8(animation);
  // Both ends are included, so versions 26 to 108 carry the spare text.
  if (version >= kFirstVersionWithSpareText && version <= kLastVersionWithSpareText) {
    SerializeSpareText(stream);
  }
  stream.Strings(pictureNames);
  SerializePalettes(stream);
}

void SSpellEffectTable::LoadPictures(SResourceDir& resources) const {
  for (const SSpellEffect& effect : *this) effect.LoadPictures(resources);
}

void SSpellEffectTable::ResolvePictures(const SResourceDir& resources) {
  for (SSpellEffect& effect : *this) {
    // Lets the method run again without appending a second set; each index keeps the position of
    // its name.
    effect.pictureIndices.clear();
    for (const std::string& picture : effect.pictureNames) {
      effect.pictureIndices.push_back(resources.FindPictureIndex(picture));
    }
  }
}
