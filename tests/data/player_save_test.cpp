/*
 * Checks the saved form of a player, byte for byte and through whole cycles of saving and loading.
 * HandWriter and WriteByHand build the expected record without the player's own code, in the
 * newest form or an older one, and Save and Load run the player against it. The names of content
 * travel separately in SaveNames, which has to be written before the content is dropped and read
 * again once the new content is defined.
 */
#include <cstdint>
#include <vector>

#include "core/stream/stream.h"
#include "data/save_names.h"
#include "support/player_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Lays a record out by hand, so that the format is held against more than its own writer.
class HandWriter {
 public:
  // Values are little endian and padded with zeros to a multiple of their own size, counted from
  // the start of the record. A 16-bit 0xFFFD at an odd offset thus becomes 0, 0xFD, 0xFF.
  void Put(int bits, std::initializer_list<uint32_t> values) {
    const auto size = static_cast<size_t>(bits / 8);
    for (const uint32_t value : values) {
      while (bytes.size() % size != 0) bytes.push_back(0);
      for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
  }
  void Repeat(int bits, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Put(bits, {value});
  }
  void Text(std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
  }

  Bytes bytes;
};

struct Variation {
  int version = 116;
  uint32_t level = 1;
  uint32_t race = 2;
  uint32_t firstSkill = 1;
};

// A player at the defaults but for 7 mana, fame -3 and a poison of 2.
Bytes WriteByHand(const Variation& variation) {
  const int version = variation.version;
  const int trainedBits = version >= 116 ? 16 : 8;
  HandWriter out;
  out.Put(8, {0x32, 0x59});
  out.Text("Player");
  out.Text("bres_head34");
  out.Put(8, {1});
  // Up to version 86 the maxima of 60 and 75 are stored beside the current 100 and 7.
  version <= 86 ? out.Put(16, {100, 60, 7, 75}) : out.Put(16, {100, 7});
  out.Put(8, {variation.level});
  out.Put(32, {0, 0, 0, 400, 100});
  out.Put(16, {0xFFFD});
  out.Put(32, {0, variation.race});
  if (version >= 115) out.Put(8, {0});
  out.Put(8, {0x5a});
  out.Repeat(trainedBits, 15, 5);
  out.Repeat(trainedBits, 0, 7);
  out.Put(8, {0x5b, variation.firstSkill});
  for (uint32_t skill = 2; skill <= 20; ++skill) out.Put(8, {skill});
  out.Repeat(trainedBits, 0, 21);
  out.Repeat(trainedBits, 10, 20);
  out.Repeat(16, 0, 20);
  const auto section = [&](uint32_t tag, uint32_t value, int count) {
    out.Put(8, {tag});
    out.Repeat(16, value, count);
  };
  section(0x5c, 0, 7);
  section(0x5d, 0, 1);
  section(0x5e, 0xFFFF, 13);
  out.Put(8, {0x5f, 0, 0x02, 0, 0});
  for (const uint32_t tag : {0x60, 0x61, 0x62}) section(tag, 0, 1);
  // Tag 0x66 goes between 0x62 and 0x63, so the tags are not in rising order.
  if (version >= 90) section(0x66, 0, 1);
  for (const uint32_t tag : {0x63, 0x64}) section(tag, 0, 1);
  section(0x65, 1, 1);
  out.Put(8, {6, 23});
  out.Put(16, {0});
  out.Text("");
  out.Put(16, {2});
  out.Put(8, {0, 0});
  return out.bytes;
}

class PlayerSaveTest : public PlayerFixture {
 protected:
  Bytes Save() {
    SStream stream = SStream::OpenWrite();
    player.Save(stream, names_);
    EXPECT_TRUE(stream.Ok());
    return {stream.GetBuffer().begin(), stream.GetBuffer().end()};
  }

  bool Load(std::span<const uint8_t> bytes, int version = 116) {
    SStream stream = SStream::OpenRead(bytes);
    return player.Load(stream, version, names_);
  }

  // As between sessions: only the names that the saved game knows survive.
  void EmptyTheWorlds() {
    SStream writer = SStream::OpenWrite();
    names_.Serialize(writer, content);
    // The player's items point at types that the reset does away with, so the player has to let go
    // of them first.
    player.DropContent();
    content.Reset();
    savedNames_.assign(writer.GetBuffer().begin(), writer.GetBuffer().end());
  }

  void LookUpSavedNames() {
    SStream reader = SStream::OpenRead(savedNames_);
    names_.Serialize(reader, content);
  }

  void DefineTheRing() { DefineRing("Ring", {EffectKind::FortifyHp, 1}); }

