/*
 * Drives a MainLoop step by step on a simulated handheld and checks which keys, pen events and
 * frames reach its client. Loop is both the device and the client: a test queues input on the
 * host, with delays in milliseconds, takes steps, and reads what was noted. Time is the host's,
 * and a frame takes 40 ms unless a test gives it more work, so a count of steps is also a span of
 * time. Many of the tests concern a box that opens unasked, which must not be answered by input
 * meant for the screen before it.
 */
#include "app/loop/main_loop.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <utility>

#include "app/device/device_setup.h"
#include "app/device/sleep_notifications.h"
#include "core/preferences/preferences.h"
#include "core/text/format.h"
#include "support/test_device.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = HostInput::Kind;

// A loop on a prepared device, with a client that notes what it is sent.
struct Loop final : TestDevice, LoopClient {
  // Members are built in the order of their declaration: the loop takes the controls from the
  // setup, so the setup must come first. The preferences are built after the loop, which is handed
  // a client that is not complete yet; their defaults are set here, once all exist.
  explicit Loop(std::string_view device = "tall") : TestDevice(NamedDevice(device)) {
    preferences.SetDefaults(setup.Info().isTapwave);
  }

  void DispatchKey(Key key) override {
    keys.push_back(key);
    // Kept in step with keys, so that the same index gives a key and the frame it came in.
    keyFrames.push_back(frames);
    // The action is taken out before it runs, so a later key does not repeat it, and it may set a
    // new one itself.
    if (onKey) std::exchange(onKey, {})();
  }
  void DispatchPen(const PenEvent& pen) override {
    // A move is noted as "dragged" whether or not the pen is down; only without one do "down" and
    // "up" tell the two apart.
    pens.push_back(FormatText("%d,%d %s", pen.at.x, pen.at.y,
                              pen.moved ? "dragged" : (pen.down ? "down" : "up")));
  }
  void DispatchTick() override { ++frames; }
  bool BeginDraw() override { return true; }
  // Passes the host's time as if drawing had taken that long, so input can fall due in the middle
  // of a frame.
  void EndDraw() override { host.Sleep(frameWork); }
  // Tells of an opening once: the flag is cleared as it is read.
  bool TakeUnaskedOpening() override { return std::exchange(opensUnasked, false); }
  InputPolicy CurrentInput() const override { return input; }
  const SPreferences& Preferences() const override { return preferences; }
  void RequestQuit() override { quit = true; }
  bool IsQuitRequested() const override { return quit; }

  // Ignores what Step returns, so it goes on stepping after a quit. Tests of the loop's end call
  // Step themselves.
  void Run(int steps) {
    while (steps-- > 0) loop.Step();
  }

  DeviceSetup setup{handheld};
  MainLoop loop{handheld, setup.TapwaveControls(), *this};
  SPreferences preferences;
  InputPolicy input;
  bool quit = false;
  bool opensUnasked = false;
  uint32_t frameWork = 0;
  // What the next key does, once.
  std::function<void()> onKey;
  int frames = 0;
  std::vector<Key> keys;
  std::vector<int> keyFrames;
  std::vector<std::string> pens;
};

TEST(MainLoopTest, FramesStartFortyMillisecondsApartAtBest) {
  // Work of 17 ms is made up to 40 by waiting, so ten frames take 400 ms; work of 60 ms leaves
  // nothing to wait for, and ten take 600.
  for (const auto& [work, period] : {std::pair{0, 40}, {17, 40}, {60, 60}}) {
    Loop game;
    game.frameWork = work;
    game.Run(1);
    const uint64_t start = game.host.Milliseconds();
    game.Run(10);
    EXPECT_EQ(game.host.Milliseconds() - start, 10 * period);
  }
}

TEST(MainLoopTest, OtherScreensHearOnlyChangesOfThePen) {
  Loop game;
  // The odd 21 is heard as 20. The two further steps with the pen held still add no event.
  game.host.PenDown(10, 21);
  game.Run(3);
  game.host.PenMove(30, 20);
  game.host.PenUp(30, 20);
  game.Run(5);
  EXPECT_THAT(game.pens, ElementsAre("10,20 down", "30,20 dragged", "30,20 up"));
}

