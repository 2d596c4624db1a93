#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/entry.h"
#include "core/geometry/geometry.h"
#include "core/input/key.h"
#include "core/layouts/screen_type.h"
#include "screens/character/creation/character_choices.h"
#include "support/test_device.h"
#include "ui/state.h"

class SPlayer;
struct GameComponents;

inline constexpr std::array kAllScreenTypes{ScreenType::Square, ScreenType::Portrait,
                                            ScreenType::Landscape, ScreenType::Small};

// "square", "tall", "wide" or "tiny".
std::string ScreenName(ScreenType type);

// A control's text as Text() gives it: breaks become blanks, and number glyphs the characters that
// they stand for.
std::string Readable(std::string text);

// Plays the real game, with the packed data, on the headless host, as a person does. Whatever it is
// asked to tap and cannot find fails the test.
class GameDriver {
 public:
  // Both stop at the splash screen.
  explicit GameDriver(ScreenType type = ScreenType::Portrait);
  explicit GameDriver(const DeviceProfile& profile, Orientation orientation = Orientation::Portrait,
                      const std::filesystem::path& dataFolder = VALDRUNE_DATA_DIR);
  ~GameDriver();

  // Ends the run as the system would, and starts another on the same handheld.
  void Restart();
  // The same, as on a home folder where games cannot be saved, which the main menu is to tell of.
  void RestartOn(const SaveWarning& warning);
  // False once the game has ended.
  bool IsRunning() const { return running_; }

  void Frames(int count);
  void Wait(int milliseconds);

  // A key of the game, whatever it is bound to and however soon after the last.
  void Press(Key key);
  // A key of the device, through the bindings.
  void PressButton(Button button);

  // In the front dialog. The text is a control's whole caption or a row of a list.
  void Tap(int controlId);
  void TapText(std::string_view text);
  void TapAt(Point point);
  void PenDown(Point point);
  void PenMove(Point point);
  void PenUp();

  // For a box that has just come up by itself: whether it outlasts a Select pressed 0.3 s on, as
  // one meant for what was there before, and is then left up once it has been read, for the test
  // to answer. A box that the player asked for takes the Select.
  bool OutlastsAHastySelect();

  // From the splash screen to the main menu; elsewhere nothing.
  void SkipSplash();
  void ChooseFromMenu(std::string_view row);
  // Starts a new game and turns the intro's pages.
  void OpenCreation();
  // Short cuts to what is not reached by playing.
  void SwitchTo(StateCode code, const StateParams& params = {});
  // Makes a dialog of the arguments and lays it over the current screen; the caller opens it.
  template <typename Dialog, typename... Arguments>
  Dialog& Show(Arguments&&... arguments) {
    SkipSplash();
    auto dialog = std::make_unique<Dialog>(Ui(), std::forward<Arguments>(arguments)...);
    Dialog& shown = *dialog;
    dialogs_.push_back(std::move(dialog));
    Screen().OpenSubDialog(shown);
    return shown;
  }

  // A short cut past the intro and the creation screen, always with the same luck.
  void StartGame(const NewCharacter& character = CharacterChoices().Get(), uint32_t seed = kSeed);
  // `place` names a map object. Both dismiss the messages on arrival.
  void StartAt(std::string_view place);
  void GoTo(std::string_view place);
  // Lets the game run until the player may act, or is asked something, or another screen is up.
  void Settle();
  // A key, or a button of the open box by its caption; then Settle.
  void Play(Key key, int times = 1);
  void Answer(std::string_view button);
  // Closes plain message boxes until none is left, and answers what they said.
  std::string DismissMessages();
  void SaveAndReload();
  GameComponents& Game();
  SPlayer& Player();

  bool IsAt(StateCode code);
  SState& Screen();
  SDialog& Front() { return Screen().FrontDialog(); }
  // Null unless the front dialog shows it.
  SCtrl* Control(int id);
  std::string TextOf(int controlId);
  // All that the front dialog says, on one line, with the number glyphs as plain characters.
  std::string Text();
  bool Shows(std::string_view text) { return Text().find(text) != std::string::npos; }
  void Screenshot(const std::filesystem::path& path);

  TestDevice& Device() { return device_; }
  SApp& App() { return run_->App(); }
  UiContext& Ui();

 private:
  static constexpr uint32_t kSeed = 1;

  void Start(std::optional<SaveWarning> saveWarning = {});
  void Stop();
  std::optional<Rect> FindText(std::string_view text);

  TestDevice device_;
  std::optional<GameRun> run_;
  std::vector<std::unique_ptr<SDialog>> dialogs_;
  bool running_ = false;
  Point pen_;
};
