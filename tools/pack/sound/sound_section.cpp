/*
 * Builds the records of a sound section, either for effects or for music. Their order is the
 * format: first a record with the numbers of banks, songs and sounds, then the banks, the songs or
 * the sounds. Headers are serialized through a stream into records of their own, except that an
 * effect's header shares a record with its data. Names are collected in the section as songs and
 * sounds are added, which exposes duplicates.
 */
#include "pack/sound/sound_section.h"

#include <algorithm>

#include "core/sound/sound_table.h"
#include "core/stream/stream.h"
#include "pack/music/module.h"
#include "pack/sound/sounds.h"

namespace pack {
namespace {

constexpr size_t kLargestRecord = 0xFFFF;

// Returns the stored record, so that a caller can append to it before adding the next one.
template <typename Writer>
Bytes& AddRecord(SoundSection& section, Writer write) {
  SStream stream = SStream::OpenWrite();
  write(stream);
  return section.records.emplace_back(stream.GetBuffer().begin(), stream.GetBuffer().end());
}

// Must be called before anything else is added, as the counts are the section's first record.
void AddCounts(SoundSection& section, size_t banks, size_t songs, size_t sounds) {
  SoundSectionHeader header{static_cast<uint16_t>(banks), static_cast<uint16_t>(songs),
                            static_cast<uint16_t>(sounds)};
  AddRecord(section, [&](SStream& stream) { header.Serialize(stream); });
}

void AddName(SoundSection& section, const std::string& name, const Place& place) {
  if (name.empty()) throw SourceError(place, "a world's sounds go by names, not ids");
  if (!section.names.insert(name).second) throw SourceError(place, name + " is defined twice");
}

void AddBank(SoundSection& section, const Bank& bank, int version) {
  // The limit is given in words of two bytes.
  constexpr std::ptrdiff_t kBytesPerRecord = std::ptrdiff_t{2} * MusicBankHeader::kWordsPerRecord;
  MusicBankHeader header{SName(bank.name), bank.Header(),
                         static_cast<uint16_t>(bank.instruments.size())};
  AddRecord(section, [&](SStream& stream) { header.Serialize(stream, version); });
  for (const Instrument& instrument : bank.instruments) {
    const Bytes& samples = instrument.samples;
    // Samples up to the limit give one record, longer ones a second with all the rest. An
    // instrument without samples still gives one, empty record.
    const auto split = samples.begin() + std::min(std::ssize(samples), kBytesPerRecord);
    section.records.emplace_back(samples.begin(), split);
    if (split != samples.end()) section.records.emplace_back(split, samples.end());
  }
}

// A song becomes a header that names its bank, a record with the header of the arranged module,
// and one record for each pattern. The bank has to be found first, since Arrange works from its
// instruments.
void AddSong(SoundSection& section, const Score& score, const std::vector<Bank>& banks) {
  const auto bank = std::ranges::find(banks, score.bank, &Bank::name);
  if (bank == banks.end()) throw SourceError(score.place, "there is no bank " + score.bank);
  AddName(section, score.name, score.place);
  Module module = Arrange(score, *bank);
  SongHeader header{SName(score.name), score.bank, module.header.songLength};
  AddRecord(section, [&](SStream& stream) { header.Serialize(stream); });
  AddRecord(section, [&](SStream& stream) { SerializeMusicPart(module.header, stream); });
  section.records.insert(section.records.end(), module.patterns.begin(), module.patterns.end());
}

}  // namespace

SoundSection MakeEffectSection(const std::filesystem::path& folder, int version,
                               const Cache& cache) {
  // The sounds are made before anything is written, because the leading record needs their number.
  const std::vector<Asset> sounds = MakeSounds(FilesBelow(folder, ".yaml"), cache);
  SoundSection section;
  AddCounts(section, 0, 0, sounds.size());
  for (const Asset& sound : sounds) {
    AddName(section, sound.name, sound.place);
    SoundHeader header{SName(sound.name)};
    Bytes& record = AddRecord(section, [&](SStream& stream) { header.Serialize(stream, version); });
    record.insert(record.end(), sound.data.begin(), sound.data.end());
    // Measured after the data are appended, so the header counts towards the limit: a record of
    // 65535 bytes passes, one of 65536 does not.
    if (record.size() > kLargestRecord) {
      throw SourceError(sound.place, sound.name + " is over 64 KB: shorten it or lower its rate");
    }
  }
  return section;
}

SoundSection MakeMusicSection(const std::filesystem::path& folder, int version,
                              const Cache& cache) {
  std::vector<Bank> banks;
  // All banks are read before the first song, since a song may name any of them.
  for (const std::filesystem::path& file : FilesBelow(folder / "banks", ".yaml")) {
    banks.push_back(ReadBank(YamlNode::Load(file), cache));
  }
  const std::vector<std::filesystem::path> songs = FilesBelow(folder / "songs", ".yaml");

  SoundSection section;
  // Each file gives one bank or one song, so the number of song files can be written before any
  // score is read.
  AddCounts(section, banks.size(), songs.size(), 0);
  for (const Bank& bank : banks) AddBank(section, bank, version);
  for (const std::filesystem::path& file : songs) {
    AddSong(section, ReadScore(YamlNode::Load(file)), banks);
  }
  return section;
}

}  // namespace pack
