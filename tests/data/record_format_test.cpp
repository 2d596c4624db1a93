// The bytes here are worked out by hand: a round trip alone says nothing about a format.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/items/item_container.h"
#include "support/sample_content.h"

namespace {

using testing::ElementsAre;

// A drop stores its type as an index into this list, so the order matters: 1 is axe, 2 is bow, and
// the empty name at 0 stands for a random item.
const std::vector<std::string> kItemTypes = {"", "axe", "bow"};

// Reads the bytes, and expects the record to write the very same.
template <class Record, class... Context>
Record Exactly(const Bytes& bytes, int version, Context&&... context) {
  // The context is passed on as lvalues because it is needed twice. Forwarding it would let the
  // read move it away before the write.
  auto record = RecordFrom<Record>(bytes, version, context...);
  EXPECT_EQ(BytesOf(record, version, context...), bytes);
  return record;
}

// Returns the state of the stream instead of failing the test, for records that are meant to be
// refused.
template <class Record>
bool Loads(const Bytes& bytes) {
  SStream stream = SStream::OpenRead(bytes);
  Record().Serialize(stream, kWorldVersion);
  return stream.Ok();
}

// clang-format off
TEST(RecordFormatTest, EffectStoresItsRadiusLastAndOnlyFromVersion25) {
  // The text comes first and the kind, 26, last. The zero after the text's own end is padding that
  // brings the 16-bit numbers to an even offset, and 0xFE, 0xFF is -2.
  Bytes bytes = {5, 'x', 0, 0, 0xFE, 0xFF, 2, 0, 3, 0, 4, 0, 7, 1, 26};
  SEffect expected = {EffectKind::Poison, -2, 2, 3, 4, 0, 7, UseClass::OnStrike, "x"};
  EXPECT_EQ(Exactly<SEffect>(bytes, 24), expected);
  bytes.push_back(expected.radius = 9);
  EXPECT_EQ(Exactly<SEffect>(bytes, 25), expected);
}

TEST(RecordFormatTest, OldEffectListHasAWordBeforeItsCount) {
  // Three zeros after the tag 6 align the 32-bit 75. At version 83 a 16-bit word stands between it
  // and the count, so the same empty list is two bytes longer than at 84.
  EXPECT_EQ(Exactly<SEffectList>({6, 0, 0, 0, 75, 0, 0, 0, 0, 0, 0, 0}, 83).value, 75);
  EXPECT_EQ(Exactly<SEffectList>({6, 0, 0, 0, 75, 0, 0, 0, 0, 0}, 84).value, 75);
}

TEST(RecordFormatTest, Spell) {
  const auto spell = Exactly<SSpell>({
      4, 'n', 0, 'N', 0, 'd', 0, 'f', 0, 'p', 0, 'h', 0, 'q', 0, 'c', 0, 's', 0, 0,
      60, 0, 10, 0, 50, 0, 0, 0,  // value, cost, cost per level, no effects
      5, 2, 0, 0, 0}, kWorldVersion);
  // The texts are different letters, so joining them shows at once whether two of them changed
  // places in the reading.
  EXPECT_EQ(spell.flightEffect + spell.flightPalette + spell.hitEffect + spell.hitPalette +
            spell.castSound + spell.hitSound, "fphqcs");
  // The cost per level is in hundredths: 10 + 50 * 10 / 100 = 15.
  EXPECT_EQ(spell.GetCostAt(10), 15);
  EXPECT_EQ(spell.GetSchoolSkill(), Skill::UndeadMagic);
  EXPECT_EQ(spell.delivery, SpellDelivery::Touch);
}

TEST(RecordFormatTest, ItemType) {
  // The 1 before the list tag 6 says that a list follows. Padding is counted from the start of the
  // whole record: 75 lands at offset 20, and two zeros after the list's count bring the price to
  // 28. The bytes 1, 1 are a weight of 257, and 0xF4, 1 a maxValue of 500.
  const auto type = Exactly<SItemType>({
      21, 'n', 0, 0, 'l', 0, 'N', 0, 'r', 0, 'i', 0, 'f', 0, 0,
      1, 6, 0, 0, 0, 75, 0, 0, 0, 0, 0,  // an empty effect list worth 75
      0, 0, 200, 0, 0, 0,                // price
      1, 1, 7, 0, 12, 0, 3, 0, 30, 0, 0xF4, 1,
      2, 1, 4, 2, 0x02, 5, 9}, kWorldVersion);
  EXPECT_EQ(type.lookName + type.readText + type.iconPalette + type.fpsPalette, "lrif");
  // The empty list still carries its own worth: 200 + 75 = 275.
  EXPECT_EQ(type.GetValue(GameContent()), 275);
  EXPECT_THAT((std::vector<int>{type.weight, type.minDamage, type.maxDamage, type.armorClass,
                                type.enchantCapacity, type.maxValue, type.lootClass, type.outfit,
                                type.lootWeight}),
              ElementsAre(257, 7, 12, 3, 30, 500, 2, 5, 9));
  EXPECT_TRUE(type.Is(WeaponType::Axe) && type.Has(ItemFlag::LightWeapon));
  EXPECT_EQ(type.alignment, Alignment::Evil);
}

TEST(RecordFormatTest, ItemTypeOfVersion63HasASpareTextAndNoOutfit) {
  // The empty text between 'N' and 'r' is the spare one, and the flag for an effect list is 0. The
  // tail has five bytes where the newer form has seven, so lootWeight comes to 1 without being
  // stored.
  const auto type = Exactly<SItemType>({
      21, 'n', 0, 0, 0, 'N', 0, 0, 'r', 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 1, 0, 0}, 63);
  EXPECT_EQ(type.readText, "r");
  EXPECT_EQ(type.price, 9);
  EXPECT_FALSE(type.effects);
  EXPECT_EQ(type.lootWeight, 1);
}

TEST(RecordFormatTest, FirstPersonRecordStoresItsStillFrameBeforeItsOffsets) {
  // 0xFF and 0xEC are signed bytes, -1 for the still frame and -20 for the vertical offset. The
  // zero behind the text 's' and its end aligns the count of pictures.
  const auto hand = Exactly<SFpsItem>({
      57, 'n', 0, 4, 0, 0, 80, 0, 0, 0, 2, 0xFF, 1, 10, 0xEC, 'p', 0, 's', 0, 0,
      1, 0, 'a', 0, 1, 0, 'b', 0}, kWorldVersion);
  EXPECT_THAT((std::vector<int>{hand.arrowPercent, hand.actionFrame, hand.stillFrame,
                                hand.horizontalOffset, hand.verticalOffset}),
              ElementsAre(80, 2, -1, 10, -20));
  EXPECT_EQ(hand.palette2 + hand.sound + hand.pictureNames.at(0) + hand.palettes.at(0), "psab");
}

TEST(RecordFormatTest, ContainerNumbersItsDropsByTheWorldsIndex) {
  // Each drop is a full record with its own tag 24, padded so that its index sits at an even
  // offset. The 100, 100 of the second drop match the defaults of SItemDrop.
  const auto chest = Exactly<SItemContainer>({
      75, 3, 1, 4, 5, 0, 2, 0,
      24, 0, 2, 0, 3, 1, 50, 80,
      24, 0, 0, 0, 1, 4, 100, 100}, kWorldVersion, kItemTypes);
  EXPECT_THAT(chest.drops, ElementsAre(SItemDrop{"bow", 3, 1, 50, 80}, SItemDrop{"", 1, 4}));
  EXPECT_EQ(chest.y, 5);
}

TEST(RecordFormatTest, DropOfAnUnknownTypeNeitherTurnsRandomNorCanBeWritten) {
  // Index 3 lies past the three names. An empty name alone would mean a random item, so the 5
  // tries in the bytes have to come out as 0.
  EXPECT_EQ(RecordFrom<SItemDrop>({24, 0, 3, 0, 5, 1, 100}, 27, kItemTypes).tries, 0);
  SStream stream = SStream::OpenWrite();
  SItemDrop{"mace"}.Serialize(stream, kWorldVersion, kItemTypes);
  EXPECT_FALSE(stream.Ok());
}

TEST(RecordFormatTest, BaseTypeGetsTheFramesOfItsKindAndLosesEmptyPalettes) {
  // Reading changes this record, so it can't be checked by writing it back: one frame becomes ten,
  // and of the four palettes the empty first one is kept while the two other empty ones go.
  const auto base = RecordFrom<SMonsterBaseType>({
      29, 'n', 0, 0, 0, 0, 1, 0, 'a', 0,  // a single frame
      'z', 0, 'A', 0, 'H', 0, 'D', 0, 'V', 0,
      0x2C, 1, 0, 0, 0, 0, 0xD0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 199, 0,
      4, 6, 7, 8, 9, 0, 4, 0, 0, 0, 'p', 0, 0, 3, 'm', 0}, kWorldVersion);
  EXPECT_EQ(base.pictureNames.size(), 10U);
  EXPECT_EQ(base.pictureIds.size(), 10U);
  EXPECT_THAT(base.palettes, ElementsAre("", "p"));
  EXPECT_EQ(base.attackSound + base.hurtSound + base.deathSound + base.voiceSound, "AHDV");
  EXPECT_THAT((std::vector<int>{base.pictureFlag, base.size, base.placementFlag, base.pathFlag,
                                base.hundredths.maxHp, base.hundredths.personality}),
              ElementsAre(6, 7, 8, 9, 2000, 199));
  EXPECT_EQ(base.attackKind, AttackKind::Missile);
}

TEST(RecordFormatTest, PersonBaseTypeWritesItsTenFrames) {
  // With all ten frames and no empty palette there is nothing to fill in or drop, so the bytes
  // come back unchanged.
  const auto base = Exactly<SMonsterBaseType>({
      29, 'n', 0, 'D', 0, 'P', 0, 0, 10, 0,
      'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0, 'f', 0, 'g', 0, 'h', 0, 'i', 0, 'j', 0,
      'z', 0, 'A', 0, 'H', 0, 'D', 0, 'V', 0,
      0x2C, 1, 0x58, 2, 200, 0, 0xD0, 7, 0x10, 0x27, 200, 0, 0x2C, 1, 0x2C, 1, 0x2C, 1, 0x2C, 1,
      4, 6, 1, 8, 9, 0, 1, 0, 'p', 0, 2, 'm', 0}, kWorldVersion);
  EXPECT_EQ(base.kind, MonsterKind::Person);
  EXPECT_EQ(base.GetPicture(), "j");
  EXPECT_EQ(base.displayName + base.pluralName + base.paralysedPalette + base.missileItemName,
            "DPzm");
  EXPECT_EQ(base.hundredths.xp, 10000);
  EXPECT_EQ(base.attackKind, AttackKind::Melee);
}

TEST(RecordFormatTest, MonsterType) {
  // The ten 16-bit numbers count from 1 to 10, so a value tells its own place: xp is the fifth and
  // Endurance the eighth. The loot in front of them is a nested drop of index 1, axe.
  const auto type = Exactly<SMonsterType>({
      31, 'n', 0, 'b', 0, 'N', 0, 'p', 0, 't', 0, 0, 0, 0,
      1, 0, 24, 0, 1, 0, 1, 1, 100, 100,
      1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0, 10, 0,
      3, 11, 0x0C, 5, 'm', 0, 12, 13, 14}, kWorldVersion, kItemTypes);
  EXPECT_EQ(type.baseTypeName + type.talkName + type.missilePicture + type.loot.at(0).typeName,
            "btmaxe");
  EXPECT_THAT((std::vector<int>{type.armourClass, type.xp, type.GetBaseAttribute(Attribute::Endurance),
                                type.level, type.perception, type.placementFlag, type.pathFlag}),
              ElementsAre(3, 5, 8, 11, 12, 13, 14));
  EXPECT_TRUE(type.IsUndead());
}

TEST(RecordFormatTest, Person) {
  // Of the pair the second text is stored first, so text1 is the '1' behind the '2'. The talk
  // table is empty, which leaves the person without a talk.
  const auto person = Exactly<SNpc>({
      42, 'n', 0, 'N', 0, 0, 'f', 0, 'i', 0, 'w', 0, 'g', 0, 0, 0,
      0xF4, 1, 0, 0, 3, 0, 0x81, 0, 0, 12, 14, 40, 20, 0x03, 50, 0,
      1, 0, 1, 0, 41, '2', 0, '1', 0,  // one pair of texts
      0, 2, 0xFF}, kWorldVersion, STalkTable());
  EXPECT_EQ(person.faceName + person.interiorName + person.welcomeText + person.priceGlobal +
            person.textPairs.at(0).text1, "fiwg1");
  EXPECT_THAT((std::vector<int>{person.maxPayment, person.lootClass, person.priceFactor,
                                person.trainingLimit, person.enchantPower, person.maxCardBet}),
              ElementsAre(500, 3, 12, 40, 20, 50));
  EXPECT_EQ(person.trainedSkill, Skill::Repair);
  EXPECT_TRUE(person.Trades(ItemCategory::Potion) && person.IsOpen(true) && !person.IsOpen(false));
  EXPECT_FALSE(person.talk);
}

TEST(RecordFormatTest, SmallRecords) {
  // The colour is little endian, 0x1F, 0xF8 for 0xF81F, and 0xFD is a signed -3.
  const auto sky = RecordFrom<SSkyType>({65, 'n', 0, 0, 4, 30, 0x1F, 0xF8, 60, 0xFD}, 76);
  EXPECT_EQ(sky.pictureName, "n");
  EXPECT_THAT((std::vector<int>{sky.weather, sky.color, sky.light, sky.param}),
              ElementsAre(30, 0xF81F, 60, -3));

  const auto anim = Exactly<SAnim>({58, 'n', 0, 'm', 0, 0, 1, 0, 'p', 0, 1, 0, 2, 0, 0, 0}, 112);
  EXPECT_EQ(anim.music, "m");
  EXPECT_EQ(anim.GetFrame(0).duration, 0);

  const auto scene = Exactly<SPicture>({54, 'n', 0, 0, 'm', 0, 1, 0, 55, 'p', 0, 't', 0, 's', 0}, 113);
  EXPECT_EQ(scene.music + scene.pages.at(0).script, "ms");

  const auto recipe = Exactly<SPotionRecipe>({
      15, 'n', 0, 2, 3, 0, 17, 0, 'd', 0, 0, 0, 0, 'r', 0, 0, 1, 0, 0xCE, 0xFF, 3, 0, 4, 0, 25}, 1);
  EXPECT_EQ(recipe.slots[1].text, "d");
  EXPECT_EQ(recipe.magnitudePerSkill, -50);

  EXPECT_THAT(Exactly<SScript>({40, 'n', 0, 0, 2, 0, 7, 8}, 51).code, ElementsAre(7, 8));
  EXPECT_EQ(Exactly<SSkill>({81, 'n', 0, 'L', 0, 'M', 0, 'S', 0, 4, 9, 'd', 0}, 110).shortName, "S");
  EXPECT_FALSE(Exactly<SItemPicture>({23, 'n', 0, 0, 0, 0, 0, 0}, 46).onDemand);
}

TEST(RecordFormatTest, DiseaseKeepsItsSeverityBeforeItsEffectsAndAnAbilityHasNone) {
  // The 3 behind the display name is the severity, and the count follows at offset 6. The ability
  // below has a zero in that place, which is mere padding for its count.
  const auto disease = Exactly<SDisease>({
      13, 'n', 0, 'D', 0, 3, 1, 0,
      5, 'x', 0, 0, 130, 0, 0, 0, 0, 0, 0, 0, 0, 3, 17, 0}, kWorldVersion);
  EXPECT_EQ(disease.displayName, "D");
  EXPECT_EQ(disease.severity, 3);
  EXPECT_THAT(disease.effects, ElementsAre(SEffect{.kind = EffectKind::ResistDisease,
                                                   .magnitude = 130,
                                                   .useClass = UseClass::Constant,
                                                   .text = "x"}));

  const auto ability = Exactly<SAbility>({
      11, 'n', 0, 'A', 0, 0, 1, 0,
      5, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 3, 2, 0}, kWorldVersion);
  EXPECT_EQ(ability.displayName, "A");
  EXPECT_THAT(ability.effects, ElementsAre(SEffect{.kind = EffectKind::FortifyAttribute,
                                                   .magnitude = 2,
                                                   .index = 1,
                                                   .useClass = UseClass::Constant}));
}

TEST(RecordFormatTest, SpellEffectPassesOverItsSpareTextUpToVersion108) {
  // The text 's' has to be skipped to reach the picture count at offset 6. At version 109 the
  // count follows the animation byte directly, at offset 4.
  const auto older = RecordFrom<SSpellEffect>({
      49, 'n', 0, 1, 's', 0, 1, 0, 'p', 0, 1, 0, 'q', 0}, 108);
  EXPECT_THAT(older.pictureNames, ElementsAre("p"));
  EXPECT_THAT(older.palettes, ElementsAre("q"));
  EXPECT_EQ(older.animation, SpellAnimation::Looping);

  const auto newer = Exactly<SSpellEffect>({49, 'n', 0, 2, 1, 0, 'p', 0, 0, 0}, 109);
  EXPECT_THAT(newer.pictureNames, ElementsAre("p"));
  EXPECT_EQ(newer.animation, SpellAnimation::HitFromFrameOne);
  EXPECT_THAT(RecordFrom<SSpellEffect>({49, 'n', 0, 0, 0, 0, 0, 0}, 25).pictureNames,
              testing::IsEmpty());
}

TEST(RecordFormatTest, NamedEntries) {
  // The flag for a selectable face is the last byte from version 11 on. A record of version 10
  // ends before it and reads as false.
  EXPECT_TRUE(Exactly<SFace>({38, 'n', 0, 1}, 11).selectable);
  EXPECT_FALSE(RecordFrom<SFace>({38, 'n', 0}, 10).selectable);

  const auto quest = Exactly<SQuest>({9, 'n', 0, 'T', 0, 'D', 0}, kWorldVersion);
  EXPECT_EQ(quest.title + quest.description, "TD");

  const auto race = Exactly<SRace>({79, 'n', 0, 'R', 0, 'a', 0, 'd', 0, 'x', 0}, 52);
  EXPECT_EQ(race.displayName + race.abilityName + race.description + race.extraText, "Radx");
  EXPECT_TRUE(RecordFrom<SRace>({79, 'n', 0, 'R', 0, 'a', 0, 'd', 0}, 51).extraText.empty());

  const auto attribute = Exactly<SAttribute>({83, 'n', 0, 'L', 0, 'S', 0}, kWorldVersion);
  EXPECT_EQ(attribute.name.GetText() + attribute.longName + attribute.shortName, "nLS");
}

TEST(RecordFormatTest, NumbersThatWouldIndexPastATableFailTheLoad) {
  // The kind is the byte before the radius: 58 is accepted and 59 refused. For a skill the bound
  // lies between 5 and 6.
  EXPECT_TRUE(Loads<SEffect>({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 58, 0}));
  EXPECT_FALSE(Loads<SEffect>({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 59, 0}));
  EXPECT_TRUE(Loads<SSkill>({81, 'n', 0, 0, 0, 0, 5, 9, 0}));
  EXPECT_FALSE(Loads<SSkill>({81, 'n', 0, 0, 0, 0, 6, 9, 0}));
  // The count 0xFFFF promises 65,535 effects, yet no byte follows it, so the load has to fail.
  EXPECT_FALSE(Loads<SAbility>({11, 'n', 0, 0, 0xFF, 0xFF}));
}
// clang-format on

}  // namespace
