/*
 * Passes the picture records of items through a stream, loads the pictures with their palettes and
 * plays the action sound. The order of calls in a Serialize is the stored layout, so it must not
 * change. Version tests leave out the fields that a given version does not have, and such a field
 * keeps the value it held.
 */
#include "data/items/item_pictures.h"

#include <algorithm>
#include <array>

#include "core/resources/resource_dir.h"
#include "core/sound/sound_table.h"
#include "core/stream/stream.h"

namespace {

constexpr int kVersionWithLastSpareWord = 29;

constexpr uint8_t kItemPictureTag = 23;
constexpr int kFirstVersionWithSpareByte = 45;
constexpr int kLastVersionWithSpareByte = 46;

constexpr uint8_t kFpsItemTag = 57;
constexpr int kVersionWithActionFrame = 4;
constexpr int kVersionWithPalettes = 18;
constexpr int kVersionWithStyles = 75;
constexpr int kVersionWithHorizontalOffset = 77;
constexpr int kVersionWithVerticalOffset = 78;
constexpr int kVersionWithPalette2 = 82;
constexpr int kVersionWithSound = 107;

constexpr std::array<uint8_t, 5> kOnDemandFpsKinds = {1, 2, 3, 5, 13};
constexpr int kActionVolume = 10;

}  // namespace

void SItemLook::Serialize(SStream& stream, int version) {
  stream.Name(name);
  stream.String(iconPictureName);
  stream.String(groundPictureName);
  stream.String(fpsName);
  stream.Value32s(spareLong);
  // Before version 29 there are five words, and the sixth keeps its 1000 in a fresh look.
  const size_t words = spareWords.size() - (version >= kVersionWithLastSpareWord ? 0 : 1);
  for (size_t i = 0; i < words; ++i) stream.Value16(spareWords[i]);
  stream.Block(spareBytes);
}

void SItemPicture::LoadPictures(SResourceDir& resources) const {
  resources.LockPicture(name);
  LoadPalettes(resources);
}

void SItemPicture::Serialize(SStream& stream, int version) {
  stream.Tag(kItemPictureTag);
  stream.Name(name);
  stream.Value8(onDemand);
  // The byte exists only in versions 45 and 46 and only for resident pictures, so onDemand must be
  // read first.
  if (!onDemand && version >= kFirstVersionWithSpareByte && version <= kLastVersionWithSpareByte) {
    stream.Skip(1);
  }
  SerializePalettes(stream);
}

bool SFpsItem::IsResident() const {
  return std::ranges::find(kOnDemandFpsKinds, fpsKind) == kOnDemandFpsKinds.end();
}

void SFpsItem::LoadPictures(SResourceDir& resources) const {
  for (const std::string& picture : pictureNames) resources.LockPicture(picture);
  LoadPalettes(resources);
}

void SFpsItem::PlaySound(SSoundTable& sounds) const {
  // An empty name means that the action is silent.
  if (!sound.empty()) sounds.PlaySound(sound, kActionVolume);
}

void SFpsItem::Serialize(SStream& stream, int version) {
  stream.Tag(kFpsItemTag);
  stream.Name(name);
  stream.Value8(fpsKind);
  stream.String(fpsText);
  stream.Value16s(arrowPercent);
  stream.Value16s(spareWord);
  if (version >= kVersionWithActionFrame) stream.Value8(actionFrame);
  if (version >= kVersionWithStyles) {
    stream.Value8s(stillFrame);
    stream.Value8(bothStyles);
  }
  if (version >= kVersionWithHorizontalOffset) stream.Value8s(horizontalOffset);
  if (version >= kVersionWithVerticalOffset) stream.Value8s(verticalOffset);
  if (version >= kVersionWithPalette2) stream.String(palette2);
  if (version >= kVersionWithSound) stream.String(sound);
  stream.Strings(pictureNames);
  // The palettes stand last although their version, 18, is lower than that of the styles, 75: the
  // order in the stream counts, not that of the versions.
  if (version >= kVersionWithPalettes) SerializePalettes(stream);
}