  // Each source of magic adds its own bit to the maximum of hit points.
  void LiveALittle() {
    const auto fortify = [](int16_t amount) {
      return SEffect{.kind = EffectKind::FortifyHp, .magnitude = amount, .duration = 9};
    };
    SItemType& potion = DefineItem("Potion", ItemCategory::Potion, kOnlySubtype);
    potion.effects = SEffectList{{fortify(2)}};
    // The potion becomes inventory item 0 and the ring item 1, an order that the tests below rely
    // on.
    player.ApplyItemEffects(*player.AddItems(potion, 1));
    DefineTheRing();
    Wear(*content.itemTypes.FindType("Ring"), Hand::Second);
    player.ApplySpellEffects(DefineSpell("Spell", {fortify(4)}, SpellSchool::MagicItems),
                             {.noResist = true});
    player.LearnSpell("Spell");
    DefineAbility("Ability", {fortify(8)});
    player.GainAbility("Ability");
    DefineDisease("Disease", {fortify(16)});
    player.Infect("Disease");
    DefineQuest("Quest");
    player.AddQuest("Quest");
    player.SetQuestState("Quest", QuestOutcome::Failed);
    player.AddKnownName("Potion");
    player.EnsureMarkSlots();
    player.SetMarkSlot(1, {"base", "World", "base0101", "Map", 4, 5, 3});
    player.AddXp(1000);
  }

 private:
  SaveNames names_;
  Bytes savedNames_;
};

TEST_F(PlayerSaveTest, TheRecordIsWrittenAsLaidOutByHand) {
  player.SetMana(7);
  player.ChangeFame(-3);
  Afflict(EffectKind::Poison, 2);
  EXPECT_EQ(Save(), WriteByHand({}));
}

TEST_F(PlayerSaveTest, EveryOlderFormReadsAsTheSamePlayer) {
  // The versions stand on either side of the changes in the layout: 86 and 87, 89 and 90, 114 and
  // 115, and 115 against the 116 that is written back.
  for (const int version : {86, 87, 89, 90, 114, 115}) {
    ASSERT_TRUE(Load(WriteByHand({.version = version}), version)) << version;
    EXPECT_EQ(Save(), WriteByHand({})) << version;
  }
}

TEST_F(PlayerSaveTest, ADamagedRecordFailsAndChangesNothing) {
  LiveALittle();
  const Bytes before = Save();
  // Levels run from 1 to 99 and skills from 1 to 20. A race of 0x101 cut down to one byte would
  // pass for 1, so the whole number has to be checked.
  const Variation damages[] = {{.level = 0},    {.level = 100},    {.race = 6},
                               {.race = 0x101}, {.firstSkill = 0}, {.firstSkill = 21}};
  for (const Variation& damage : damages) EXPECT_FALSE(Load(WriteByHand(damage)));
  // A record cut off at any length fails, and the comparison after the loop shows that no failed
  // load changed the player halfway. Loading has to succeed as a whole before anything is taken
  // over.
  for (size_t size = 0; size < before.size(); ++size) {
    EXPECT_FALSE(Load(std::span(before).first(size))) << size;
  }
  EXPECT_EQ(Save(), before);
}

TEST_F(PlayerSaveTest, ALifeSurvivesSavingAndLoading) {
  LiveALittle();
  const Bytes saved = Save();
  // A reset under another prefix leaves the player untouched, while the next one, under base_,
  // does clear it.
  player.ResetToDefaults("other_");
  EXPECT_EQ(Save(), saved);
  player.ResetToDefaults("base_");
  EXPECT_EQ(player.GetMaxHp(), 60);
  EXPECT_FALSE(player.KnowsSpell("Spell"));

  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(Save(), saved);
  // 1 + 2 + 4 + 8 + 16 = 31, so a source that got lost or was counted twice would show in the sum.
  EXPECT_EQ(player.GetMaxHp(), 60 + 31);
  EXPECT_EQ(player.GetEquipped(EquipSlot::SecondRing), player.GetInventoryItem(1));
  EXPECT_TRUE(player.KnowsSpell("Spell"));
  EXPECT_TRUE(player.IsQuestFailed("Quest"));
  EXPECT_TRUE(player.KnowsName("Potion"));
  EXPECT_EQ(player.GetMarkSlots()[1].mapName, "base0101");
}

// A face that the worlds lack gives way to the race's own.
TEST_F(PlayerSaveTest, WhatTheWorldsNoLongerHaveIsDroppedAndTheDeadWake) {
  LiveALittle();
  player.SetHp(0);
  const Bytes saved = Save();
  EmptyTheWorlds();
  DefineTheRing();
  LookUpSavedNames();

  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(player.GetFaceName(), "bres_head00_raceetherim");
  EXPECT_EQ(player.GetHp(), 1);
  EXPECT_EQ(player.GetMaxHp(), 60 + 1);
  ASSERT_EQ(player.GetInventory().GetCount(), 1);
  // The potion at 0 is gone, so the ring moves from 1 to 0, and what the slot refers to has to
  // move along.
  EXPECT_EQ(player.GetEquipped(EquipSlot::SecondRing), player.GetInventoryItem(0));
  EXPECT_FALSE(player.HasQuest("Quest") || player.HasDisease() || player.KnowsName("Potion"));
}

}  // namespace