TEST(MainLoopTest, APenHeldOnAScreenThatAsksActsEveryFrameWhileKeysWait) {
  Loop game;
  game.input.heldPenActs = true;
  game.host.PenDown(10, 20);
  game.Run(2);
  game.host.Press(Button::Select);
  game.host.PenMove(30, 20);
  game.Run(2);
  EXPECT_THAT(game.keys, IsEmpty());
  game.host.PenUp(30, 20);
  game.Run(3);
  // Two frames at each place give two "down" each: the move shows as a new position, not as
  // "dragged". The key pressed in between comes through only after the pen is lifted.
  EXPECT_THAT(game.pens,
              ElementsAre("10,20 down", "10,20 down", "30,20 down", "30,20 down", "30,20 up"));
  EXPECT_THAT(game.keys, ElementsAre(Key::Use));
}

TEST(MainLoopTest, AHeldKeyRepeatsFasterOnAScreenThatAsksAndOnATapwave) {
  const struct {
    const char* device;
    bool repeatsAtOnce;
    int framesApart;
  } cases[] = {{"tall", false, 6}, {"tall", true, 3}, {"tapwave", false, 3}};
  for (const auto& each : cases) {
    Loop game(each.device);
    game.input.keysRepeatAtOnce = each.repeatsAtOnce;
    game.host.Hold(Button::Up);
    game.Run(30);
    // The gap between the third and the fourth key is measured, as the wait before the first
    // repeat may be another.
    EXPECT_EQ(game.keyFrames.at(3) - game.keyFrames.at(2), each.framesApart) << each.device;
  }
}

TEST(MainLoopTest, AnOrdinaryPressActsOnce) {
  Loop game;
  // Even with both policies on that make input repeat, each press must give a single key.
  game.input = {.heldPenActs = true, .keysRepeatAtOnce = true};
  game.Run(5);
  game.host.Press(Button::Left, 200);
  game.host.Press(Button::App4, 1);
  game.Run(25);
  EXPECT_THAT(game.keys, ElementsAre(Key::TurnLeft, Key::Hit));
}

// Input that arrives while the frame is at work, before it is shown: a key held on, a press and a
// tap, none of them read yet.
TEST(MainLoopTest, AnUnaskedBoxLeavesOnlyWhatBeginsOnceItHasBeenRead) {
  Loop game;
  game.Run(5);
  game.frameWork = 20;
  game.opensUnasked = true;
  // The next frame starts 40 ms on and works for 20, so 50 and 51 fall between its start and its
  // showing.
  game.host.Send({.kind = Kind::ButtonDown, .button = Button::Up}, 50);
  game.host.Send({.kind = Kind::ButtonDown, .button = Button::App4}, 50);
  game.host.Release(Button::App4, 51);
  game.host.Send({.kind = Kind::PenDown, .point = {10, 20}}, 50);
  game.host.Send({.kind = Kind::PenUp, .point = {10, 20}}, 51);
  game.Run(1);
  game.frameWork = 0;
  // Twenty frames are 800 ms, more than the box's half second. Up is still held all that time and
  // must stay silent, since it went down before.
  game.Run(20);
  EXPECT_THAT(game.keys, IsEmpty());
  EXPECT_THAT(game.pens, IsEmpty());

  // Up has to be let go first: only a press that begins anew counts.
  game.host.Release(Button::Up);
  game.host.Press(Button::Up);
  game.host.Tap(30, 40);
  game.Run(10);
  EXPECT_THAT(game.keys, ElementsAre(Key::Forward));
  EXPECT_THAT(game.pens, ElementsAre("30,40 down", "30,40 up"));
}

