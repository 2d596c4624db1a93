#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/device/device_setup.h"
#include "app/device/sleep_notifications.h"
#include "app/loop/main_loop.h"
#include "screens/town/menus/game_session.h"

class SApp;
class StackBlock;

// Why a run of the game went wrong, when, and which folder is at fault.
struct RunFailure {
  enum class Folder { Data, Home, Card };
  // The game could not start, what it could not save at the end is lost, or it saved the game at
  // the end but a power cut may yet lose it.
  enum class Stage { Start, End, SavedUnsurely };

  std::string reason;
  Folder folder = Folder::Data;
  Stage stage = Stage::Start;
  // The player was told before leaving that the game would not be saved, so the loss needs no
  // box of its own.
  bool lossAccepted = false;
};

// The title of the desktop's box that tells of a failure at this stage.
std::string_view TitleOf(RunFailure::Stage stage);

// How the desktop tells of a failure, to a player who may have started the game with no terminal
// to read: the title of its box, or nothing where only the terminal is told, as of a loss that the
// player accepted on being told of it. A game that was saved after all, if unsurely, has its box
// even then.
std::optional<std::string_view> BoxTitleOf(const RunFailure& failure);

// Ends the app's game, saving one in progress, as the end of a run does: nothing when all is well,
// else what was lost, or what was saved but may yet be lost, and whether the player left knowing
// of the loss.
[[nodiscard]] std::optional<RunFailure> EndRun(SApp& app);

// One run of the game on a handheld, from preparing the device to restoring it. Whoever owns it
// calls Start once and then Step until that answers false.
class GameRun {
 public:
  explicit GameRun(Handheld& handheld, const StackBlock* stack = nullptr);
  ~GameRun();

  // Nothing when the first screen is up, else why the game cannot start.
  [[nodiscard]] std::optional<std::string> Start(std::optional<SaveWarning> saveWarning = {});
  // Runs one frame.
  bool Step() { return loop_ && loop_->Step(); }
  // Ends the run, saving a game in progress; the destructor does so unless this has been called.
  // Nothing when all is well, else what was lost, or what was saved but may yet be lost.
  [[nodiscard]] std::optional<RunFailure> Finish();

  SApp& App() { return *app_; }

 private:
  Handheld& handheld_;
  std::optional<DeviceSetup> device_;
  std::unique_ptr<SApp> app_;
  std::optional<SleepNotifications> notifications_;
  std::optional<MainLoop> loop_;
  std::optional<SystemEvent> keptEvent_;
};

// The game's entry: plays it, on a stack of its own, until it ends. Nothing when all went well,
// else why it could not start or what it could not save at the end. A home folder that cannot be
// written, or an automatic slot that cannot be saved in, is told of over the main menu.
[[nodiscard]] std::optional<RunFailure> pnomain(Handheld& handheld,
                                                std::optional<SaveWarning> saveWarning = {});
