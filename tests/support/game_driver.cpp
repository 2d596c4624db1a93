/*
 * Drives the game frame by frame from a test: keys go straight to the app or through the simulated
 * device, pen strokes through the device, and results are read back from the controls of the front
 * dialog. Input methods run frames after what they send, so the game has had time to react when
 * they return. The handheld outlives each run, so a restart finds what the last run saved.
 */
#include "support/game_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/app.h"
#include "app/loop/main_loop.h"
#include "core/text/number_text.h"
#include "support/png_writer.h"

namespace {

// Longer than the main loop makes a repeated key wait.
constexpr int kKeyPauseMilliseconds = 240;

// Portrait and Landscape share the "tall" device; the constructor turns it clockwise for
// Landscape.
DeviceProfile DeviceWith(ScreenType type) {
  if (type == ScreenType::Square) return NamedDevice("square");
  return NamedDevice(type == ScreenType::Small ? "small" : "tall");
}

}  // namespace

std::string Readable(std::string text) {
  const std::string plain = "-0+1K2M3B4%56789";
  const std::string small = ToNumberGlyphs(plain);
  const std::string large = ToNumberGlyphsLarge(plain);
  for (char& character : text) {
    // A glyph's position in either string is that of its character in plain. A miss gives npos,
    // the largest value, so min keeps whichever search found something.
    const size_t glyph = std::min(small.find(character), large.find(character));
    if (glyph != std::string::npos) character = plain[glyph];
    if (character == kLineBreak || character == kPageBreak) character = ' ';
  }
  // For a text of blanks only, npos + 1 is 0 and the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string ScreenName(ScreenType type) {
  switch (type) {
    case ScreenType::Square: return "square";
    case ScreenType::Portrait: return "tall";
    case ScreenType::Landscape: return "wide";
    case ScreenType::Small: return "tiny";
  }
  return {};
}

GameDriver::GameDriver(ScreenType type)
    : GameDriver(DeviceWith(type),
                 type == ScreenType::Landscape ? Orientation::Clockwise : Orientation::Portrait) {}

GameDriver::GameDriver(const DeviceProfile& profile, Orientation orientation,
                       const std::filesystem::path& dataFolder)
    : device_(profile, dataFolder) {
  if (orientation != Orientation::Portrait) {
    SPreferences preferences;
    preferences.SetDefaults(false);
    preferences.orientation = orientation;
    EXPECT_TRUE(preferences.Save(device_.handheld.preferences));
  }
  Start();
}

GameDriver::~GameDriver() { Stop(); }

void GameDriver::Start(std::optional<SaveWarning> saveWarning) {
  run_.emplace(device_.handheld);
  // No test can go on without a screen.
  if (const auto failure = run_->Start(std::move(saveWarning))) {
    std::fprintf(stderr, "The game does not start: %s\n", failure->c_str());
    std::abort();
  }
  running_ = true;
}

// The driver owns the dialogs, and they are built on the run's Ui. So the screen lets go of them
// first, then they are destroyed, and the run goes last.
void GameDriver::Stop() {
  if (!dialogs_.empty()) Screen().CloseSubDialog();
  dialogs_.clear();
  run_.reset();
}

void GameDriver::Restart() {
  Stop();
  Start();
}

void GameDriver::RestartOn(const SaveWarning& warning) {
  Stop();
  Start(warning);
}

void GameDriver::Frames(int count) {
  for (int i = 0; i < count && running_; ++i) running_ = run_->Step();
}

void GameDriver::Wait(int milliseconds) {
  const uint64_t end = device_.host.Milliseconds() + milliseconds;
  while (running_ && device_.host.Milliseconds() < end) Frames(1);
}

// A dialog takes no input in the frame in which it opened, so input waits for the next.
void GameDriver::Press(Key key) {
  Frames(1);
  App().DispatchKey(key);
  Frames(1);
}

// The pause keeps the press from being held back as a repeat of the last one. Press needs none,
// since it hands its key to the app directly.
void GameDriver::PressButton(Button button) {
  Wait(kKeyPauseMilliseconds);
  device_.host.Press(button);
  Frames(2);
}

