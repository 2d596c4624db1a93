/*
 * Covers what happens when the player uses, taps or steps into something, and how the resulting
 * boxes and screens answer. A use finds the thing ahead and runs its script or its built-in
 * reaction; messages and questions then wait in a queue until a box shows them, and an answer is
 * handed back to the script. The tests share the arena's square ahead, and many count runs in the
 * object's state or read the text that was dismissed. Held input gets special care, since one
 * press must not act on two things.
 */
#include <memory>
#include <utility>
#include <vector>

#include "data/content.h"
#include "data/player/player.h"
#include "game/interaction/interaction.h"
#include "game/screen/play_test.h"
#include "script/script_engine.h"
#include "support/loaded_dice.h"
#include "support/sample_content.h"
#include "world/database/world_db_set.h"

namespace {

using testing::HasSubstr;
using testing::Not;

using UsingTest = PlayTest;

TEST_F(UsingTest, AScriptReplacesTheReactionAndAFittingHidesItsWall) {
  SResourceEx& lever = PutOnWallAhead(ObjectKind::Lever);
  SResourceEx& wall = AddInstance(kAhead);
  // The lever hangs on the side of the square and the plain wall is the object of the same square,
  // so one use could reach either.
  Square(kAhead).objectObjectId = wall.id;
  GiveScript(wall, R"(message("Cold stone.");)");
  Play(Key::Use);
  EXPECT_TRUE(IsOff(&lever));

  GiveScript(lever, R"(message("Stuck.");)");
  Play(Key::Use);
  EXPECT_THAT(DismissMessages(), HasSubstr("Stuck."));
  // Without a script the first use switched the lever off. A second built-in reaction would have
  // switched it again, so its unchanged state shows that the script ran in its place.
  EXPECT_TRUE(IsOff(&lever));

  // The side still carries the lever's id and script, but its type is now a sign. Using it says
  // nothing, and the wall behind stays silent as well.
  Square(kAhead).sideType[kSouthSide] = &NewType(ObjectKind::Sign);
  Play(Key::Use);
  EXPECT_EQ(DismissMessages(), "");

  lever.Clear(InstanceFlag::Visible);
  Play(Key::Use);
  EXPECT_THAT(DismissMessages(), HasSubstr("Cold stone."));
}

TEST_F(UsingTest, APenHeldOnTheViewActsOnceAndDoesNotAnswerWhatItOpens) {
  SResourceEx& lever = PutOnWallAhead(ObjectKind::Lever);
  // The state counts the runs. The first use makes it 1 and is silent, and later ones open a box.
  // Had the pen acted on several of its six frames, the state would be past 1.
  GiveScript(lever, R"(setstate(getstate() + 1); if (getstate() > 1) message("Clank.");)");
  const auto holdAt = [&](Point at) {
    PenDown(at);
    Frames(6);
    PenUp();
  };
  holdAt(Ui().ViewRect().Centre());
  EXPECT_EQ(lever.state, 1);

  Play(Key::Use);
  // The place of Ok is noted while a box is open. The pen then goes down there on the bare view,
  // so the new box opens with Ok under the pen, and lifting it must not press the button.
  const Point overOk = Control(kAnswerOk)->GetRect().Centre();
  Answer("Ok");
  holdAt(overOk);
  EXPECT_TRUE(Shows("Clank."));
}

TEST_F(UsingTest, LinesShareABoxUntilAnotherEventComesBetween) {
  RunScript(R"(message("One."); message("Two."); "player".turn("west"); message("Three.");)");
  Settle();
  EXPECT_THAT(Text(), HasSubstr("One. Two."));
  EXPECT_THAT(Text(), Not(HasSubstr("Three.")));
  // The key is pressed while the first box is up. The player must stay on the middle square, so it
  // is not taken as a step, and the turn and the third message follow in order.
  Play(Key::Forward);
  EXPECT_THAT(DismissMessages(), HasSubstr("Three."));
  EXPECT_EQ(Game().position.angle, 90);
  EXPECT_EQ(Here(), kMiddle);
}

TEST_F(UsingTest, AnAnswerRunsTheScriptAgainButAPlainOkDoesNot) {
  SResourceEx& well = PutOnWallAhead(ObjectKind::Lever);
  // An answer of 0 means that nothing has been answered yet, and 1 means yes. Each round runs the
  // script twice, once to ask and once to reply, so two rounds leave the state at 4. A run caused
  // by the Ok under the reply would raise it further.
  GiveScript(well, R"(
    setstate(getstate() + 1);
    if (answer() == 0) questionyesno("Drink?");
    else if (answer() == 1) message("Sweet.");
    else message("Thirsty.");)");
  for (const auto& [button, reply] : {std::pair{"Yes", "Sweet."}, {"No", "Thirsty."}}) {
    Play(Key::Use);
    Answer(button);
    EXPECT_THAT(DismissMessages(), HasSubstr(reply));
  }
  EXPECT_EQ(well.state, 4);
}

TEST_F(UsingTest, TheChosenRowGoesBackToTheScript) {
  // The first run shows the list and the second reads the choice. Ok returns the row's key, p, and
  // not its label, while Cancel returns an empty string. Setting the state back to 0 lets the next
  // round ask again.
  GiveScript(PutOnWallAhead(ObjectKind::Lever), R"(
    if (getstate() == 0) {
      createobjectlist("Fruit");
      addobjecttolist("a", "Apple");
      addobjecttolist("p", "Pear");
      showobjectlist();
      setstate(1);
    } else {
      message("<" + getobjectlistresult() + ">");
      setstate(0);
    })");
  for (const auto& [button, reply] : {std::pair{"Ok", "<p>"}, {"Cancel", "<>"}}) {
    Play(Key::Use);
    TapText("Pear");
    Answer(button);
    EXPECT_THAT(DismissMessages(), HasSubstr(reply));
  }
}

// A question waits among the events, and its box waits for the player, while the game goes on. It
// keeps what asked by name, and is answered to whatever bears that name by then.
class WaitingQuestionTest : public PlayTest {
 protected:
  // The move is queued before the question, so by the time the box opens the player is in the
  // cellar and the lever is on a map that was left.
  static constexpr std::string_view kWellScript = R"(
    if (answer() == 0) { "player".move("base_vault"); questionyesno("Drink?"); }
    else if (answer() == 1) message("Sweet.");
    else message("Thirsty.");)";

