/*
 * Checks how map objects of different kinds answer script commands, triggers, drawing and the
 * question whether they block. Each test puts a fresh type with Put, drives it, and then reads
 * what changed in the instance, the player, or the requests and boxes recorded by the stage and
 * the audience. The instance is shared by the types put within one test, so its flags, text and
 * container id carry over until the test overwrites them.
 */
#include "world/object_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ObjectReactionsTest : public ObjectFixture {
 protected:
  // Acts on the current type, so it must follow Put, which brings in a new type without the bits
  // given before.
  void Give(PlacementBit bit) { type->placement |= static_cast<uint16_t>(bit); }
};

TEST_F(ObjectReactionsTest, CommandsReadAndChangeTheInstance) {
  Put(ObjectKind::Lever);
  EXPECT_FALSE(Run(Command(Opcode::Close)).changed);
  EXPECT_EQ(Ask(Command(Opcode::IsDead)), 2);
  EXPECT_TRUE(Run(Command(Opcode::SetOn)).changed);
  EXPECT_EQ(Ask(Command(Opcode::IsOpened)), 1);
  EXPECT_TRUE(Run(Command(Opcode::SetHidden)).changed);
  EXPECT_EQ(Ask(Command(Opcode::IsVisible)), 0);
  // The state is kept as a signed byte: 0x1FE loses its high bit, and the remaining 0xFE reads
  // back as -2.
  Run(Command(Opcode::SetState, 0x1FE));
  EXPECT_EQ(Ask(Command(Opcode::GetState)), -2);
  EXPECT_FALSE(Run(Command(Opcode::GetHp)).result);

  // Unlike a door's, these wrap.
  for (const auto& [given, stored] : {std::pair{101, 100}, {160, 0}, {-15, 150}}) {
    // The lock counts in tens and wraps after sixteen steps: 101 gives 10 and reads 100, 160 gives
    // 16 and so 0, and -15 gives -1, which becomes 15 and reads 150. The trap value must stay 0,
    // so nothing may spill into it.
    Run(Command(Opcode::SetLockedState, given));
    EXPECT_EQ(Ask(Command(Opcode::GetLockedState)), stored);
    EXPECT_EQ(Ask(Command(Opcode::GetTrappedState)), 0);
  }
}

TEST_F(ObjectReactionsTest, ItemCommandsActOnTheOwnContainerOrThePileUnderfoot) {
  DefineItem("key", ItemCategory::Key, KeyType::Key);
  Put(ObjectKind::Container);
  // The instance has no container id yet, so the key has nowhere to go and the command leaves no
  // trace.
  Run(Command(Opcode::ReceiveItem, "key", 1));
  EXPECT_EQ(Ask(Command(Opcode::HasItem, "key")), 0);

  instance.containerId = map.AddContainer()->id;
  Run(Command(Opcode::FindItem, "key", 5));
  Run(Command(Opcode::RemoveItem, "key", 2));
  EXPECT_EQ(Ask(Command(Opcode::HasItem, "key")), 3);
  EXPECT_EQ(Ask(Command(Opcode::HasItem, "nothing")), 0);

  // The instance still carries the container id, but this kind does not use it. The search goes to
  // the player's square, which has no pile until the id is put there.
  Put(ObjectKind::TextureDecor);
  EXPECT_EQ(Ask(Command(Opcode::HasItem, "key")), 0);
  stage.grid->At(stage.playerSquare.x, stage.playerSquare.y).containerId = instance.containerId;
  EXPECT_EQ(Ask(Command(Opcode::HasItem, "key")), 3);
}

