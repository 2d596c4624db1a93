/*
 * Packs a small world from text sources and checks that the game's own loader finds in it what the
 * sources say. Pictures and basic records come from the fixture, and each test adds its records in
 * a second file before the databases are built and written. The other tests look at the errors of
 * faulty or incomplete sources. Effects and talk topics are read directly from text, without
 * packing a world.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>
#include <utility>

#include "core/preferences/preferences.h"
#include "core/resources/resource_dir.h"
#include "core/sound/sound_player.h"
#include "core/sound/sound_table.h"
#include "pack/scratch_content.h"
#include "pack/world/effects.h"
#include "pack/world/talk_topics.h"
#include "pack/world/world_databases.h"
#include "support/test_device.h"
#include "world/database/world_db_set.h"

namespace pack {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class PackWorldTest : public ScratchContentTest {
 protected:
  // Sets up the names that the tests refer to: bres_dot has the palette bres_blue while bres_plain
  // has none, and the single row base_key{1..2} defines two keys.
  PackWorldTest() {
    Put("world/pictures/dot.svg",
        R"(<svg viewBox="0 0 1 1">
  <param tint="#a86"/><rect width="1" height="1" fill="{tint}"/>
</svg>)");
    Put("world/pictures/dot.yaml",
        "- {name: bres_dot, svg: dot.svg, size: 6x4, palettes: {bres_blue: {tint: '#36c'}}}\n"
        "- {name: base_chart, svg: dot.svg, size: 42x21}\n"
        "- {name: bres_plain, svg: dot.svg, size: 2x2}");
    Put("world/records/art.yaml", R"(
objects:
  bres_floor: {kind: texture, pictures: bres_dot}
  bres_wall: {kind: wall, pictures: bres_dot}
  bres_door: {kind: door, pictures: bres_dot, with: bres_leaf}
  bres_leaf: {kind: door leaf, pictures: bres_dot}
  bres_chest: {kind: container, pictures: bres_dot}
creatures:
  bres_rat: {kind: creature, pictures: bres_dot none none none none none bres_dot}
looks:
  bres_look: {icon: bres_dot}
items:
  base_key{1..2}: {name: Key, kind: key, look: bres_look}
monsters:
  base_rat: {creature: bres_rat, hp: 9}
)");
  }

  // Each call replaces test.yaml, so the records of an earlier call are gone while those of the
  // fixture stay. Errors in the sources leave here as exceptions.
  void Pack(const std::string& records, Completeness completeness = Completeness::Any) {
    Put("world/maps/test.yaml", records);
    Workshop workshop = NewWorkshop();
    for (const DatabaseFile& world : MakeWorldDatabases(workshop, completeness)) {
      world.Write(folder / "data");
    }
  }
};

TEST_F(PackWorldTest, TheGameLoadsWhatTheSourcesSay) {
  // The chart is 42x21 for two sections, so each covers 21x21 squares. The boss at 41 20 is thus
  // in the second section, at 41 - 21 = 20 across and 20 down.
  Pack(R"(
surface:
  base_isle:
    picture: base_chart
    floor: bres_floor
    sections: [{title: West}, {title: East}]
    layers:
      - spots:
          41 20: {monsters: {type: base_rat, name: base_boss, script: "default();"}}
maps:
  base_cell:
    title: Cell
    floor: bres_floor
    ceiling: bres_floor bres_blue
    layers:
      - legend: {"#": bres_wall}
        grid: |
          ###
          #.#
      - spots:
          1 0: {object: {type: bres_door, name: base_door, lock: 30, key: base_key2}}
          2 1: {west: {type: bres_chest, name: base_chest, loot: 2 base_key1 40%}}
)");
  // The objects below hold on to those above them, so the order of declaration matters: each is
  // built after what it uses and destroyed before it.
  TestDevice device(NamedDevice("tall"), folder / "data");
  SPreferences preferences;
  SSoundPlayer player(device.handheld.sound, preferences, device.clock);
  GameContent content;
  SMapObjectTypeTable types;
  SResourceDir resources;
  SSoundTable sounds(player);
  SWorldDbSet worlds(device.storage, {content, types, resources, sounds});
  ASSERT_TRUE(worlds.LoadAll(player, device.clock, [] {}).Ok());
  const SWorldDb& world = *worlds.GetCurrentWorld();

  // The picture is locked before it is looked up and measured.
  resources.LockPicture("bres_dot");
  EXPECT_EQ(resources.FindPicture("bres_dot")->GetSize(), (Size{6, 4}));
  // The wall's record names no palette; it gets this one from its picture, bres_dot.
  EXPECT_THAT(types.FindByName("bres_wall")->palettes, ElementsAre("bres_blue"));
  EXPECT_EQ(world.FindMapByName("base_cell")->ceilingPalette,
            resources.FindPaletteIndex("bres_blue"));

  const SResourceEx& door = *world.FindObjectByName("base_door").instance;
  // The lock and the key come from the spot in the map, and the name of the key is kept in the
  // door's text.
  EXPECT_TRUE(IsOff(&door));
  EXPECT_EQ(door.GetLock(), 30);
  EXPECT_EQ(door.text, "base_key2");

  const FoundObject chest = world.FindObjectByName("base_chest");
  // The loot text "2 base_key1 40%" is read as two tries at a chance of 40 each.
  EXPECT_THAT(chest.map->FindContainerById(chest.instance->containerId)->drops,
              ElementsAre(SItemDrop{.typeName = "base_key1", .tries = 2, .chance = 40}));

  const FoundObject boss = world.FindObjectByName("base_boss");
  EXPECT_EQ(boss.map, world.MapAt(2, 1));
  EXPECT_EQ(boss.monster->GetSquare(), (Point{20, 20}));
  // The hit points are those of the monster type, as the spot gives none.
  EXPECT_EQ(boss.monster->hp, 9);
  // The script was written inline without a name, so packing must have given it one that the game
  // can find.
  EXPECT_NE(content.scripts.FindByName(boss.instance->scriptName), nullptr);
  // The worlds are declared last and would be destroyed first, so the resources are reset while
  // the worlds still exist.
  resources.Reset();
}

TEST_F(PackWorldTest, MistakesNameTheirFileAndLine) {
  const std::string map =
      "maps:\n  base_m:\n    {title: M, floor: bres_floor, ceiling: bres_floor,\n";
  const auto cases = std::to_array<std::pair<std::string, std::string>>({
      {"items:\n  base_a: {name: A, kind: key,\n    look: bres_no}",
       ":3: there is no look 'bres_no'"},
      {"items:\n  base_key1: {}", ":2: base_key1 is also defined at"},
      {"items:\n  base_a: {name: A, kind: spoon, look: bres_look}", ":2: 'spoon' is none of"},
      {"items:\n  base_a: {name: A, kind: key, look: bres_look, weight: -1}", ":2: -1 is out of"},
      {"quests:\n  base_q: {title: A & B}", ":2: the fonts have no '&'"},
      {"quests:\n  quest: {title: A}", ":2: 'quest' must begin with base_"},
      {"scripts:\n  base_s: |\n    default();\n    \"base_no\".open();\n",
       ":4: there is no named object 'base_no'"},
      {"abilities:\n  base_a: {effects: cure poison}", ":2: an effect here is one of"},
      {map + "     layers: {spots: {0 0: {north: bres_chest}}}}", ":4: only a wall has sides"},
      {"maps:\n  base_m:\n    layers:\n      - grid: |\n          ..\n          .x\n",
       ":6: the legend has no 'x'"},
  });
  for (const auto& mistake : cases) {
    EXPECT_THAT(ErrorOf([&] { Pack(mistake.first); }), HasSubstr("test.yaml" + mistake.second));
  }
}

TEST_F(PackWorldTest, APlayableWorldNeedsEveryNameThatTheGameLooksUp) {
  // Both gaps must be in one message, so the check has to gather what is missing instead of
  // stopping at the first.
  EXPECT_THAT(ErrorOf([&] { Pack("", Completeness::Playable); }),
              AllOf(HasSubstr("there is no sound 'bsnd_newlevel'"),
                    HasSubstr("there is no named object 'base_startgamenogur'")));
}

TEST_F(PackWorldTest, WhatTheGameLooksUpHasTheShapeThatItCountsOn) {
  // These worlds also lack most of the names that a playable one needs, so each case looks just
  // for its own complaint within the message.
  const auto cases = std::to_array<std::pair<std::string, std::string>>({
      {"scenes:\n  bmus_credits: {pages: [{picture: bres_dot}]}",
       "so 'bres_dot' must begin with bmus_"},
      {"objects:\n  bres_doormain: {kind: resident, pictures: bres_dot}",
       "bres_doormain needs three pictures"},
      {"creatures:\n  bres_cyclops: {kind: creature, pictures: bres_plain none none none none "
       "none bres_plain}",
       "bres_cyclops needs a palette"},
      {"faces:\n  bres_head00_raceseiry: {}", "bres_head00_raceseiry is a new character's"},
  });
  for (const auto& shape : cases) {
    EXPECT_THAT(ErrorOf([&] { Pack(shape.first, Completeness::Playable); }),
                HasSubstr(shape.second));
  }
}

TEST(PackEffectTest, PercentagesAreOffsetEverywhereButInSpells) {
  Catalogue names;
  const auto read = [&](const std::string& text, DescriptionMode mode) {
    return ReadEffects(YamlNode::Parse(text, "effects.yaml"), mode, names).at(0);
  };
  // Outside spells, 100 is added away from zero: 25% becomes 125 and -25% becomes -125.
  EXPECT_EQ(read("resist magic 25%", DescriptionMode::Armor).magnitude, 125);
  EXPECT_EQ(read("resist magic -25%", DescriptionMode::Disease).magnitude, -125);
  // A spell keeps the plain 25, and the growth after each plus sign is stored in hundredths: 0.5
  // becomes 50 and 1 becomes 100.
  EXPECT_EQ(read("resist magic 25+0.5% for 30+1", DescriptionMode::Spell),
            (SEffect{EffectKind::ResistMagic, 25, 50, 30, 100, 0, 0, UseClass::Once}));
  EXPECT_EQ(read("fortify skill light weapon 2", DescriptionMode::Book).index,
            static_cast<int>(Skill::LightWeapon));
}

TEST(PackTalkTest, EachAnswerFindsItsOwnReplyFirst) {
  WorldBuild build;
  const std::vector<STalkTopic> topics = ReadTopics(YamlNode::Parse(R"(
say: start
answers:
  - answer: a
    say: after a
    answers: [{answer: c, say: after c}, {answer: d, say: after d}]
  - {answer: b, say: after b}
)",
                                                                    "talk.yaml"),
                                                    build);
  // The text is compared first, so the first condition is read only for the topic that is meant.
  const auto reply = [](const std::string& text, int answer) {
    return testing::Truly([=](const STalkTopic& topic) {
      return topic.text == text && topic.conditions[0]->kind == TalkTest::Answer &&
             topic.conditions[0]->Compare(answer);
    });
  };
  // Answers are numbered anew under each question, so the order tells equal numbers apart. Reading
  // on from start, answer 1 first meets "after a" and answer 2 "after b". Reading on from "after
  // a", they meet "after c" and "after d"; if b came after a, its answer 2 would be met before d.
  EXPECT_THAT(topics, ElementsAre(Field(&STalkTopic::text, "start"), reply("after b", 2),
                                  reply("after a", 1), reply("after c", 1), reply("after d", 2)));
}

}  // namespace
}  // namespace pack
