/*
 * Turns a score and a bank of instruments into a tracker module. `ReadBank` prepares the samples,
 * and `Arrange` has `ChannelsOf` lay out one column of cells for each track and two for control,
 * then weaves the columns row by row into patterns. Cells name an instrument by its place in the
 * bank, so the samples must be played from a bank in the same order.
 */
#include "pack/music/module.h"

#include <algorithm>
#include <cmath>

#include "pack/sound/sounds.h"
#include "platform/sound/voice.h"

namespace pack {
namespace {

// A module gives pitch as the period of a clock. This one plays samples at the rate beside it.
constexpr double kUnisonPeriod = 214;
constexpr int kSampleRate = 16574;
// With unison at 214, these limits let an instrument play from 36 semitones below its own pitch
// (214 * 8 = 1712) to 23 above (57).
constexpr int kShortestPeriod = 57;
constexpr int kLongestPeriod = 1712;
// The header counts a sample's length in 16-bit words, so 131070 bytes is the most it can state.
constexpr size_t kLongestSample = size_t{2} * 0xFFFF;

// With this many ticks to a row, the module's tempo is half the rows a minute.
constexpr int kTicksPerRow = 12;
constexpr int kSlowestTempo = 32;
constexpr int kFastestTempo = 255;
// The slide acts on each tick but the first: 11 * 6 = 66 silences even the full volume of 64
// before the row ends.
constexpr int kFadeWithinRow = 6;
// Two more channels carry speed, tempo and the jump back. The signature has one digit for them all.
constexpr size_t kControlChannels = 2;
constexpr size_t kMostChannels = 9;

enum class Effect { None = 0, SlideVolume = 0xA, Jump = 0xB, SetVolume = 0xC, SetSpeed = 0xF };

struct Cell {
  int instrument = 0;  // From 1.
  int period = 0;
  Effect effect = Effect::None;
  int value = 0;
};

// The instrument's high four bits share a byte with the top of the period, its low four with the
// effect. Instrument 0x12, period 0x1AC and volume 0x40 give 11 AC 2C 40.
void Append(Bytes& pattern, const Cell& cell) {
  for (const int byte : {(cell.instrument & 0xF0) | cell.period >> 8, cell.period,
                         cell.instrument << 4 | static_cast<int>(cell.effect), cell.value}) {
    pattern.push_back(static_cast<uint8_t>(byte));
  }
}

std::vector<Cell> CellsOf(const Track& track, const Bank& bank) {
  const auto instrument = std::ranges::find(bank.instruments, track.instrument, &Instrument::name);
  if (instrument == bank.instruments.end()) {
    throw SourceError(track.place, bank.name + " has no instrument '" + track.instrument + "'");
  }
  const int number = static_cast<int>(instrument - bank.instruments.begin()) + 1;

  std::vector<Cell> cells;
  for (const Step& step : track.steps) {
    Cell& cell = cells.emplace_back();
    // A hold keeps the empty cell, which lets the last note sound on.
    if (step.kind == Step::Kind::Rest) cell = {0, 0, Effect::SlideVolume, kFadeWithinRow};
    if (step.kind != Step::Kind::Note) continue;
    // The period doubles with each octave down: a note 12 semitones below the instrument's pitch
    // gets 428.
    const double octavesDown = (instrument->pitch - step.pitch) / 12.0;
    const int period = static_cast<int>(std::lround(kUnisonPeriod * std::exp2(octavesDown)));
    if (period < kShortestPeriod || period > kLongestPeriod) {
      throw SourceError(track.place, "a note is beyond the reach of '" + track.instrument + "'");
    }
    cell = {number, period, Effect::SetVolume, track.volume};
  }
  return cells;
}

std::vector<std::vector<Cell>> ChannelsOf(const Score& score, const Bank& bank) {
  // An odd rate loses one row a minute: 121 gives tempo 60, which plays 120.
  const int tempo = score.rowsPerMinute / 2;
  if (tempo < kSlowestTempo || tempo > kFastestTempo) {
    throw SourceError(score.place, "the tempo runs from 64 to 510 rows a minute");
  }
  if (score.tracks.size() + kControlChannels > kMostChannels) {
    throw SourceError(score.place, "a song has at most seven tracks");
  }
  std::vector<std::vector<Cell>> channels;
  for (const Track& track : score.tracks) channels.push_back(CellsOf(track, bank));
  // One effect sets both: a value below 32 is taken as ticks to a row, a higher one as tempo.
  // Hence the slowest tempo of 32, and a channel for each, as a cell holds one effect.
  for (const int speed : {kTicksPerRow, tempo}) {
    channels.emplace_back(score.tracks[0].steps.size()).front() = {0, 0, Effect::SetSpeed, speed};
  }
  // The last row jumps to the start of the song, so it plays round and round.
  channels.back().back() = {0, 0, Effect::Jump, 0};
  return channels;
}

}  // namespace

ModuleHeader Bank::Header() const {
  ModuleHeader header;
  for (size_t i = 0; i < instruments.size(); ++i) {
    header.samples[i].length.Set(static_cast<int>(instruments[i].samples.size() / 2));
    header.samples[i].volume = kFullVolume;
  }
  return header;
}

Bank ReadBank(const YamlNode& source, const Cache& cache) {
  source.AllowKeys({"name", "instruments"});
  Bank bank{source["name"].Text()};
  for (const auto& [name, entry] : source["instruments"].Fields()) {
    entry.AllowKeys({"pitch", "voices", "effects"});
    Bytes samples = MakeRawSamples(entry, kSampleRate, cache);
    // Half a word can't be stated in the header, so an odd last byte is dropped.
    samples.resize(samples.size() / 2 * 2);
    if (samples.size() > kLongestSample) entry.Fail("an instrument lasts 7.9 seconds at most");
    bank.instruments.push_back({name, ReadPitch(entry["pitch"].Text(), entry), std::move(samples)});
  }
  if (bank.instruments.size() > ModuleHeader::kSamples) source.Fail("too many instruments");
  return bank;
}

Module Arrange(const Score& score, const Bank& bank) {
  const std::vector<std::vector<Cell>> channels = ChannelsOf(score, bank);
  Module module{bank.Header()};
  module.header.signature = {static_cast<uint8_t>('0' + channels.size()), 'C', 'H', 'N'};
  for (size_t row = 0; row < channels[0].size(); ++row) {
    if (row % ModuleHeader::kRowsPerPattern == 0) module.patterns.emplace_back();
    for (const std::vector<Cell>& channel : channels) Append(module.patterns.back(), channel[row]);
  }
  // Fills the last pattern up with empty cells, which the jump keeps from being played.
  module.patterns.back().resize(module.header.PatternSize());

  if (module.patterns.size() > module.header.order.size()) {
    throw SourceError(score.place, "the song is too long");
  }
  // The header's own length is the counter, so it ends up equal to the number of patterns. The
  // check above keeps it inside the order table.
  for (uint8_t& position = module.header.songLength; position < module.patterns.size();
       ++position) {
    module.header.order[position] = position;
  }
  return module;
}

}  // namespace pack
