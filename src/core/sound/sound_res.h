#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/names/name.h"
#include "core/storage/record.h"
#include "platform/sound/sound.h"
#include "platform/sound/speaker.h"

class SDatabase;
class SStream;

// What stands before the WAVE image in a sound's record.
struct SoundHeader {
  void Serialize(SStream& stream, int version);

  SName name;
  std::array<uint16_t, 2> reservedWords{};
  std::array<uint8_t, 3> reservedBytes{};
};

// One sound effect. Its sample stays in its record, which is locked only while the sound is loaded.
// It must not outlive the speaker that has played it.
class SSoundRes {
 public:
  SSoundRes() = default;
  SSoundRes(const SSoundRes&) = delete;
  SSoundRes& operator=(const SSoundRes&) = delete;
  ~SSoundRes() { Unload(); }

  // Reads the header of a world's sound and moves `recordId` on. The sound stays unloaded.
  [[nodiscard]] bool Read(SDatabase& database, uint16_t& recordId, int version);
  // Loads a record that is nothing but a WAVE image, as the interface's clicks are.
  bool LoadBare(SDatabase& database, uint16_t recordId);

  // False when the record cannot be had or holds no sample.
  bool EnsureLoaded();
  // Silences the sound first, wherever it plays.
  void Unload();
  bool IsLoaded() const { return record_.has_value(); }

  // `volume` is the kit's. kNoChannel when nothing plays.
  ChannelHandle Play(hssSpeaker& speaker, int volume, bool loop);

  const SName& Name() const { return header_.name; }

  // Loaded when the game begins, and kept.
  bool preload = false;
  // The current map uses it.
  bool needed = false;

 private:
  SoundHeader header_;
  size_t headerSize_ = 0;
  SDatabase* database_ = nullptr;
  uint16_t recordId_ = 0;
  std::optional<SRecord> record_;
  hssSound sound_;
  hssSpeaker* playedOn_ = nullptr;
};
