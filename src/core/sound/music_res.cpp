/*
 * Reads music banks and songs from consecutive database records. Each Read parses its header
 * through a stream, then takes as many raw records as the header counts. Those stay in `records_`,
 * and the sample and pattern spans point into them. After a failed Read the object may be partly
 * filled.
 */
#include "core/sound/music_res.h"

#include "core/storage/read_record.h"

namespace {

constexpr int kVersionWithBankValues = 66;

// The word is taken as raw bytes and keeps its stored byte order; Get() makes a number of it.
void SerializeWord(ModuleWord& word, SStream& stream) {
  stream.Align(word.bytes.size());
  stream.Block(word.bytes);
}

void SerializeMusicPartEntry(ModuleSample& sample, SStream& stream) {
  stream.Block(sample.name);
  SerializeWord(sample.length, stream);
  stream.Value8(sample.finetune);
  stream.Value8(sample.volume);
  SerializeWord(sample.repeatStart, stream);
  SerializeWord(sample.repeatLength, stream);
}

// Takes the next record into `kept` and points `data` at it.
bool KeepNext(SDatabase& database, uint16_t& recordId, std::vector<SRecord>& kept,
              std::span<const uint8_t>& data) {
  std::optional<SRecord> record = database.GetRecord(recordId++);
  if (record) data = kept.emplace_back(std::move(*record)).Data();
  return record.has_value();
}

}  // namespace

void SerializeMusicPart(ModuleHeader& header, SStream& stream) {
  stream.Block(header.title);
  for (ModuleSample& sample : header.samples) SerializeMusicPartEntry(sample, stream);
  stream.Value8(header.songLength);
  stream.Value8(header.restartPosition);
  stream.Block(header.order);
  stream.Block(header.signature);
}

void MusicBankHeader::Serialize(SStream& stream, int version) {
  stream.Name(name);
  SerializeMusicPart(module, stream);
  stream.Value16(sampleCount);
  // SMusicBankRes::Read takes this many entries from the fixed sample array, so a larger count
  // would run past its end.
  stream.Require(sampleCount <= ModuleHeader::kSamples);
  if (version < kVersionWithBankValues) return;
  for (uint16_t& word : reserved) stream.Value16(word);
}

void SongHeader::Serialize(SStream& stream) {
  stream.Name(name);
  stream.String(bankName);
  stream.Value16(patternCount);
  for (uint16_t& word : reserved) stream.Value16(word);
}

bool SMusicBankRes::Read(SDatabase& database, uint16_t& recordId, int version) {
  if (!ReadNextRecord(database, recordId, [&](SStream& s) { header_.Serialize(s, version); })) {
    return false;
  }
  for (const ModuleSample& sample : std::span(header_.module.samples).first(header_.sampleCount)) {
    ModuleSampleData& data = samples_.emplace_back();
    if (!KeepNext(database, recordId, records_, data.start)) return false;
    // The length is in words: 32000 still fits one record, 32001 takes a second. A sample of
    // length 0 has its one record too, so skipping it would shift all that follow.
    const bool isLong = sample.length.Get() > MusicBankHeader::kWordsPerRecord;
    if (isLong && !KeepNext(database, recordId, records_, data.continuation)) return false;
  }
  return true;
}

bool SMusicRes::Read(SDatabase& database, uint16_t& recordId, int /*version*/) {
  if (!ReadNextRecord(database, recordId, [&](SStream& s) { header_.Serialize(s); }) ||
      !ReadNextRecord(database, recordId, [&](SStream& s) { SerializeMusicPart(module_, s); })) {
    return false;
  }
  for (int i = 0; i < header_.patternCount; ++i) {
    if (!KeepNext(database, recordId, records_, patterns_.emplace_back())) return false;
  }
  return true;
}