bool GameDriver::OutlastsAHastySelect() {
  static constexpr uint32_t kHasty = 300;
  // The front dialog's text stands for the box. Select goes down at 300 ms and up at 310 ms; if
  // the text is unchanged after the reading time and one more frame, the box is taken to be still
  // up.
  const std::string shown = Text();
  device_.host.Send({.kind = HostInput::Kind::ButtonDown, .button = Button::Select}, kHasty);
  device_.host.Release(Button::Select, kHasty + 10);
  Wait(MainLoop::kReadingMilliseconds + MainLoop::kFrameMilliseconds);
  return Text() == shown;
}

void GameDriver::PenDown(Point point) {
  Frames(1);
  pen_ = point;
  device_.host.PenDown(point.x, point.y);
  Frames(1);
}

void GameDriver::PenMove(Point point) {
  pen_ = point;
  device_.host.PenMove(point.x, point.y);
  Frames(1);
}

void GameDriver::PenUp() {
  device_.host.PenUp(pen_.x, pen_.y);
  Frames(1);
}

void GameDriver::TapAt(Point point) {
  PenDown(point);
  PenUp();
}

void GameDriver::Tap(int controlId) {
  const SCtrl* ctrl = Control(controlId);
  // ASSERT_NE leaves only this method, so the calling test runs on after the failure.
  ASSERT_NE(ctrl, nullptr) << "no control " << controlId << " among: " << Text();
  TapAt(ctrl->GetRect().Centre());
}

void GameDriver::TapText(std::string_view text) {
  const std::optional<Rect> place = FindText(text);
  ASSERT_TRUE(place) << "no \"" << text << "\" to tap among: " << Text();
  TapAt(place->Centre());
}

// In each control the whole caption is tried before its rows. With the rows "Talk" and "Cards" the
// whole reads "Talk Cards", so "Cards" matches only as row 1, and that row's rectangle is the
// answer.
std::optional<Rect> GameDriver::FindText(std::string_view text) {
  for (const SCtrl* ctrl : Front().Ctrls()) {
    if (!ctrl->IsShown() || !ctrl->WantsEvents(kPenEvents)) continue;
    if (Readable(ctrl->ShownText()) == text) return ctrl->LineRect(0);
    std::istringstream lines(ctrl->ShownText());
    std::string line;
    for (int index = 0; std::getline(lines, line, kLineBreak); ++index) {
      if (Readable(line.substr(0, line.find(kPageBreak))) == text) return ctrl->LineRect(index);
    }
  }
  return std::nullopt;
}

void GameDriver::SkipSplash() {
  if (IsAt(StateCode::Splash)) Press(Key::Use);
}

void GameDriver::ChooseFromMenu(std::string_view row) {
  SkipSplash();
  ASSERT_TRUE(IsAt(StateCode::MainMenu));
  TapText(row);
}

void GameDriver::OpenCreation() {
  constexpr int kMostPages = 20;
  ChooseFromMenu("Start new game");
  // The limit turns an intro that does not end into a failure below instead of an endless loop.
  for (int page = 0; page < kMostPages && IsAt(StateCode::Scene); ++page) Press(Key::Use);
  ASSERT_TRUE(IsAt(StateCode::Creation));
}

void GameDriver::SwitchTo(StateCode code, const StateParams& params) {
  // Screen() is the state being left, so the parameters are set before the switch.
  Screen().SetParams(params);
  App().States().SwitchState(code);
  Frames(1);
}

bool GameDriver::IsAt(StateCode code) { return App().States().IsCurrent(code); }

SState& GameDriver::Screen() { return *App().States().CurrentState(); }

UiContext& GameDriver::Ui() { return App().Ui(); }

SCtrl* GameDriver::Control(int id) {
  for (SCtrl* ctrl : Front().Ctrls()) {
    if (ctrl->IsShown() && ctrl->Id() == id) return ctrl;
  }
  return nullptr;
}

std::string GameDriver::TextOf(int controlId) {
  const SCtrl* ctrl = Control(controlId);
  EXPECT_NE(ctrl, nullptr) << "no control " << controlId;
  return ctrl ? Readable(ctrl->ShownText()) : std::string();
}

std::string GameDriver::Text() {
  std::string text;
  for (const SCtrl* ctrl : Front().Ctrls()) {
    // Hidden controls and blank texts add no separator: the captions Yes and No give "Yes | No |
    // ".
    const std::string shown = ctrl->IsShown() ? Readable(ctrl->ShownText()) : std::string();
    if (!shown.empty()) text += shown + " | ";
  }
  return text;
}

void GameDriver::Screenshot(const std::filesystem::path& path) {
  EXPECT_TRUE(WritePng(path, device_.host.Picture())) << path;
}