TEST_F(ObjectReactionsTest, PassagesLeadWhereTheirTextSays) {
  struct Case {
    ObjectKind kind;
    Trigger trigger;
    // The part before # is the destination, the part after it a question to ask first. An empty
    // question is not asked, and an empty destination leads nowhere.
    std::string text;
    // Helps to choose the number after "by": a stair gives 6 for 1 and 7 for 0, while a block
    // gives 5 for 0x0D, its low three bits. A hole goes by its Off flag instead.
    uint16_t lockTrap;
    bool off;
    Texts requests;
  };
  using enum ObjectKind;
  for (const Case& each : std::vector<Case>{
           {Stair, Trigger::Use, "there", 1, false, {"go to there by 6"}},
           {Stair, Trigger::Use, "there#Up?", 0, false, {"Up? go to there by 7"}},
           {Hole, Trigger::StepOn, "there#", 0, true, {"go to there by 2"}},
           {Hole, Trigger::StepOn, "there#Jump?", 0, true, {"Jump? go to there by 3 or back"}},
           {Hole, Trigger::StepOn, "there", 0, false, {"go to there by 4"}},
           {Hole, Trigger::Use, "there", 0, false, {}},
           {Teleport, Trigger::StepOn, "there#Go?", 0, false, {"Go? go to there by 1 or back"}},
           {Teleport, Trigger::StepOn, "there", 0, true, {}},
           {Block, Trigger::Use, "there", 0x0D, false, {"go to there by 5"}},
           {WallDecor, Trigger::Use, "there#Down?", 4, false, {"Down? go to there by 4"}},
           {WallFloorDecor, Trigger::Use, "#Down?", 4, false, {}},
       }) {
    Put(each.kind);
    Give(PlacementBit::Passage);
    // Replacing the whole instance also brings the flags back to their defaults, so no case
    // inherits Off from the one before.
    instance = {.text = each.text, .lockTrap = each.lockTrap};
    instance.Set(InstanceFlag::Off, each.off);
    Fire(each.trigger);
    EXPECT_EQ(stage.TakeRequests(), each.requests) << static_cast<int>(each.kind);
  }
  EXPECT_THAT(audience.TakeBoxes(), IsEmpty());
}

TEST_F(ObjectReactionsTest, WhatLeadsNowhereMayShowItsText) {
  instance.text = "words";
  for (const ObjectKind kind : {ObjectKind::WallDecor, ObjectKind::Table, ObjectKind::Block,
                                ObjectKind::WallFloorDecor, ObjectKind::Hole}) {
    Put(kind);
    Fire(Trigger::Use);
    Fire(Trigger::StepOn);
    // Both triggers are fired but one box is expected, so just one of them makes these kinds
    // speak.
    const bool speaks = kind == ObjectKind::WallDecor || kind == ObjectKind::Table;
    EXPECT_EQ(audience.TakeBoxes(), speaks ? Texts{"expanded words"} : Texts{});
  }
  EXPECT_THAT(stage.TakeRequests(), IsEmpty());
}

TEST_F(ObjectReactionsTest, BlockingDependsOnKindSolidityAndState) {
  // Whether it blocks: without an instance, on, off, hidden.
  const auto blocking = [&](ObjectKind kind, bool solid = false) {
    Put(kind);
    if (solid) Give(PlacementBit::Solid);
    std::string pattern = type->IsBlocking(nullptr) ? "#" : ".";
    // Bit 0 makes the object visible and bit 1 turns it off. A door's "..#." therefore means that
    // it blocks only with an instance that is off and visible.
    for (const uint8_t flags : Bytes{0x01, 0x03, 0x00}) {
      instance.flags = flags;
      pattern += type->IsBlocking(&instance) ? '#' : '.';
    }
    return pattern;
  };
  using enum ObjectKind;
  for (const ObjectKind kind : {Wall, Stand, Table}) EXPECT_EQ(blocking(kind), "###.");
  for (const ObjectKind kind : {Web, WallOfForce}) EXPECT_EQ(blocking(kind), "##..");
  for (const ObjectKind kind : {Block, Block2, BlockAnim, Tree, Bush}) {
    // The first four characters are without Solid, the last four with it. The two calls may run in
    // either order, because each puts its own type and sets the flags itself.
    EXPECT_EQ(blocking(kind) + blocking(kind, true), "....###.");
  }
  for (const ObjectKind kind : {Pillar, Flower, Hole, Trap})
    EXPECT_EQ(blocking(kind, true), "....");
  EXPECT_EQ(blocking(Stair), "####");
  EXPECT_EQ(blocking(Door), "..#.");
}

