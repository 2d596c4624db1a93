/*
 * Loads one sound effect from its record and keeps that record for as long as the sample is in
 * use. Read notes where the record is and how long its header is; EnsureLoaded later fetches it
 * again and skips the header. LoadBare does both at once with a header size of 0.
 */
#include "core/sound/sound_res.h"

#include "core/storage/read_record.h"

namespace {

constexpr int kVersionWithAlignedSamples = 110;

}  // namespace

void SoundHeader::Serialize(SStream& stream, int version) {
  stream.Name(name);
  for (uint16_t& word : reservedWords) stream.Value16(word);
  stream.Block(reservedBytes);
  // The padding counts as header: one that ends at byte 21 is padded to 24, and Read then notes 24
  // as the WAVE image's start.
  if (version >= kVersionWithAlignedSamples) stream.Align(sizeof(uint32_t));
}

bool SSoundRes::Read(SDatabase& database, uint16_t& recordId, int version) {
  Unload();
  database_ = &database;
  recordId_ = recordId;
  return ReadNextRecord(database, recordId, [&](SStream& stream) {
    header_.Serialize(stream, version);
    headerSize_ = stream.Tell();
  });
}

bool SSoundRes::LoadBare(SDatabase& database, uint16_t recordId) {
  Unload();
  database_ = &database;
  recordId_ = recordId;
  headerSize_ = 0;
  return EnsureLoaded();
}

bool SSoundRes::EnsureLoaded() {
  if (IsLoaded() || !database_) return IsLoaded();
  record_ = database_->GetRecord(recordId_);
  if (record_ &&
      (record_->Size() < headerSize_ || !sound_.Load(record_->Data().subspan(headerSize_)))) {
    // IsLoaded asks just whether the record is held, so a record without a usable sample must be
    // dropped.
    record_.reset();
  }
  return IsLoaded();
}

void SSoundRes::Unload() {
  // The channel stops first, because the sample that it plays lies in the record released below.
  if (playedOn_) playedOn_->StopSound(sound_);
  playedOn_ = nullptr;
  sound_ = {};
  record_.reset();
}

ChannelHandle SSoundRes::Play(hssSpeaker& speaker, int volume, bool loop) {
  playedOn_ = &speaker;
  sound_.SetVolume(volume);
  sound_.SetLoop(loop);
  return speaker.PlaySound(sound_);
}
