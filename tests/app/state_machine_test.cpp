/*
 * Drives a state machine through switches, suspensions and unwinding, and checks the order in
 * which screens are entered, left and resumed. Three screens write to one shared log, and the
 * fixture gives the first of them a bet of 7. The tests compare the whole log, so an extra call
 * fails as surely as a missing one.
 */
#include "app/state_machine.h"

#include <gmock/gmock.h>

#include "app/app.h"
#include "app/entry.h"
#include "support/test_device.h"
#include "ui/state.h"

namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// A screen that notes what happens to it. Its bet stands for any parameters.
class NotingState : public SState {
 public:
  NotingState(UiContext& ui, Log& log, std::string name)
      : SState(ui), log_(log), name_(std::move(name)) {}

  void Enter(const StateParams& params) override {
    SetParams(params);
    log_.push_back("enter " + name_ + std::to_string(ParamsAs<DuelParams>().bet));
  }
  // Lowers the flag, so that a screen entered again later doesn't count as suspended from the
  // start.
  void Leave() override {
    SetStaySuspended(false);
    log_.push_back("leave " + name_);
  }
  void Resume() override { log_.push_back("resume " + name_); }
  // Gives the answer once and then falls back to Stay, so one answer causes one switch.
  StateCode HandleTick() override { return std::exchange(answer, StateCode::Stay); }

  StateCode answer = StateCode::Stay;

 private:
  Log& log_;
  std::string name_;
};

class StateMachineTest : public testing::Test {
 protected:
  static constexpr StateCode kA = StateCode::Game;
  static constexpr StateCode kB = StateCode::MainMenu;
  static constexpr StateCode kC = StateCode::Settings;

  void SetUp() override {
    ASSERT_EQ(run_.Start(), std::nullopt);
    a_ = &states_.Add<NotingState>(kA, run_.App().Ui(), log_, "A");
    states_.Add<NotingState>(kB, run_.App().Ui(), log_, "B");
    states_.Add<NotingState>(kC, run_.App().Ui(), log_, "C");
    states_.SwitchState(kA);
    // Set after the switch, because Enter overwrites the parameters. The 7 in "enter B7" then
    // proves that they came from A.
    a_->SetParams(DuelParams{.bet = 7});
    log_.clear();
  }

  // The flag must be up before the switch, or the current screen is left instead of kept on the
  // stack.
  void SuspendFor(StateCode next) {
    states_.CurrentState()->SetStaySuspended(true);
    states_.SwitchState(next);
  }
  Log TakeLog() { return std::exchange(log_, {}); }

  TestDevice device_{NamedDevice("tall"), VALDRUNE_DATA_DIR};
  GameRun run_{device_.handheld};
  Log log_;
  StateMachine states_;
  NotingState* a_ = nullptr;
};

TEST_F(StateMachineTest, AnAnswerSwitchesAndHandsOnTheParameters) {
  states_.DispatchTick();
  a_->answer = kB;
  states_.DispatchTick();
  EXPECT_THAT(TakeLog(), ElementsAre("leave A", "enter B7"));
  EXPECT_EQ(states_.TickCount(), 2);
}

TEST_F(StateMachineTest, AnUnknownCodeEntersTheScreenAgain) {
  states_.SwitchState(StateCode{50});
  EXPECT_THAT(TakeLog(), ElementsAre("leave A", "enter A7"));
}

TEST_F(StateMachineTest, BackResumesTheSuspendedScreenOnce) {
  SuspendFor(kB);
  states_.SwitchState(StateCode::Back);
  states_.SwitchState(StateCode::Back);
  EXPECT_THAT(TakeLog(), ElementsAre("enter B7", "leave B", "resume A"));
  // A was not left and its Resume doesn't touch the flag, so resuming has to lower it elsewhere.
  EXPECT_FALSE(a_->StaysSuspended());
}

TEST_F(StateMachineTest, AScreenResumedByItsOwnCodeStaysOnTheStack) {
  SuspendFor(kB);
  states_.SwitchState(kA);
  // A is current and still on the stack, yet it is left only once.
  states_.UnwindStates();
  EXPECT_THAT(TakeLog(), ElementsAre("enter B7", "leave B", "resume A", "leave A"));
}

TEST_F(StateMachineTest, ClearingStartsAtTheBottomAndUnwindingAtTheTop) {
  SuspendFor(kB);
  SuspendFor(kC);
  log_.clear();
  states_.ClearStateStack();
  EXPECT_THAT(TakeLog(), ElementsAre("leave A", "leave B"));

  // C stayed current through the clearing, so it now becomes the bottom of a new stack, which
  // unwinding spares for Back to resume.
  SuspendFor(kA);
  SuspendFor(kB);
  log_.clear();
  states_.UnwindToFirstState();
  states_.SwitchState(StateCode::Back);
  EXPECT_THAT(TakeLog(), ElementsAre("leave A", "leave B", "resume C"));
}

// Screens hold pictures and records of the worlds, which go after them.
TEST_F(StateMachineTest, FreeingLeavesEveryScreenTheCurrentOneLast) {
  SuspendFor(kB);
  SuspendFor(kC);
  log_.clear();
  states_.FreeStates();
  EXPECT_THAT(TakeLog(), ElementsAre("leave A", "leave B", "leave C"));
  EXPECT_EQ(states_.CurrentState(), nullptr);
}

}  // namespace