TEST_F(ObjectReactionsTest, WallSwitchesFlipButPlatesAndTornWebsOnlyRedraw) {
  for (const ObjectKind kind : {ObjectKind::Lever, ObjectKind::SecretSwitch}) {
    Put(kind);
    EXPECT_FALSE(Fire(Trigger::Hit));
    EXPECT_TRUE(Fire(Trigger::Use) && IsOff(&instance));
    // The second use turns the switch on again, so the next kind starts from the same state.
    EXPECT_TRUE(Fire(Trigger::Use) && !IsOff(&instance));
  }
  Put(ObjectKind::FloorSwitch);
  EXPECT_TRUE(Fire(Trigger::StepOn) && !IsOff(&instance));
  Put(ObjectKind::Web);
  // The second blow still asks for a redraw, but the web stays off instead of flipping back.
  for (int blow = 0; blow < 2; ++blow) EXPECT_TRUE(Fire(Trigger::Hit) && IsOff(&instance));
}

TEST_F(ObjectReactionsTest, AFlowerWithAPickedPictureYieldsItsIngredientOnce) {
  DefineItem("sage", ItemCategory::Ingredient, 1);
  Put(ObjectKind::Flower, 1).itemName = "sage";
  EXPECT_FALSE(Fire(Trigger::Use));

  Put(ObjectKind::Flower, 2).itemName = "sage";
  EXPECT_TRUE(Fire(Trigger::Use));
  EXPECT_FALSE(Fire(Trigger::Use));
  EXPECT_EQ(player.CountItemsNamed("sage"), 1);
  EXPECT_THAT(audience.TakeBoxes(), ElementsAre(testing::MatchesRegex("You have found .*sage\\.")));
  EXPECT_EQ(audience.lastSound, "");
  EXPECT_EQ(Build().parts[0].picture, 101);
}

TEST_F(ObjectReactionsTest, SpikesHurtThenSinkBackOrResetWhenLeft) {
  Put(ObjectKind::Trap, 2);
  instance.SetSpikeDamage(30);
  // The spikes go through their phases while the player stands here. With the player elsewhere, a
  // single update puts the phase back to 0, as the later step shows.
  stage.playerSquare = kAt;
  Fire(Trigger::StepOn);
  EXPECT_THAT(audience.TakeEvents(),
              ElementsAre(FormatText("hit %d from -1", 30 - player.GetArmorClass())));

  std::vector<int> elevations;
  while (instance.GetSpikePhase() != 0) {
    type->UpdateCell(View());
    elevations.push_back(cell.object.elevation);
  }
  EXPECT_THAT(elevations, ElementsAre(-8000, -10000, -15000, -20000, -25000, -30000, 0));
  EXPECT_EQ(instance.GetSpikeDamage(), 30);

  Fire(Trigger::StepOn);
  stage.playerSquare = {};
  type->UpdateCell(View());
  EXPECT_EQ(instance.GetSpikePhase(), 0);

  // The phase is stored with a sign: one below 0 counts up to rest.
  instance.SetSpikePhase(-2);
  EXPECT_EQ(instance.GetSpikeDamage(), 30);
  stage.playerSquare = kAt;
  elevations.clear();
  while (instance.GetSpikePhase() != 0) {
    type->UpdateCell(View());
    elevations.push_back(cell.object.elevation);
  }
  // The phases -2 and -1 are drawn at 5000 times their distance from rest: 10000, then 5000.
  EXPECT_THAT(elevations, ElementsAre(10000, 5000));
}

TEST_F(ObjectReactionsTest, PeopleAnswerAKnockAndReportHarm) {
  Put(ObjectKind::CityDoor);
  Fire(Trigger::Use);
  stage.isAtHome = false;
  Fire(Trigger::Use);
  Put(ObjectKind::Npc);
  Fire(Trigger::Use);
  // With somebody at home the quiet knock is followed by the entry; with nobody there it ends at
  // the knock.
  EXPECT_THAT(stage.TakeRequests(),
              ElementsAre("quiet knock", "entered", "quiet knock", "plain knock"));

  DefineSpell("heal", {{.kind = EffectKind::RestoreHp}});
  DefineSpell("venom", {{.kind = EffectKind::Poison}});
  for (const char* spell : {"heal", "unknown", "venom"}) {
    stage.spellName = spell;
    Fire(Trigger::Spell);
  }
  Fire(Trigger::Hit);
  // The two boxes are for the poison and the blow; healing and an unknown spell bring none.
  EXPECT_EQ(audience.TakeBoxes(), Texts(2, "You've tried to attack peaceful people!"));
  EXPECT_EQ(player.GetCrime(), 10);
}

}  // namespace