  void SetUp() override {
    PlayTest::SetUp();
    AddPlace(kCellar, "base_vault", {3, 3});
  }

  // As a load does: the maps are freed, the base world is read again, and the player is put back.
  void LoadTheMapsAnew() {
    SWorldDbSet& worlds = Game().worlds;
    // The script context holds a pointer to the object that it runs for, so it is reset before the
    // world that owns the object is removed.
    Game().scripts.Reset();
    worlds.Worlds().Remove(worlds.GetCurrentWorld());
    ASSERT_EQ(worlds.OpenAndLoad(kBaseDatabase, kBaseWorld), WorldLoad::Loaded);
    Enter(kWest);
  }
};

TEST_F(WaitingQuestionTest, TheScriptHearsTheAnswerAfterItsMapWasLeft) {
  GiveScript(PutOnWallAhead(ObjectKind::Lever), kWellScript);
  Play(Key::Use);
  ASSERT_TRUE(Shows("Drink?"));
  EXPECT_EQ(Window().GetMap(), &Map(kCellar));
  Answer("No");
  EXPECT_THAT(DismissMessages(), HasSubstr("Thirsty."));
}

TEST_F(WaitingQuestionTest, AfterALoadTheAnswerGoesToWhatIsThereNow) {
  GiveScript(PutOnWallAhead(ObjectKind::Lever), kWellScript);
  Play(Key::Use);
  ASSERT_TRUE(Shows("Drink?"));
  LoadTheMapsAnew();
  // A new lever takes the place of the one that asked, and the answer must reach it by name, as
  // the old instance went with its map.
  GiveScript(PutOnWallAhead(ObjectKind::Lever), kWellScript);
  Answer("Yes");
  EXPECT_THAT(DismissMessages(), HasSubstr("Sweet."));

  // The lever of the fresh map is gone by the answer, which is still taken.
  Play(Key::Use);
  ASSERT_TRUE(Shows("Drink?"));
  LoadTheMapsAnew();
  Answer("Yes");
  EXPECT_EQ(Game().scripts.GetContext().answer, RunContext::kAnswerYes);
  // The answer is recorded although no object bears the name any more, so the script does not run
  // and no message appears.
  EXPECT_EQ(Game().scripts.GetContext().object, nullptr);
  EXPECT_EQ(DismissMessages(), "");
}

// The box that answered is gone from the screen but not yet freed when its handler opens the next.
TEST_F(UsingTest, ABoxOpenedByTheAnswerOfAnotherShowsAndAnswers) {
  std::vector<int> answers;
  Game().boxes.Ask("First?", kAnswerYesNo, GameMode::Message, [&](int answer) {
    answers.push_back(answer);
    // Asked from inside the first box's handler. The first answer is recorded before this call, so
    // the list keeps the order in which the player answered.
    Game().boxes.Ask("Second?", kAnswerOk | kAnswerCancel, GameMode::StealQuestion,
                     [&](int next) { answers.push_back(next); });
  });
  Settle();
  Answer("Yes");
  EXPECT_TRUE(Shows("Second?"));
  EXPECT_EQ(Game().prompts.GetMode(), GameMode::StealQuestion);
  Answer("Cancel");
  EXPECT_THAT(answers, testing::ElementsAre(kAnswerYes, kAnswerCancel));
  EXPECT_TRUE(Game().prompts.IsPlaying());
  EXPECT_FALSE(Shows("Second?"));
}

