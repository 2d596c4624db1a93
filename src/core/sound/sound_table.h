#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/containers/ptr_array.h"
#include "core/sound/music_res.h"
#include "core/sound/sound_player.h"
#include "core/sound/sound_res.h"

// The first record of a world's sound section. The banks, songs and sounds follow in that order.
struct SoundSectionHeader {
  void Serialize(SStream& stream);

  uint16_t bankCount = 0;
  uint16_t songCount = 0;
  uint16_t soundCount = 0;
};

// Every sound effect and song of the loaded worlds, by name. A name that is not there plays
// nothing and answers kNoSound.
class SSoundTable {
 public:
  explicit SSoundTable(SSoundPlayer& player) : player_(player) {}

  // Adds a world's section and moves `recordId` past it.
  [[nodiscard]] bool LoadFromWorld(SDatabase& database, uint16_t& recordId, int version);
  // Silences everything and empties the table. Whoever keeps a channel's handle must forget it.
  void Reset();

  SSoundRes* FindByName(std::string_view name) const;
  const SMusicRes* FindMusic(std::string_view name) const;
  const SMusicBankRes* FindBank(std::string_view name) const;

  // These load the sound on first use.
  ChannelHandle PlaySound(std::string_view name, int level = kLoudestLevel);
  ChannelHandle PlayLoop(std::string_view name, int level = kLoudestLevel);
  ChannelHandle PlayRecord(SSoundRes* sound, int level = kLoudestLevel);
  ChannelHandle PlayLoopRecord(SSoundRes* sound, int level = kLoudestLevel);
  ChannelHandle PlayMusicByName(std::string_view name);

  // When a game begins: loads, for good, every sound but those that come and go with the maps
  // (the sounds of monster base types and map-object types).
  void PreparePreload(std::span<const std::string_view> mapSounds);

  // On entering a map, in this order.
  void ClearNeededFlags();
  void MarkNeeded(std::string_view name);
  void UnloadUnneeded();
  void LoadNeeded();

  SSoundPlayer& Player() const { return player_; }

 private:
  SSoundPlayer& player_;
  SPtrArray<SMusicBankRes> banks_;
  SPtrArray<SMusicRes> songs_;
  SPtrArray<SSoundRes> sounds_;
};
