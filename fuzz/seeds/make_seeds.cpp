// Writes a first set of inputs for each fuzz target, from the packed game and a short game played
// on it, into a folder of its own below the folder that it is given, which it empties first.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/saves/save_format.h"
#include "core/device/creator.h"
#include "core/preferences/preferences.h"
#include "failed_checks.h"
#include "pack/script/script_compiler.h"
#include "platform/sound/module_header.h"
#include "support/game_driver.h"
#include "world/database/world_db_set.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The count runs on over all the targets, so no two files of one run share a name: the first
// writes make pdb/1, pdb/2 and world/3.
class SeedWriter {
 public:
  explicit SeedWriter(std::filesystem::path root) : root_(std::move(root)) {}

  void Write(std::string_view target, const Bytes& bytes) {
    const std::filesystem::path folder = root_ / target;
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / std::to_string(++count_);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path root_;
  int count_ = 0;
};

// A file that is missing or cannot be opened gives no bytes rather than an error.
Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream input(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), {}};
}

const std::filesystem::path kData = VALDRUNE_DATA_DIR;

Bytes PackedDatabase(std::string_view name) {
  return ReadFile(kData / (std::string(name) + ".pdb"));
}

// The tiny database is there for its shape: three records, one of them empty. The base database
// goes to two targets because both parse the same bytes, but only the world target goes on to load
// and play them.
void WriteDatabases(SeedWriter& seeds) {
  const PdbFile tiny = GameDatabase("Tiny", {{4000, {1, 2, 3}}, {4001, {}}, {4002, {9}}});
  seeds.Write("pdb", *tiny.Serialize());
  seeds.Write("pdb", PackedDatabase(kBaseDatabase));
  seeds.Write("world", PackedDatabase(kBaseDatabase));
}

// Pictures are picked by the look of their first bytes, not by any list: at least 8 bytes, the
// first of them 0 to 2 and the second 0. A record that begins 01 00 is taken, one that begins 02
// 01 is not. The caps of 6000 bytes and 12 records keep the set small.
void WritePictures(SeedWriter& seeds) {
  const auto main = PdbFile::Parse(PackedDatabase("ValdruneData"));
  if (!main) return;
  int written = 0;
  for (const PdbRecord& record : main->records) {
    const bool picture = record.data.size() >= 8 && record.data[0] <= 2 && record.data[1] == 0;
    if (!picture || record.data.size() > 6000 || written >= 12) continue;
    seeds.Write("picture", record.data);
    ++written;
  }
}

void WriteSounds(SeedWriter& seeds) {
  const auto main = PdbFile::Parse(PackedDatabase("ValdruneData"));
  if (main) {
    for (const PdbRecord& record : main->records) {
      // The size is tested first, as the comparison reads four bytes.
      if (record.data.size() < 4 || std::memcmp(record.data.data(), "RIFF", 4) != 0) continue;
      // The sound target reads its first byte as a choice: an even one means a sample, and 0 also
      // makes it loop, since 0 % 4 is 0.
      Bytes sample{0};
      sample.insert(sample.end(), record.data.begin(), record.data.end());
      seeds.Write("sound", sample);
    }
  }
  // A song of one pattern that plays a note of the first sample on the first channel.
  ModuleHeader header;
  header.songLength = 1;
  std::memcpy(header.signature.data(), "M.K.", 4);
  header.samples[0].length.Set(200);
  header.samples[0].volume = 64;
  header.samples[0].repeatLength.Set(1);
  // An odd first byte makes the sound target read a song. It copies the header back out byte for
  // byte, so the header goes in as it lies in memory, followed by the pattern and then the sample
  // data.
  Bytes song{1};
  const auto* raw = reinterpret_cast<const uint8_t*>(&header);
  song.insert(song.end(), raw, raw + sizeof header);
  // All zeros but for the one note set below.
  Bytes pattern(header.PatternSize());
  pattern[0] = 0x10;  // sample 1
  pattern[1] = 0xD6;  // a middle pitch
  song.insert(song.end(), pattern.begin(), pattern.end());
  // A pattern of four channels has 64 rows of 16 bytes, 1024 in all, so these 800 bytes are too
  // few for the target to take as a second pattern. It splits them into two halves of 400 for the
  // first sample. The values wrap at 256: the 38th is 37 * 7 = 259, stored as 3.
  for (int i = 0; i < 800; ++i) song.push_back(static_cast<uint8_t>(i * 7));
  seeds.Write("sound", song);
}