TEST_F(UsingTest, AHouseDoorKeepsItsHours) {
  SResourceEx& door = PutOnWallAhead(ObjectKind::CityDoor);
  // The door names nobody yet, so there is no one to answer it.
  Play(Key::Forward);
  EXPECT_THAT(DismissMessages(), HasSubstr("No answer"));

  SNpc& keeper = Game().content.people.Insert(Named<SNpc>("keeper"));
  keeper.interiorName = "shop";
  // The game starts by day, so a night-only house is shut. The hours are then swapped and the
  // clock moved to 10 pm to test the opposite case.
  keeper.openHours = SNpc::kOpenByNight;
  door.text = "keeper";
  Play(Key::Use);
  EXPECT_THAT(DismissMessages(), HasSubstr("It's closed in the day-time."));

  keeper.openHours = SNpc::kOpenByDay;
  RunScript(R"(passtimeto("10pm");)");
  Play(Key::Use);
  EXPECT_THAT(DismissMessages(), HasSubstr("It's closed in the night-time."));
  EXPECT_EQ(Here(), kMiddle);
}

TEST_F(UsingTest, APasserBySpeaksTheTalkOfTheirTypeOrNotAtAll) {
  SMonsterType& type = NewPersonType();
  // Keeps the person on the square behind the player, who turns to 180 to face them; otherwise
  // they could wander off before the use.
  type.flags |= static_cast<uint8_t>(MonsterFlag::StaysPut);
  Put(type, {17, 18});
  Game().position.angle = 180;
  Play(Key::Use);
  EXPECT_THAT(DismissMessages(), HasSubstr("No answer"));

  // The talk is tied to the name of the person's type, not to the name shown on the screen.
  Game().content.talks.openings.push_back(MakeTalkReference(type.name.GetText()));
  Play(Key::Use);
  ASSERT_TRUE(IsAt(StateCode::Conversation));
  EXPECT_EQ(Screen().ParamsAs<PersonParams>().person->displayName, type.displayName);
}

TEST_F(UsingTest, ALowTapOpensThePileUnderfootAndAHighOneDoesNot) {
  const SItemType& bone =
      Game().content.itemTypes.types.Insert(SampleItemType("bone", ItemCategory::Miscellaneous));
  SItemContainer* pile = Game().placement.AddContainerAt(kMiddle);
  pile->AddItems(&bone, 1, Game().random);
  const Rect view = Ui().ViewRect();
  TapAt(view.Centre());
  EXPECT_TRUE(IsAt(StateCode::Game));
  TapAt({view.Centre().x, view.Bottom() - 10});
  ASSERT_TRUE(IsAt(StateCode::Inventory));
  EXPECT_EQ(Screen().ParamsAs<InventoryParams>().container, pile);
}

TEST_F(UsingTest, TheGameAnswersItsEventWithTheFirstScreenThatItAskedFor) {
  // A switch is only noted here and carried out when the game next handles its event. Until that
  // frame the game is still the current screen, and the second request does not displace the
  // first.
  Game().interaction.SwitchTo(StateCode::Inventory, InventoryParams{});
  Game().interaction.SwitchTo(StateCode::Conversation, PersonParams{});
  EXPECT_TRUE(IsAt(StateCode::Game));
  EXPECT_FALSE(Game().presence.IsOnScreen());
  Frames(1);
  ASSERT_TRUE(IsAt(StateCode::Inventory));
  // A script that runs for the inventory cannot open a conversation over it.
  Game().interaction.SwitchTo(StateCode::Conversation, PersonParams{});
  // With the inventory in front the request is dropped at once, not kept for when the game
  // returns.
  EXPECT_FALSE(Game().presence.HasSwitch());
  EXPECT_FALSE(Screen().Input().heldPenActs);
}

