/*
 * Gives the player's script commands directly, without compiling a script, and checks their
 * results, the lines told to the player and the moves they queue. Run builds the call and turns
 * its result into a text, lines come from the fixture's audience, and moves go to a mock. The mock
 * is strict, so a command that queues an unexpected move fails its test.
 */
#include "script/commands/player_commands.h"

#include "data/script/command_call.h"
#include "script/roles/player_moves.h"
#include "support/player_fixture.h"

namespace {

using testing::ElementsAre;

// One object plays both roles, which is why ExecPlayerCommand gets it twice.
class MockMoves : public PlayerMoves, public PlayerJail {
 public:
  MOCK_METHOD(int, GetPlayerX, (), (const, override));
  MOCK_METHOD(int, GetPlayerY, (), (const, override));
  MOCK_METHOD(void, QueueMove, (std::string_view, MoveMode), (override));
  MOCK_METHOD(void, QueueMoveQuestion, (std::string_view, std::string_view, MoveMode, bool),
              (override));
  MOCK_METHOD(void, QueueMoveToPos, (int, int), (override));
  MOCK_METHOD(void, QueueMoveBack, (), (override));
  MOCK_METHOD(void, QueueTurn, (int), (override));
  MOCK_METHOD(void, QueueShipTravel, (std::string_view, std::string_view), (override));
  MOCK_METHOD(void, QueueJail, (std::string_view), (override));
  MOCK_METHOD(bool, IsJailed, (), (const, override));
  MOCK_METHOD(void, ClearJailed, (), (override));
};

class PlayerCommandsTest : public PlayerFixture {
 protected:
  // Answers the result as a text, "none" without one.
  template <typename... Arguments>
  std::string Run(Opcode opcode, Arguments... arguments) {
    CommandCall call{.opcode = opcode};
    // The fold below fills the slots from left to right; without arguments it vanishes and leaves
    // this counter unused.
    [[maybe_unused]] size_t next = 0;
    ((call.arguments[next++] = SVariant(arguments)), ...);
    ExecPlayerCommand(player, moves, moves, call);
    return call.result ? std::string(call.result->GetText()) : "none";
  }

  testing::StrictMock<MockMoves> moves;
};

// Seven commands give four lines: solving a quest not yet held, adding an undefined one and adding
// Rats a second time tell nothing. Failing a solved quest takes its solved mark away.
TEST_F(PlayerCommandsTest, AQuestIsGivenSolvedFailedAndRemoved) {
  DefineQuest("Rats");
  Run(Opcode::SolveQuest, "Rats");
  Run(Opcode::AddQuest, "Nothing");
  for (const Opcode opcode : {Opcode::AddQuest, Opcode::AddQuest, Opcode::SolveQuest}) {
    Run(opcode, "Rats");
  }
  EXPECT_EQ(Run(Opcode::IsQuestSolved, "Rats"), "1");
  Run(Opcode::FailQuest, "Rats");
  EXPECT_EQ(Run(Opcode::IsQuestSolved, "Rats"), "0");
  Run(Opcode::RemoveQuest, "Rats");
  EXPECT_EQ(Run(Opcode::HasQuest, "Rats"), "0");
  EXPECT_THAT(audience.TakeLines(),
              ElementsAre("You have a new quest: Rats.", "The Rats quest has been solved.",
                          "The Rats quest has failed.", "The Rats quest has been removed."));
}

// Gold is reported as asked, 500, but experience as really lost: of 50 only the 30 at hand, which
// HasSavedXp then answers. The first ClearCrime finds no crime and stays silent.
TEST_F(PlayerCommandsTest, ChangesAreToldToThePlayer) {
  Run(Opcode::FindGold, 5);
  Run(Opcode::RemoveGold, 500);
  Run(Opcode::AddXp, 30);
  Run(Opcode::RemoveXp, 50, 1);
  Run(Opcode::AddSkillValue, "base_repair", -2);
  Run(Opcode::ClearCrime);
  Run(Opcode::AddCrime, 5);
  Run(Opcode::AddCrime, -1);
  Run(Opcode::ClearCrime);
  EXPECT_THAT(
      audience.TakeLines(),
      ElementsAre("You have found 5\t.", "You have lost 500\t.", "You have received 30 xp.",
                  "You have lost 30 xp.", "It can be restored somehow.",
                  "Your Repair skill has been decreased by 2.", "You have committed a crime.",
                  "Your criminal status has lessened.", "Your crime records have been cleared."));
  EXPECT_EQ(Run(Opcode::HasSavedXp), "30");
}

TEST_F(PlayerCommandsTest, QueriesAnswerAndOtherTargetsCommandsDoNot) {
  Afflict(EffectKind::Poison, 4);
  SetSkill(Skill::Stealth, 12);
  SetSkill(Skill::Block, 12);
  EXPECT_EQ(Run(Opcode::IsPoisoned), "4");
  EXPECT_EQ(Run(Opcode::IsParalyzed), "0");
  EXPECT_EQ(Run(Opcode::IsCursed), "0");
  EXPECT_EQ(Run(Opcode::GetRace), "base_etherim");
  // Empty and unknown names are passed over, and of two skills at 12 the one listed first wins.
  EXPECT_EQ(Run(Opcode::GetHighestSkill, "base_repair,,nonsense,base_stealth,base_block"),
            "base_stealth");
  // An empty text is still a result, whereas "none" means that the command set no result at all.
  EXPECT_EQ(Run(Opcode::GetHighestSkill, "base_undeadmagic"), "");
  EXPECT_EQ(Run(Opcode::IsOpened), "none");
}

// Case and blanks do not matter in a mode name, but "stairs" matches no mode and becomes None. A
// direction that is not recognized, such as "up" or an empty text, still queues a turn, to 0.
TEST_F(PlayerCommandsTest, MovesNameTheirModeAndDirectionLoosely) {
  // The sequence also gives each of the two expectations for 0 its own call; without it the newer
  // one would get both and fail.
  const testing::InSequence inOrder;
  EXPECT_CALL(moves, QueueMove(std::string_view("base_attic"), MoveMode::StairUp));
  EXPECT_CALL(moves, QueueMoveQuestion(std::string_view("base_attic"), std::string_view("Up?"),
                                       MoveMode::None, false));
  for (const int facing : {1, 3, 0, 0}) EXPECT_CALL(moves, QueueTurn(facing));
  Run(Opcode::MoveMode, "base_attic", "STAIR UP");
  Run(Opcode::MoveQuestionMode, "base_attic", "Up?", "stairs");
  for (const char* direction : {"west", "E", "up", ""}) Run(Opcode::Turn, direction);
}

}  // namespace
