/*
 * Sets the names of a slot's database and the field order of two of its records. One function
 * serves both reading and writing, so a change to the order changes both at once.
 */
#include "app/saves/save_format.h"

#include <cstdint>

#include "core/stream/stream.h"
#include "core/text/format.h"
#include "game/saved_games.h"

namespace {

constexpr uint8_t kSlotInfoTags[] = {2, 3, 255};
constexpr size_t kThumbnailPixels = size_t{kThumbnailSize.width} * kThumbnailSize.height;
constexpr size_t kThumbnailBytes = kThumbnailPixels * sizeof(Rgb565);

}  // namespace

std::string SlotDatabaseName(int slot) { return FormatText("ValdruneSave%u", slot); }

std::string SlotFileName(int slot) { return SlotDatabaseName(slot) + ".pdb"; }

void SerializeSlotInfo(SStream& stream, SSaveGameInfo& info) {
  for (const uint8_t tag : kSlotInfoTags) stream.Require(stream.Tag(tag));
  stream.Value8(info.version);
  // This count is in bytes, while the elements that follow are pixels. A picture of another size
  // fails here.
  stream.Require(stream.Count16(kThumbnailBytes) == kThumbnailBytes);
  stream.Elements(info.thumbnail, kThumbnailPixels, [&](Rgb565& pixel) { stream.Value16(pixel); });
  stream.String(info.mapName);
  stream.String(info.dayAndTime);
}

void SavedWorldList::Serialize(SStream& stream) {
  // The vector's size matters when writing; when reading, the stored count replaces it before the
  // entries are gone through.
  auto count = static_cast<uint32_t>(worlds.size());
  stream.Value32(count);
  stream.String(currentWorld);
  stream.String(currentMap);
  stream.Elements(worlds, count, [&](World& world) {
    stream.String(world.name);
    stream.Value32(world.firstRecordId);
  });
}