// Times from the box's first frame on screen.
TEST(MainLoopTest, AnUnaskedBoxTakesNothingThatBeginsInItsFirstHalfSecond) {
  // The cases below are built around this limit, with keys at 490 and 510 ms on either side of it.
  static_assert(MainLoop::kReadingMilliseconds == 500);
  struct Timed {
    HostInput input;
    uint32_t at;
  };
  const auto down = [](uint32_t at) {
    return Timed{{.kind = Kind::ButtonDown, .button = Button::Select}, at};
  };
  const auto up = [](uint32_t at) {
    return Timed{{.kind = Kind::ButtonUp, .button = Button::Select}, at};
  };
  const auto penDown = [](uint32_t at) {
    return Timed{{.kind = Kind::PenDown, .point = {10, 20}}, at};
  };
  const auto penUp = [](uint32_t at) {
    return Timed{{.kind = Kind::PenUp, .point = {10, 20}}, at};
  };
  const struct {
    const char* what;
    std::vector<Timed> input;
    size_t keys;
    // A tap counts as two, its "down" and its "up".
    size_t pens;
  } cases[] = {
      {"a key at once", {down(0), up(10)}, 0, 0},
      {"a key 0.4 s after", {down(400), up(410)}, 0, 0},
      {"a key 0.49 s after", {down(490), up(495)}, 0, 0},
      {"a key 0.51 s after", {down(510), up(520)}, 1, 0},
      {"a key 0.6 s after", {down(600), up(610)}, 1, 0},
      {"a key held from 0.4 s to 0.8 s", {down(400), up(800)}, 0, 0},
      {"a tap 0.4 s after", {penDown(400), penUp(410)}, 0, 0},
      {"a tap 0.6 s after", {penDown(600), penUp(610)}, 0, 2},
      {"the pen down from 0.4 s to 0.8 s", {penDown(400), penUp(800)}, 0, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Loop game;
    game.Run(5);
    game.opensUnasked = true;
    // Shows the box's first frame. It has no work to do, so the delays sent next count from that
    // moment.
    game.Run(1);
    for (const auto& [input, at] : each.input) game.host.Send(input, at);
    // 1,200 ms, enough to pass the latest input, at 800.
    game.Run(30);
    EXPECT_EQ(game.keys.size(), each.keys);
    EXPECT_EQ(game.pens.size(), each.pens);
  }
}

// The key begins a load of two seconds, at whose end the box opens; the times are from the key.
TEST(MainLoopTest, TheHalfSecondOfABoxAtTheEndOfALoadBeginsWithItsFirstFrame) {
  const struct {
    const char* what;
    uint32_t at;
    size_t keys;
  } cases[] = {
      {"a key during the load", 1000, 0},
      {"a key 0.3 s after the box shows", 2300, 0},
      {"a key 0.7 s after the box shows", 2700, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Loop game;
    game.Run(5);
    game.onKey = [&game] {
      // The loop stands still within DispatchKey, so a key due at 1,000 ms waits unread until the
      // load is over.
      game.host.Sleep(2000);
      game.opensUnasked = true;
    };
    game.host.Press(Button::Select);
    game.host.Send({.kind = Kind::ButtonDown, .button = Button::Select}, each.at);
    game.host.Release(Button::Select, each.at + 10);
    game.Run(40);
    // The one is the key that began the load.
    EXPECT_EQ(game.keys.size(), 1 + each.keys);
  }
}

// On a screen that hears a held pen every frame, "down" would go on reaching the box, and its
// lifting would press what lies under it.
TEST(MainLoopTest, APenHeldFromBeforeAnUnaskedBoxCountsOnlyOnceLifted) {
  Loop game;
  game.input.heldPenActs = true;
  game.host.PenDown(10, 20);
  game.Run(3);
  game.opensUnasked = true;
  game.Run(1);
  // Drops the "down" events noted before the box was shown.
  game.pens.clear();
  // The half second is long over after these 1,200 ms, but the pen has not been lifted, so neither
  // its later move nor its lifting may be heard.
  game.Run(30);
  game.host.PenMove(30, 20);
  game.Run(3);
  game.host.PenUp(30, 20);
  game.Run(3);
  EXPECT_THAT(game.pens, IsEmpty());
  game.host.Tap(30, 40);
  game.Run(3);
  EXPECT_THAT(game.pens, ElementsAre("30,40 down", "30,40 up"));
}

// Else holding Up would never walk again. A Tapwave reads its inputs by a way of its own.
TEST(MainLoopTest, AKeyHeldThroughAnUnaskedBoxActsAndRepeatsOnceReleased) {
  for (const char* device : {"tall", "tapwave"}) {
    SCOPED_TRACE(device);
    Loop game(device);
    game.host.Hold(Button::Up);
    game.Run(10);
    game.opensUnasked = true;
    game.Run(1);
    game.keys.clear();
    game.Run(30);
    EXPECT_THAT(game.keys, IsEmpty());
    game.host.Release(Button::Up);
    // Lets the loop see the key released before it goes down again.
    game.Run(2);
    game.host.Hold(Button::Up);
    game.Run(30);
    // Four or more show that the key repeats, and does not just act once.
    EXPECT_THAT(game.keys, testing::Contains(Key::Forward).Times(testing::Ge(4)));
    EXPECT_THAT(game.keys, testing::Each(Key::Forward));
  }
}

// Asleep, the handheld shows nothing: the box's half second goes on once it is awake again, and
// what is pressed meanwhile is dropped.
TEST(MainLoopTest, AnUnaskedBoxIsReadOnlyWhileTheHandheldIsAwake) {
  const struct {
    const char* what;
    // Zero stands for a key pressed while still asleep.
    uint32_t afterWaking;
    size_t keys;
  } cases[] = {
      {"a key pressed asleep", 0, 0},
      {"a key 0.1 s after waking", 100, 0},
      {"a key 0.4 s after waking", 400, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Loop game;
    game.Run(5);
    game.opensUnasked = true;
    game.Run(1);
    // Sleep comes after 200 ms of the box's 500, which leaves 300 for after the waking: a key at
    // 100 ms is too early, one at 400 counts. Were the time asleep included, both would count.
    game.host.Send(Kind::Sleep, 200);
    game.Run(10);
    ASSERT_TRUE(game.handheld.time.IsAsleep());
    if (each.afterWaking == 0) game.host.Press(Button::Select, 10);
    game.host.Send(Kind::WakeUp, 2000);
    while (game.handheld.time.IsAsleep()) game.loop.Step();
    // Sent only now, so that the delay runs from the waking.
    if (each.afterWaking != 0) {
      game.host.Send({.kind = Kind::ButtonDown, .button = Button::Select}, each.afterWaking);
      game.host.Release(Button::Select, each.afterWaking + 10);
    }
    game.Run(30);
    EXPECT_EQ(game.keys.size(), each.keys);
  }
}

TEST(MainLoopTest, OfTwoHeldKeysTheEarlierEntryCounts) {
  Loop game;
  // App1 goes down first and still loses to Up: the order of the entries decides, not that of the
  // presses.
  game.host.Hold(Button::App1);
  game.host.Hold(Button::Up);
  game.Run(15);
  game.keys.clear();
  // With repeats six frames apart, twelve frames give exactly two keys.
  game.Run(12);
  EXPECT_THAT(game.keys, ElementsAre(Key::Forward, Key::Forward));
}

TEST(MainLoopTest, TheArrowsFollowThePictureInEveryOrientation) {
  for (const auto& [orientation, turn] :
       {std::pair{Orientation::Portrait, ScreenTurn::None},
        {Orientation::Clockwise, ScreenTurn::Clockwise},
        {Orientation::CounterClockwise, ScreenTurn::CounterClockwise}}) {
    Loop game;
    game.preferences.orientation = orientation;
    // The preference and the turn of the screen are set as a pair, since this client does not
    // derive one from the other.
    game.handheld.window.ShowScreen(turn);
    for (const Button button : {Button::Up, Button::Down, Button::Left, Button::Right}) {
      game.host.Press(button);
    }
    game.Run(15);
    EXPECT_THAT(game.keys, ElementsAre(Key::Forward, Key::Back, Key::TurnLeft, Key::TurnRight));
  }
}

TEST(MainLoopTest, EachTapwaveInputHasItsEntry) {
  Loop game("tapwave");
  game.preferences.orientation = Orientation::Clockwise;
  using enum Button;
  // In the order of the entries: Up belongs to entry 0, Select to entry 11.
  const Button buttons[] = {Up,           Left, Down, Right, Function, LeftTrigger,
                            RightTrigger, App1, App2, App3,  App4,     Select};
  std::vector<Key> expected;
  for (const Button button : buttons) {
    // Each entry gets a key of its own, so that two swapped entries would show. Up, the first,
    // gets key 1 in entry 0.
    expected.push_back(static_cast<Key>(expected.size() + 1));
    game.preferences.keys[0].Set(expected.size() - 1, expected.back());
    game.host.Press(button);
  }
  game.Run(40);
  EXPECT_EQ(game.keys, expected);
}

TEST(MainLoopTest, StoppingWorksEvenUnderAHeldPen) {
  Loop game;
  game.input.heldPenActs = true;
  game.host.PenDown(1, 1);
  game.Run(3);
  game.host.Send(Kind::Quit);
  game.Run(3);
  EXPECT_FALSE(game.loop.Step());
  // A quit leaves no event for the system, unlike the power key.
  EXPECT_FALSE(game.loop.KeptEvent());
}

TEST(MainLoopTest, PoweringOffEndsTheLoopAndIsKeptForLater) {
  Loop game;
  game.host.Press(Button::Power);
  game.Run(2);
  EXPECT_FALSE(game.loop.Step());
  EXPECT_EQ(game.loop.KeptEvent().value().character, EventCharacter::PowerOff);
  // The loop only keeps the event. Handing it on is left to its owner, once the device is
  // restored.
  EXPECT_FALSE(game.handheld.events.IsPoweredOff());
}

// Only the keys and taps meant for the screen are dropped: the system's own events stay, whether
// they come before the box's first frame or while it is read.
TEST(MainLoopTest, AnUnaskedBoxKeepsThePowerKeySleepAndTheCloseOfTheWindow) {
  const struct {
    const char* what;
    HostInput input;
    bool quits;
    bool asleep;
    // The event that the system gets once the device is restored.
    std::optional<EventCharacter> kept;
  } cases[] = {
      {"the power key",
       {.kind = Kind::ButtonDown, .button = Button::Power},
       true,
       false,
       EventCharacter::PowerOff},
      {"the window's closing", {.kind = Kind::Quit}, true, false, std::nullopt},
      {"sleep", {.kind = Kind::Sleep}, false, true, std::nullopt},
  };
  // At 50 ms the box's first frame is still at work, from 40 to 60; at 250 it is on screen and
  // within its half second.
  for (const uint32_t delay : {50, 250}) {
    for (const auto& [what, input, quits, asleep, kept] : cases) {
      SCOPED_TRACE(testing::Message() << what << " after " << delay);
      Loop game;
      game.Run(5);
      game.frameWork = 20;
      game.opensUnasked = true;
      game.host.Send(input, delay);
      game.Run(1);
      game.frameWork = 0;
      // Eight frames are 320 ms: past the later input, but short of the end of the half second, so
      // the event must act while the box is still being read.
      game.Run(8);
      EXPECT_EQ(game.quit, quits);
      EXPECT_EQ(game.handheld.time.IsAsleep(), asleep);
      const std::optional<SystemEvent> event = game.loop.KeptEvent();
      EXPECT_EQ(event ? std::optional(event->character) : std::nullopt, kept);
    }
  }
}

TEST(MainLoopTest, FramesAndTicksStandStillDuringSleep) {
  Loop game;
  std::string heard;
  const SleepNotifications notifications(
      game.handheld.system, [&] { heard += "sleep "; }, [&] { heard += "wake "; });
  game.host.Send(Kind::Sleep);
  game.Run(1);
  const uint32_t ticks = game.clock.GetTicks();
  // Awake, these hundred steps would take 4,000 ms and add a hundred frames.
  game.Run(100);
  game.host.Send(Kind::WakeUp);
  game.Run(2);
  // One waking calls the second function twice, so what it does must bear repeating.
  EXPECT_EQ(heard, "sleep wake wake ");
  EXPECT_EQ(game.frames, 2);
  EXPECT_EQ(game.clock.GetTicks() - ticks, 4);
}

}  // namespace
