#include "pack/main_database.h"

#include <algorithm>

#include "graphics/font/glyph_table.h"
#include "pack/sound/sounds.h"
#include "platform/storage/pdb_file.h"
#include "scratch_content.h"

namespace pack {
namespace {

using testing::HasSubstr;
using PackDatabaseTest = ScratchContentTest;

TEST_F(PackDatabaseTest, RecordMadeTwiceNamesBothSources) {
  DatabaseFile database("Test");
  database.Add(7, {1}, {"a.yaml", 3});
  EXPECT_EQ(ErrorOf([&] {
              database.Add(7, {2}, {"b.yaml", 5});
            }),
            "b.yaml:5: record 7 is also made by a.yaml:3");
}

// Some readers of the format take a record of length 0 for a fault; the game never reads one.
TEST_F(PackDatabaseTest, AnEmptyRecordIsLeftOutAndATooLargeOneRefused) {
  DatabaseFile database("Test");
  database.Add(7, {1}, {"a.yaml", 3});
  database.Add(8, {}, {"a.yaml", 4});
  database.Add(9, {2}, {"a.yaml", 5});
  const PdbFile file = PdbFile::Parse(database.Encode()).value();
  ASSERT_EQ(file.records.size(), 2U);
  EXPECT_EQ(file.records[1].uniqueId, 9U);
  EXPECT_THAT(ErrorOf([&] {
                database.Add(10, Bytes(kPdbLargestRecord + 1), {"b.yaml", 1});
              }),
              HasSubstr("b.yaml:1: record 10 is larger"));

  for (const char* name : {"ValdruneMusic", "ValdruneSound", "ValdruneRes", "ValdruneBase"}) {
    const auto packed = PdbFile::Read(std::string(VALDRUNE_DATA_DIR "/") + name + ".pdb");
    ASSERT_TRUE(packed) << name;
    for (const PdbRecord& record : packed->records) {
      EXPECT_FALSE(record.data.empty()) << name << " " << record.uniqueId;
    }
  }
}

TEST_F(PackDatabaseTest, NoisySoundIsTheSameEveryTimeAndABadRecipeNamesItsLine) {
  const auto recipe =
      Put("hiss.yaml", "- {id: 1, voices: [synth 0.1 pinknoise, synth 0.1 sine 90]}");
  const Bytes wave = MakeSounds({recipe}, Cache(folder / "first"))[0].data;
  EXPECT_EQ(wave.size(), 44U + 2 * 2205);
  EXPECT_EQ(MakeSounds({recipe}, Cache(folder / "second"))[0].data, wave);

  Put("hiss.yaml", "\n- {id: 1, voices: synth 0.1 nonsense}");
  EXPECT_THAT(ErrorOf([&] { MakeSounds({recipe}, Cache(folder / "first")); }),
              HasSubstr("hiss.yaml:2: sox refuses"));
}

constexpr int kCodesOffset = 8;

// Calls `check` with each packed font strip's record and the table of its glyphs.
template <typename Check>
void ForEachPackedStrip(Check check) {
  const auto file = PdbFile::Read(VALDRUNE_DATA_DIR "/ValdruneData.pdb");
  ASSERT_TRUE(file);
  for (const FontStrip strip : kFontStrips) {
    const auto id = static_cast<std::uint32_t>(strip);
    const auto record = std::ranges::find(file->records, id, &PdbRecord::uniqueId);
    ASSERT_NE(record, file->records.end()) << "strip " << id;
    check(id, *record, MakeGlyphTable(strip));
  }
}

TEST(PackedFontTest, EveryCharacterThatTextsUseHasInk) {
  ForEachPackedStrip([](std::uint32_t id, const PdbRecord& record, const GlyphTable& table) {
    for (const SGlyphMetric& glyph : table.glyphs) {
      constexpr std::string_view kBlanks = " \x0B\x0C\x8D\x8F\x9D";
      bool inked = false;
      for (int y = 0; y < table.lineHeight; ++y) {
        for (int x = glyph.first; x < glyph.end; ++x) {
          inked |= record.data.at(kCodesOffset + y * table.stripWidth + x) != 0;
        }
      }
      const bool isBlank = kBlanks.find(static_cast<char>(glyph.code)) != std::string_view::npos;
      EXPECT_NE(inked, isBlank) << "strip " << id << ", code " << int{glyph.code};
    }
  });
}

// The W's cell is far wider than the letter, and stretching it to fit once made its strokes
// visibly bolder than those of the V and M, which are built of the same strokes.
TEST(PackedFontTest, TheWideWIsNoHeavierThanItsNeighbours) {
  ForEachPackedStrip([](std::uint32_t id, const PdbRecord& record, const GlyphTable& table) {
    // The mean length of the runs of ink and inner edge along the rows: the strokes' thickness.
    const auto strokeWidth = [&](char letter) {
      const auto glyph = std::ranges::find(table.glyphs, letter, &SGlyphMetric::code);
      int runs = 0;
      int dark = 0;
      for (int y = 0; y < table.lineHeight; ++y) {
        bool inRun = false;
        for (int x = glyph->first; x < glyph->end; ++x) {
          const int code = record.data.at(kCodesOffset + y * table.stripWidth + x);
          const bool isDark = code == 1 || code == 2;
          dark += isDark;
          runs += isDark && !inRun;
          inRun = isDark;
        }
      }
      return static_cast<double>(dark) / std::max(runs, 1);
    };
    const double neighbours = (strokeWidth('V') + strokeWidth('M')) / 2;
    EXPECT_LT(strokeWidth('W'), 1.25 * neighbours) << "strip " << id;
  });
}

}  // namespace
}  // namespace pack