TEST_F(UsingTest, HeldInputActsAtOnceOnTheGameUntilADialogOpens) {
  SResourceEx& lever = PutOnWallAhead(ObjectKind::Lever);
  GiveScript(lever, R"(message("Clank.");)");
  EXPECT_TRUE(Screen().Input().heldPenActs);
  EXPECT_TRUE(Screen().Input().keysRepeatAtOnce);
  Play(Key::Use);
  ASSERT_TRUE(Shows("Clank."));
  // The box stops the instant repeat of keys, but a held pen still acts, as the game screen goes
  // on hearing it.
  EXPECT_TRUE(Screen().Input().heldPenActs);
  EXPECT_FALSE(Screen().Input().keysRepeatAtOnce);
  Answer("Ok");
  EXPECT_TRUE(Screen().Input().keysRepeatAtOnce);
}

class TrappedDoorTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    // Equal bounds fix the damage at 10, so a sprung trap gives a sure loss to look for.
    Game().content.spells.Insert(
        {.name = SName("base_spellfireball"), .effects = {{EffectKind::DamageAll, 10, 10}}});
    door_ = &PutObject(ObjectKind::Door, kAhead);
    door_->Set(InstanceFlag::Off);
    door_->SetTrap(30);
    SetTrapKind(1);
  }

  void SetTrapKind(int kind) {
    Square(kAhead).objectExtra =
        DoorExtra{.mechanism = DoorMechanism::Handle, .trapKind = kind}.Pack();
  }

  // Answers the hit points lost.
  int Try(std::string_view button, int skill) {
    // The skill can only be changed by a difference here, so the current value is subtracted to
    // land on the wanted one.
    Player().ChangeSkill(Skill::Disarm, skill - Player().GetSkill(Skill::Disarm));
    const int before = Player().GetHp();
    Play(Key::Use);
    Answer(button);
    said_ = DismissMessages();
    return before - Player().GetHp();
  }

  SResourceEx* door_ = nullptr;
  std::string said_;
};

TEST_F(TrappedDoorTest, AFumbleSpringsTheTrapWhichStaysArmedUntilItIsDisarmed) {
  EXPECT_EQ(Try("Cancel", 15), 0);
  EXPECT_GT(Try("Disarm", 15), 0);
  // Springing does not use up the trap. It keeps its strength of 30 for the next attempt and drops
  // to 0 only once disarmed.
  EXPECT_EQ(door_->GetTrap(), 30);
  EXPECT_EQ(Try("Disarm", 60), 0);
  EXPECT_THAT(said_, HasSubstr("You have disarmed the door."));
  EXPECT_EQ(door_->GetTrap(), 0);
}

TEST_F(TrappedDoorTest, ATrapWithoutASpellIsHarmlessAndTheDoorOpens) {
  SetTrapKind(0);
  EXPECT_EQ(Try("Open", 15), 0);
  // The door needs time to open, and a step taken too early would be blocked.
  Wait(3000);
  Play(Key::Forward);
  EXPECT_EQ(Here(), kAhead);
}

TEST(DisarmRollTest, MustBeatTheTrap) {
  LoadedDice dice;
  // Skill and trap are equal, so the roll alone decides: 5 only matches the trap and fails, while
  // 6 is the first to beat it.
  dice.WillRoll({5, 6});
  EXPECT_FALSE(RollDisarm(50, 50, dice));
  EXPECT_TRUE(RollDisarm(50, 50, dice));
}

TEST_F(UsingTest, TheBoxesNameWhoIsInSightAndATapAims) {
  SMonsterType& wolf = NewMonsterType();
  wolf.displayName = "A wolf with a name that is much too long for the two lines of any box";
  // Both monsters stand on one square two steps ahead, behind the door, and fill the boxes in the
  // order in which they were put there.
  Put(NewMonsterType(), {17, 14}).SetHp(40);
  Put(wolf, {17, 14});
  SResourceEx& door = PutObject(ObjectKind::Door, kAhead);
  TargetBoxes& boxes = Game().targets;

  // A door that is off is shut and blocks the sight, so nobody is named until the flag is cleared.
  door.Set(InstanceFlag::Off);
  boxes.UpdateTargetText();
  EXPECT_FALSE(boxes.GetTarget(0));

  door.Clear(InstanceFlag::Off);
  boxes.UpdateTargetText();
  ASSERT_TRUE(boxes.GetTarget(0) && boxes.GetTarget(1));
  EXPECT_EQ(boxes.GetTarget(0)->healthPercent, 40);
  EXPECT_EQ(boxes.GetTarget(1)->lines, 2);
  // The last word of the long name must have been cut off to fit the two lines.
  EXPECT_THAT(boxes.GetTarget(1)->name, Not(HasSubstr("box")));

  const Rect view = Ui().ViewRect();
  TapAt({view.Right() - 20, view.Bottom() - 10});
  EXPECT_EQ(boxes.GetSelected(), 1);
  Play(Key::TurnLeft);
  EXPECT_FALSE(boxes.GetTarget(0));
}

}  // namespace
