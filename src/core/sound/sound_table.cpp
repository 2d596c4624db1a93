/*
 * Holds the banks, songs and sounds of the loaded worlds and plays them by name. LoadFromWorld
 * appends to the three lists, so several worlds share one table. Sounds marked `preload` are
 * loaded at the start of a game and left alone by the map functions; the others follow their
 * `needed` flag from map to map. Playing a sound loads it if necessary, so a name that was not
 * marked is still heard.
 */
#include "core/sound/sound_table.h"

#include "core/storage/read_record.h"

namespace {

constexpr uint8_t kSoundSectionTag = 44;

template <typename Record>
bool ReadRecords(SPtrArray<Record>& list, int count, SDatabase& database, uint16_t& recordId,
                 int version) {
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<Record>();
    // The record that failed is dropped, but those read before it stay in the list until Reset.
    if (!record->Read(database, recordId, version)) return false;
    list.Add(std::move(record));
  }
  return true;
}

template <typename Record>
Record* Find(const SPtrArray<Record>& list, std::string_view name) {
  // Hashed once here, so that the comparisons with the list's names can share it.
  const uint16_t hash = StrHash(name);
  return list.FindIf([&](const Record& record) { return record.Name().Equals(name, hash); });
}

}  // namespace

void SoundSectionHeader::Serialize(SStream& stream) {
  stream.Tag(kSoundSectionTag);
  stream.Value16(bankCount);
  stream.Value16(songCount);
  stream.Value16(soundCount);
}

bool SSoundTable::LoadFromWorld(SDatabase& database, uint16_t& recordId, int version) {
  // The && chain keeps the reads in the order of the records and stops at the first failure.
  SoundSectionHeader header;
  return ReadNextRecord(database, recordId, [&](SStream& stream) { header.Serialize(stream); }) &&
         ReadRecords(banks_, header.bankCount, database, recordId, version) &&
         ReadRecords(songs_, header.songCount, database, recordId, version) &&
         ReadRecords(sounds_, header.soundCount, database, recordId, version);
}

void SSoundTable::Reset() {
  // Playback stops before the lists go, as they own the records with the patterns and samples.
  player_.StopSounds();
  player_.StopMusic();
  banks_.FreeElements();
  songs_.FreeElements();
  sounds_.FreeElements();
}

SSoundRes* SSoundTable::FindByName(std::string_view name) const { return Find(sounds_, name); }
const SMusicRes* SSoundTable::FindMusic(std::string_view name) const { return Find(songs_, name); }

const SMusicBankRes* SSoundTable::FindBank(std::string_view name) const {
  return Find(banks_, name);
}

ChannelHandle SSoundTable::PlaySound(std::string_view name, int level) {
  return PlayRecord(FindByName(name), level);
}

ChannelHandle SSoundTable::PlayLoop(std::string_view name, int level) {
  return PlayLoopRecord(FindByName(name), level);
}

ChannelHandle SSoundTable::PlayRecord(SSoundRes* sound, int level) {
  return sound && sound->EnsureLoaded() ? player_.PlaySound(*sound, level) : kNoSound;
}

ChannelHandle SSoundTable::PlayLoopRecord(SSoundRes* sound, int level) {
  return sound && sound->EnsureLoaded() ? player_.PlayLoop(*sound, level) : kNoSound;
}

ChannelHandle SSoundTable::PlayMusicByName(std::string_view name) {
  const SMusicRes* song = FindMusic(name);
  // The two failures differ: an unknown song answers kNoSound, a known song without its bank
  // kNoChannel.
  if (!song) return kNoSound;
  const SMusicBankRes* bank = FindBank(song->BankName());
  return bank ? player_.PlayMusic(*song, *bank) : kNoChannel;
}

void SSoundTable::PreparePreload(std::span<const std::string_view> mapSounds) {
  // Marks all, then takes back the maps' sounds. Of A, B and C with B in `mapSounds`, A and C are
  // loaded now, and B waits for a map that needs it. Names that are not in the table are skipped.
  for (SSoundRes& sound : sounds_) sound.preload = true;
  for (const std::string_view name : mapSounds) {
    if (SSoundRes* sound = FindByName(name)) sound->preload = false;
  }
  for (SSoundRes& sound : sounds_) {
    if (sound.preload) sound.EnsureLoaded();
  }
}

void SSoundTable::ClearNeededFlags() {
  for (SSoundRes& sound : sounds_) {
    if (!sound.preload) sound.needed = false;
  }
}

void SSoundTable::MarkNeeded(std::string_view name) {
  if (SSoundRes* sound = FindByName(name)) sound->needed = true;
}

// Comes before LoadNeeded, so the old map's sounds give up their memory before new ones claim any.
// A sound that both maps need is marked by then and stays loaded.
void SSoundTable::UnloadUnneeded() {
  for (SSoundRes& sound : sounds_) {
    if (!sound.preload && !sound.needed) sound.Unload();
  }
}

void SSoundTable::LoadNeeded() {
  for (SSoundRes& sound : sounds_) {
    if (!sound.preload && sound.needed) sound.EnsureLoaded();
  }
}