// The script target runs token code, not source text, so each script is compiled first, and one
// with a mistake is left out.
void WriteScripts(SeedWriter& seeds) {
  constexpr std::array kScripts = {
      R"(if (getglobal("base_lamp") == 1) { setglobal("base_lamp", 2); } else { return; })",
      R"(x = 3; x += random(4) * 2; setglobalstr("base_note", x % 7);)",
      R"(message("%PCName% has %PCGold% gold on day %Day%"); passtime(0, 1, 30);)",
      R"(if (answer() == 0) { questionyesno("Pull it?"); } else { if (answer() == 1) { "base_door".open(); } })",
      R"(createobjectlist("Where to?"); addobjecttolist("1", "Inn"); addobjecttolist("2", "Pier"); showobjectlist();)",
  };
  for (const char* source : kScripts) {
    const pack::CompiledScript compiled = pack::CompileScript(source);
    if (!compiled.mistake) seeds.Write("script", compiled.code);
  }
}

// As a player's folder may hold them: cut short, with records swapped, zeroed or left out.
void WriteDamagedSaves(SeedWriter& seeds, Bytes bytes) {
  // Parsed while the bytes are still whole; the variants below are built from this copy, not from
  // the shortened bytes.
  const auto save = PdbFile::Parse(bytes);
  if (!save || save->records.size() < 3) return;
  bytes.pop_back();
  seeds.Write("saved_game", bytes);
  // Only the ids change places, so each record of a pair is found under the other's id. With five
  // records the pairs are 0 and 1, 2 and 3, and the last stays as it is.
  for (size_t i = 0; i + 1 < save->records.size(); i += 2) {
    PdbFile swapped = *save;
    std::swap(swapped.records[i].uniqueId, swapped.records[i + 1].uniqueId);
    seeds.Write("saved_game", *swapped.Serialize());
  }
  // Two files for each record, so a save of five gives 1 cut short, 2 swapped and 10 from here.
  for (size_t i = 0; i < save->records.size(); ++i) {
    PdbFile zeroed = *save;
    // The record keeps its size, so that only its contents are wrong.
    std::ranges::fill(zeroed.records[i].data, 0);
    seeds.Write("saved_game", *zeroed.Serialize());
    PdbFile without = *save;
    without.records.erase(without.records.begin() + static_cast<ptrdiff_t>(i));
    seeds.Write("saved_game", *without.Serialize());
  }
}

void WriteGameFiles(SeedWriter& seeds) {
  GameDriver game;
  SPreferences preferences;
  preferences.SetDefaults(false);
  PreferenceManager& manager = game.Device().handheld.preferences;
  if (preferences.Save(manager)) {
    // Room for the stored block, which is then brought to the size that the manager reports, so
    // that no unused tail gets into the seed.
    Bytes block(256);
    if (const auto stored = manager.PrefGetAppPreferences(kGameCreator, 0, block)) {
      block.resize(stored->size);
      seeds.Write("preferences", block);
    }
  }
  game.StartGame();
  // Both saves go to this one slot, and the second replaces the first, so each is read as soon as
  // it is made.
  const std::filesystem::path slot =
      game.Device().folders.home / (SlotDatabaseName(SavedGames::kFirstPlayerSlot) + ".pdb");
  if (game.App().Saves().SaveGame(SavedGames::kFirstPlayerSlot))
    seeds.Write("saved_game", ReadFile(slot));
  game.Play(Key::Forward, 3);
  game.Play(Key::TurnLeft);
  if (game.App().Saves().SaveGame(SavedGames::kFirstPlayerSlot))
    seeds.Write("saved_game", ReadFile(slot));
  WriteDamagedSaves(seeds, ReadFile(slot));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz-seeds FOLDER\n");
    return 2;
  }
  EndAtFailedChecks();
  std::error_code error;
  // This form reports through the error code instead of throwing, and a folder that does not exist
  // yet counts as no error.
  std::filesystem::remove_all(argv[1], error);
  SeedWriter seeds(argv[1]);
  WriteDatabases(seeds);
  WritePictures(seeds);
  WriteSounds(seeds);
  WriteScripts(seeds);
  WriteGameFiles(seeds);
  return 0;
}
