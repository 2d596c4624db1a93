/*
 * Loads, saves, searches and resets the content tables of GameContent. Hand-written byte records,
 * or records produced by a WorldWriter, go through WorldOf into a database on a test device, and
 * the resulting WorldReader is passed to a table's LoadFromWorld. The reader moves forward through
 * the records, so sections have to be loaded in the order in which they were written. Each test
 * starts with a fresh content_ holding the built-in races, skills and attributes, which a world
 * may rename and Reset restores.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/sample_content.h"
#include "support/test_device.h"

namespace {

using testing::ElementsAre;

constexpr uint16_t kFirstId = 4000;

class ContentTableTest : public testing::Test {
 protected:
  // Numbers the records upwards from kFirstId without gaps and opens them as a database with a
  // name of its own. The database is kept in databases_ until the test ends, so a test can hold
  // several readers at once; growing the vector moves the pointers but not the databases.
  WorldReader WorldOf(const std::vector<Bytes>& records, int version = kWorldVersion) {
    std::vector<PdbRecord> numbered;
    numbered.reserve(records.size());
    for (const Bytes& record : records) {
      numbered.push_back(
          {.uniqueId = static_cast<uint32_t>(kFirstId + numbered.size()), .data = record});
    }
    databases_.push_back(
        device_.OpenDatabaseOf(numbered, "World" + std::to_string(databases_.size())));
    return WorldReader(*databases_.back(), kFirstId, version);
  }

  GameContent content_;

 private:
  TestDevice device_;
  // Declared after device_, so the databases are destroyed before the device they were opened on.
  std::vector<std::unique_ptr<SDatabase>> databases_;
};

TEST_F(ContentTableTest, RecordsStandInHashOrderAndEqualHashesInOrderOfArrival) {
  // The test means nothing unless these two names collide, so it stops here if the hash ever
  // changes.
  ASSERT_EQ(StrHash("ab"), StrHash("cc"));
  for (const char* name : {"cc", "b", "ab", "a"}) content_.quests.Insert(Named<SQuest>(name));
  content_.quests.Insert({SName("ab"), "the later one"});

  std::vector<std::string> names;
  for (const SQuest& quest : content_.quests) names.push_back(quest.name.GetText());
  EXPECT_THAT(names, ElementsAre("a", "b", "cc", "ab", "ab"));
  // The lookup has to pass over "cc", which has the same hash, by comparing names, and then takes
  // the earlier of the two "ab" records.
  EXPECT_EQ(content_.quests.FindByName("ab"), content_.quests.GetAt(3));
  EXPECT_EQ(content_.quests.FindByName("AB"), nullptr);
  EXPECT_EQ(content_.quests.FindByName(""), nullptr);
}

TEST_F(ContentTableTest, LaterWorldAddsRecordsAndPalettes) {
  WorldReader first = WorldOf({{48, 0, 1, 0, 49, 'a', 0, 1, 0, 0, 1, 0, 'p', 0, 0, 0}});
  // No records; palettes for "x", which no world has, and for "a".
  WorldReader second = WorldOf({{48, 0, 0, 0, 2, 0, 'x', 0, 1, 0, 'q', 0, 'a', 0, 1, 0, 'r', 0}});
  ASSERT_TRUE(content_.spellEffects.LoadFromWorld(first));
  // Has to come after the first load, because "r" is added to the "a" which that load created. The
  // entry for the unknown "x" comes first and must be read past without failing the load, or "a"
  // would never be reached.
  ASSERT_TRUE(content_.spellEffects.LoadFromWorld(second));
  EXPECT_THAT(content_.spellEffects.FindByName("a")->palettes, ElementsAre("p", "r"));
}

TEST_F(ContentTableTest, ScriptsTakeARecordEachAndRunByName) {
  // The first record holds the count 2, and each script follows in a record of its own. Script "a"
  // has one byte of code, the 9, while "b" has a code size of 0.
  WorldReader world = WorldOf({{39, 0, 2, 0}, {40, 'a', 0, 5, 1, 0, 9}, {'b', 0, 5, 0, 0, 0}});
  ASSERT_TRUE(content_.scripts.LoadFromWorld(world));
  // Three records were read, 4000 to 4002, so the reader now stands at 4003, ready for the next
  // section.
  EXPECT_EQ(world.RecordId(), kFirstId + 3);

  int runs = 0;
  // Counts its calls; ++runs > 0 holds each time, so the result depends on the code byte alone. It
  // reads code[0] and so must not be called with empty code: "b" reports NotCompleted without a
  // call, which is why runs ends at 1.
  const auto run = [&](std::span<const uint8_t> code) { return ++runs > 0 && code[0] == 9; };
  EXPECT_EQ(content_.scripts.RunByName("a", run), ScriptOutcome::Completed);
  EXPECT_EQ(content_.scripts.RunByName("b", run), ScriptOutcome::NotCompleted);
  EXPECT_EQ(content_.scripts.RunByName("c", run), ScriptOutcome::NotFound);
  EXPECT_EQ(runs, 1);
}

TEST_F(ContentTableTest, MissingOrCutRecordFailsTheLoadAndLeavesNoHalfRecord) {
  // The header promises one spell, but no record follows it.
  WorldReader missing = WorldOf({{3, 0, 1, 0}});
  EXPECT_FALSE(content_.spells.LoadFromWorld(missing));

  // The quest's text starts with 't' and the record ends before its terminator. The second record
  // announces five entries and holds only one.
  WorldReader cut = WorldOf({{8, 0, 1, 0, 9, 'q', 0, 't'}, {82, 0, 5, 0, 83, 's', 0, 'S', 0, 0}});
  EXPECT_FALSE(content_.quests.LoadFromWorld(cut));
  EXPECT_EQ(content_.quests.GetCount(), 0);
  EXPECT_FALSE(content_.attributes.LoadFromWorld(cut));
  // The failed load must not leave the table partly renamed, so the built-in name is still there.
  EXPECT_EQ(content_.attributes.GetName(Attribute::Strength), "Strength");
}

TEST_F(ContentTableTest, WorldRenamesSkillsUntilTheReset) {
  SSkillTable renamed;
  renamed.GetAt(Skill::Stealth)->longName = "Sneaking";
  renamed.GetAt(Skill::Stealth)->mediumName = "Sneak";
  WorldWriter writer(73);
  // Two sections go out, the renamed table and then an empty one, and && keeps them in that order.
  ASSERT_TRUE(renamed.WriteToWorld(writer) && SSkillTable::WriteEmptySection(writer));

  WorldReader world = WorldOf(writer.Records(), 73);
  // One reader loads both sections in turn. The empty second one must leave the names from the
  // first alone; only Reset brings the built-in names back.
  ASSERT_TRUE(content_.skills.LoadFromWorld(world) && content_.skills.LoadFromWorld(world));
  EXPECT_EQ(content_.skills.IndexByName("SNEAKING"), Skill::Stealth);
  // Only the long and medium names were changed, so the short one is still the built-in name.
  EXPECT_EQ(content_.skills.GetShortName(Skill::Stealth), "Stealth");
  content_.Reset();
  EXPECT_EQ(content_.skills.GetName(Skill::Stealth), "Stealth");
}

TEST_F(ContentTableTest, AResetGivesBackEveryTableAndLeavesOnlyTheBuiltInEntries) {
  // Every table that can grow gets one entry here and has its size listed in left below. A new
  // table needs a line in both places, or a Reset that forgets it goes unnoticed.
  GameContent& c = content_;
  c.abilities.Insert(Named<SAbility>("a"));
  c.recipes.Insert(Named<SPotionRecipe>("a"));
  c.diseases.Insert(Named<SDisease>("a"));
  c.globals.Insert(Named<SGlobal>("a"));
  c.itemTypes.types.Insert(Named<SItemType>("a"));
  c.itemTypes.looks.Insert(Named<SItemLook>("a"));
  c.itemTypes.pictures.Insert(Named<SItemPicture>("a"));
  c.itemTypes.fpsItems.Insert(Named<SFpsItem>("a"));
  c.monsterTypes.baseTypes.Insert(Named<SMonsterBaseType>("a"));
  c.monsterTypes.monsterTypes.Insert(Named<SMonsterType>("a"));
  c.talks.subjects.push_back(MakeTalkReference("a"));
  c.talks.openings.push_back(MakeTalkReference("a"));
  c.faces.Insert(Named<SFace>("a"));
  c.people.Insert(Named<SNpc>("a"));
  c.quests.Insert(Named<SQuest>("a"));
  c.pictures.Insert(Named<SPicture>("a"));
  c.pictures.names.emplace_back("a");
  c.skies.Insert(Named<SSkyType>("a"));
  c.scripts.Insert(Named<SScript>("a"));
  c.spellEffects.Insert(Named<SSpellEffect>("a"));
  c.spells.Insert(Named<SSpell>("a"));
  c.anims.Insert(Named<SAnim>("a"));
  // Races, skills and attributes have built-in entries that outlive a reset, so they are changed
  // here and later checked by name instead of by count.
  c.races.GetAt(Race::Nogur)->displayName = "Orc";
  c.skills.GetAt(Skill::Stealth)->longName = "Sneaking";
  c.attributes.GetAt(Attribute::Personality)->longName = "Charm";

  c.Reset();
  // The casts let counts and sizes share one braced size_t array, where a signed count would
  // otherwise be a narrowing error. On a failure the message gives the position in this list,
  // counted from 0.
  const size_t left[] = {
      size_t(c.abilities.GetCount()),
      size_t(c.recipes.GetCount()),
      size_t(c.diseases.GetCount()),
      size_t(c.globals.GetCount()),
      size_t(c.itemTypes.types.GetCount()),
      size_t(c.itemTypes.looks.GetCount()),
      size_t(c.itemTypes.pictures.GetCount()),
      size_t(c.itemTypes.fpsItems.GetCount()),
      size_t(c.monsterTypes.baseTypes.GetCount()),
      size_t(c.monsterTypes.monsterTypes.GetCount()),
      c.talks.subjects.size(),
      c.talks.openings.size(),
      size_t(c.faces.GetCount()),
      size_t(c.people.GetCount()),
      size_t(c.quests.GetCount()),
      size_t(c.pictures.GetCount()),
      c.pictures.names.size(),
      size_t(c.skies.GetCount()),
      size_t(c.scripts.GetCount()),
      size_t(c.spellEffects.GetCount()),
      size_t(c.spells.GetCount()),
      size_t(c.anims.GetCount()),
  };
  for (size_t i = 0; i < std::size(left); ++i) EXPECT_EQ(left[i], 0U) << "table " << i;
  EXPECT_EQ(c.races.GetName(Race::Nogur), "Nogur");
  EXPECT_EQ(c.skills.GetName(Skill::Stealth), "Stealth");
  EXPECT_EQ(c.attributes.GetName(Attribute::Personality), "Personality");
}

TEST_F(ContentTableTest, ItemTypesGetARecordEachFromVersion48) {
  GameContent source;
  source.itemTypes.types.Insert(Named<SItemType>("axe"));
  source.itemTypes.types.Insert(Named<SItemType>("bow"));
  source.itemTypes.looks.Insert(Named<SItemLook>("plain"));
  // The versions lie on both sides of two format changes: the first record grows from 4 to 6 bytes
  // at 42, and item types get records of their own at 48.
  for (const int version : {41, 47, 48}) {
    WorldWriter writer(version);
    ASSERT_TRUE(source.itemTypes.WriteToWorld(writer));
    // The source has two item types, and giving each its own record raises the total from 4 to 6.
    EXPECT_EQ(writer.Records().size(), version < 48 ? 4U : 6U);
    EXPECT_EQ(writer.Records()[0].size(), version < 42 ? 4U : 6U);

    WorldReader world = WorldOf(writer.Records(), version);
    // Without this, "bow" and "plain" from the previous version would still be found and hide a
    // failed load.
    content_.Reset();
    ASSERT_TRUE(content_.itemTypes.LoadFromWorld(world));
    EXPECT_TRUE(content_.itemTypes.FindType("bow") && content_.itemTypes.FindLook("plain"));
  }
}

TEST_F(ContentTableTest, LoadingLinksMonstersToTheirBaseTypesAndPeopleToTheirTalks) {
  GameContent source;
  source.monsterTypes.baseTypes.Insert(Named<SMonsterBaseType>("rat"));
  source.monsterTypes.monsterTypes.Insert(Named<SMonsterType>("big rat")).baseTypeName = "rat";
  // No base type is called "cat". The load must still succeed and leave this monster without a
  // link.
  source.monsterTypes.monsterTypes.Insert(Named<SMonsterType>("stray")).baseTypeName = "cat";
  SNpc& smith = source.people.Insert(Named<SNpc>("smith"));
  smith.talk = std::make_unique<STalkTable>();
  smith.talk->subjects = {MakeTalkReference("news")};
  WorldWriter writer;
  ASSERT_TRUE(source.monsterTypes.WriteToWorld(writer, {}));
  ASSERT_TRUE(source.people.WriteToWorld(writer, source.talks));

  // The shared subjects have to be in place before the people are loaded, since that load is
  // handed content_.talks to look them up in.
  content_.talks.subjects = {MakeTalkReference("news")};
  WorldReader world = WorldOf(writer.Records());
  SMonsterTypeTable& monsters = content_.monsterTypes;
  ASSERT_TRUE(monsters.LoadFromWorld(world, {}));
  ASSERT_TRUE(content_.people.LoadFromWorld(world, content_.talks));
  // The link must lead into the table just loaded, not to the equally named base type in source,
  // which is still alive.
  EXPECT_EQ(monsters.FindMonsterType("big rat")->baseType, monsters.baseTypes.GetAt(0));
  EXPECT_EQ(monsters.FindMonsterType("stray")->baseType, nullptr);
  EXPECT_EQ(content_.people.FindByName("smith")->talk->subjects, content_.talks.subjects);
}

TEST_F(ContentTableTest, ResetOfThePictureSequencesEmptiesTheirNameListToo) {
  // The section holds two separate lists: one plain name, "x", and then one record, "n". Reset has
  // to clear both.
  WorldReader world = WorldOf({{53, 0, 1, 0, 'x', 0, 1, 0, 54, 'n', 0, 0, 0, 0, 0, 0}});
  ASSERT_TRUE(content_.pictures.LoadFromWorld(world));
  EXPECT_EQ(content_.pictures.names.size(), 1U);
  EXPECT_NE(content_.pictures.FindByName("n"), nullptr);
  content_.pictures.Reset();
  EXPECT_TRUE(content_.pictures.names.empty());
}

TEST_F(ContentTableTest, AttributesAndSkillsAreFoundByScriptNameOrShownName) {
  for (const char* text : {"base_strength", "sTRENGTH", "str"}) {
    EXPECT_EQ(content_.attributes.IndexByName(text), Attribute::Strength) << text;
  }
  // Names must match in full, so a mere beginning such as "Stren" finds nothing, although the
  // abbreviation "str" does.
  EXPECT_EQ(content_.attributes.IndexByName("Stren"), Attribute::None);
  EXPECT_EQ(content_.attributes.GetAt(Attribute::None), nullptr);
  EXPECT_EQ(content_.skills.IndexByName("base_protectionmagic"), Skill::ProtectionMagic);
  EXPECT_EQ(content_.skills.IndexByName("Prot. Magic"), Skill::None);
  EXPECT_EQ(content_.skills.GetName(static_cast<Skill>(21)), "");
}

TEST(TrainingCostTest, IsInterpolatedAndHeldAtBothEnds) {
  // The cost climbs unevenly: 5 a point from 0 to 9, where 50 + 9 * 5 = 95, but 100 for the last
  // point from 99 to 100. Below 0 and above 100 it stays at 50 and 3000.
  const std::pair<int, int> cases[] = {{-5, 50},   {0, 50},     {9, 95},    {25, 250},
                                       {99, 2900}, {100, 3000}, {255, 3000}};
  for (const auto& [skill, cost] : cases) EXPECT_EQ(SSkillTable::Interpolate(skill), cost) << skill;
}

}  // namespace
