/*
 * Drives a simulated handheld from the host's side, with pen, buttons, time and sound, and checks
 * what a program on the device sees and what the host shows or hears in return. Most tests share a
 * fixture that is itself the test device, so each starts with a new one. Input given by the host
 * waits in the device until the event manager is asked for it.
 */
#include "platform/handheld.h"

#include <gmock/gmock.h>

#include "support/png_writer.h"
#include "support/test_device.h"

namespace {

using testing::Each;
using testing::ElementsAre;

struct HandheldTest : testing::Test, TestDevice {
  // The span covers the display's live pixels: writing to it changes the screen, but the host sees
  // this only after the next ShowScreen.
  std::span<uint16_t> ScreenBits() {
    WindowManager& window = handheld.window;
    return window.BmpGetBits(window.WinGetBitmap(window.WinGetDisplayWindow()));
  }

  EventManager& events = handheld.events;
};

TEST_F(HandheldTest, TheShortestTapIsSeenAndMovesAreMerged) {
  host.PenMove(2, 2);
  EXPECT_FALSE(events.EvtEventAvail());
  host.PenDown(10, 20);
  host.PenMove(30, 20);
  host.PenMove(50, 21);
  host.PenUp(900, -5);
  // Host positions are halved and kept on the screen: (50, 21) becomes (25, 10), and (900, -5)
  // becomes (159, 0). The earlier move to 30 is lost in the merge.
  EXPECT_EQ(events.EvtGetPen(), (PenSample{5, 10, true}));
  EXPECT_EQ(events.EvtGetPen(), (PenSample{25, 10, true}));
  EXPECT_EQ(events.EvtGetPen(), (PenSample{159, 0, false}));
  // Reading the pen samples has not used up the events, so the whole tap is reported here once
  // more.
  for (const EventKind kind :
       {EventKind::PenDown, EventKind::PenMove, EventKind::PenUp, EventKind::Nil}) {
    EXPECT_EQ(events.EvtGetEvent().kind, kind);
  }
}

TEST_F(HandheldTest, EachPressIsSeenOnceUntilItHasBeenHeld) {
  host.Press(Button::App1);
  host.Hold(Button::App2);
  // Two waiting presses come out one at a time. App2 then stays silent until it has been held for
  // the full time, at exactly kHoldMilliseconds.
  EXPECT_EQ(events.KeyCurrentState(), kKeyBitApp1);
  EXPECT_EQ(events.KeyCurrentState(), kKeyBitApp2);
  host.Sleep(ButtonLatch::kHoldMilliseconds - 1);
  EXPECT_EQ(events.KeyCurrentState(), 0);
  host.Sleep(1);
  EXPECT_EQ(events.KeyCurrentState(), kKeyBitApp2);
  host.Release(Button::App2);
  EXPECT_EQ(events.KeyCurrentState(), 0);
}

TEST_F(HandheldTest, ATurnedScreenIsShownUprightAndTurnsTheNavigator) {
  ScreenBits()[319] = 0x1234;  // The screen's top right corner.
  // The screen is 320 wide, so pixel 319 ends its first row. Turned clockwise, that corner is
  // expected at the picture's top left; turned the other way, at the bottom right.
  handheld.window.ShowScreen(ScreenTurn::Clockwise);
  EXPECT_EQ(host.Picture().size, (ScreenExtent{480, 320}));
  EXPECT_EQ(host.PixelAt(0, 0), 0x1234);
  host.Press(Button::Up);
  EXPECT_TRUE(events.KeyCurrentState() & kKeyBitNavRight);

  handheld.window.ShowScreen(ScreenTurn::CounterClockwise);
  EXPECT_EQ(host.PixelAt(479, 319), 0x1234);
  host.Press(Button::Up);
  EXPECT_TRUE(events.KeyCurrentState() & kKeyBitNavLeft);
}

TEST_F(HandheldTest, AnUnchangedScreenIsNotShownAgain) {
  handheld.window.ShowScreen();
  handheld.window.ShowScreen();
  EXPECT_EQ(host.PicturesShown(), 1);
  // The change is in the very last pixel, so a comparison that ended early would miss it.
  ScreenBits().back() = 1;
  handheld.window.ShowScreen();
  EXPECT_EQ(host.PicturesShown(), 2);
  EXPECT_TRUE(WritePng(temp.Path() / "screen.png", host.Picture()));
}

TEST_F(HandheldTest, AStreamIsHeardOnlyWhileStartedAndNotPaused) {
  SoundStreamManager& sound = handheld.sound;
  const auto stream =
      sound
          .SndStreamCreate({44'100, 1},
                           [](std::span<int16_t> samples) { std::ranges::fill(samples, 7); })
          .value();
  EXPECT_THAT(host.PullAudio(2), Each(0));
  sound.SndStreamStart(stream);
  EXPECT_THAT(host.PullAudio(2), ElementsAre(7, 7));
  sound.SndStreamPause(stream, true);
  EXPECT_THAT(host.PullAudio(2), Each(0));
  sound.SndStreamDelete(stream);
  EXPECT_FALSE(host.IsAudioOpen());

  // Without sound hardware, creating a stream gives no value.
  host.hasSound = false;
  EXPECT_FALSE(sound.SndStreamCreate({44'100, 1}, {}));
}

TEST_F(HandheldTest, NamesAndPathsCannotLeaveTheirFolders) {
  // The file really exists one level up, so the lookup below must fail because of the path and not
  // because nothing is there.
  ASSERT_TRUE(GameDatabase("Outside", {}).Write(temp.Path() / "Outside.pdb"));
  Install(GameDatabase("Inside", {}));
  InstallOnCard(GameDatabase("Inside", {}));
  EXPECT_FALSE(handheld.data.DmFindDatabase(0, "../Outside"));
  EXPECT_NE(handheld.data.DmCreateDatabase(0, "../New", 0, 0), SysError::None);
  EXPECT_FALSE(handheld.card.VFSFileOpen({}, "/Palm\\..\\../Outside.pdb"));
  // This shows that a backslash separates folders just as a slash does, so the path above is
  // refused for its dots.
  EXPECT_TRUE(handheld.card.VFSFileOpen({}, "/Palm\\Launcher/Inside.pdb"));
}

TEST(TapwaveGfxTest, PresentsABitmapThatFitsTheScreen) {
  TestDevice device(NamedDevice("tapwave"));
  TapwaveGfx& gfx = device.handheld.tapwaveGfx;
  const auto surface = gfx.TapwaveGfxGetDisplaySurface(gfx.TapwaveGfxOpen().value()).value();
  const uint16_t pixels[] = {1, 2, 0, 3, 4, 0};
  // A row takes 6 bytes, or three pixels, of which two are shown; the zeros are padding. At 479
  // the bitmap would reach column 481 of 480, while (478, 318) fits exactly, and its last pixel is
  // the 4.
  const TapwaveBitmap bitmap{.width = 2, .height = 2, .rowBytes = 6, .pixels = pixels};
  EXPECT_NE(gfx.TapwaveGfxPresent(surface, {479, 0}, bitmap), SysError::None);
  EXPECT_EQ(gfx.TapwaveGfxPresent(surface, {478, 318}, bitmap), SysError::None);
  EXPECT_EQ(device.host.PixelAt(478, 318), 1);
  EXPECT_EQ(device.host.PixelAt(479, 319), 4);
}

}  // namespace
