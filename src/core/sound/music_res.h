#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/names/name.h"
#include "core/storage/record.h"
#include "platform/sound/music.h"

class SDatabase;
class SStream;

// The stream may pad before the header's words, so a record is no plain copy of the header.
void SerializeMusicPart(ModuleHeader& header, SStream& stream);

// A bank's first record. One record follows for each sample, or two for a long one.
struct MusicBankHeader {
  // A longer sample goes on in a second record.
  static constexpr int kWordsPerRecord = 32000;

  void Serialize(SStream& stream, int version);

  SName name;
  ModuleHeader module;
  uint16_t sampleCount = 0;
  std::array<uint16_t, 2> reserved{};
};

// A song's first record. Its module header follows, then a record for each pattern.
struct SongHeader {
  void Serialize(SStream& stream);

  SName name;
  std::string bankName;
  uint16_t patternCount = 0;
  std::array<uint16_t, 2> reserved{};
};

// The samples that several songs share. Their records stay locked.
class SMusicBankRes {
 public:
  // Moves `recordId` past the bank's records.
  [[nodiscard]] bool Read(SDatabase& database, uint16_t& recordId, int version);

  const SName& Name() const { return header_.name; }
  std::span<const ModuleSampleData> Samples() const { return samples_; }

 private:
  MusicBankHeader header_;
  std::vector<SRecord> records_;
  std::vector<ModuleSampleData> samples_;
};

// A song: patterns, and the name of the bank whose samples they play. Their records stay locked.
class SMusicRes {
 public:
  // Moves `recordId` past the song's records.
  [[nodiscard]] bool Read(SDatabase& database, uint16_t& recordId, int version);

  const SName& Name() const { return header_.name; }
  const std::string& BankName() const { return header_.bankName; }
  const ModuleHeader& Module() const { return module_; }
  std::span<const std::span<const uint8_t>> Patterns() const { return patterns_; }

 private:
  SongHeader header_;
  ModuleHeader module_;
  std::vector<SRecord> records_;
  std::vector<std::span<const uint8_t>> patterns_;
};
