#pragma once

#include <optional>
#include <string>

#include "app/app_session.h"
#include "app/loop/loop_client.h"
#include "app/message_router.h"
#include "app/saves/save_games.h"
#include "app/state_machine.h"
#include "app/world_loader.h"
#include "core/clock/system_clock.h"
#include "core/layouts/layouts.h"
#include "core/preferences/preferences.h"
#include "core/random/random.h"
#include "core/resources/resource_dir.h"
#include "core/sound/sound_player.h"
#include "core/sound/sound_table.h"
#include "core/storage/database.h"
#include "data/content.h"
#include "data/player/player.h"
#include "graphics/display/display.h"
#include "graphics/font/font_set.h"
#include "script/script_engine.h"
#include "ui/skin/skin.h"
#include "ui/ui_context.h"
#include "world/database/world_db_set.h"
#include "world/objects/map_object_type_table.h"

class SStateGame;
struct DeviceInfo;

// The application. It owns every long-lived object and hands each the others that it needs; a
// member may use those declared before it, which outlive it.
class SApp final : public LoopClient {
 public:
  SApp(Handheld& handheld, const DeviceInfo& device, const StackBlock* stack);
  SApp(const SApp&) = delete;
  SApp& operator=(const SApp&) = delete;
  ~SApp() override;

  void LoadPreferences() { prefs_.LoadPreferences(); }
  // Brings up the first screen. Nothing when all is well, else what is wrong. The main menu tells
  // of the warning when it first opens, or, where the home has no room for what every save holds,
  // of that, which is also told to the host.
  [[nodiscard]] std::optional<std::string> Start(ScreenType screenType,
                                                 std::optional<SaveWarning> saveWarning = {});
  // Where the main database was read from, or what stands in its place was found, which a start
  // that failed over it names; nothing when it is missing.
  std::optional<DatabasePlace> MainDatabasePlace();

  // Falls silent and saves a game in progress to the automatic slot; the destructor does so unless
  // this has been called. Nothing when all is well, else what was lost, and why when it is known:
  // "the game in progress could not be saved: the home folder is on a full disk", or what may yet
  // be lost.
  [[nodiscard]] std::optional<std::string> End();
  // The player left from the main menu on being told that the game in progress will not be saved.
  bool IsLossAccepted() const { return session_ && session_->IsLossAccepted(); }
  // What End said was of a game that is saved, but that a power cut may yet lose.
  bool IsSavedUnsurely() const { return savedUnsurely_; }

  void OnSleepRequest() { soundPlayer_.Speaker().PauseStream(); }
  void OnWakeUp() { soundPlayer_.Speaker().ResumeStream(); }

  void DispatchKey(Key key) override { states_.DispatchKey(key); }
  void DispatchPen(const PenEvent& pen) override;
  void DispatchTick() override { states_.DispatchTick(); }
  bool BeginDraw() override { return display_ && display_->BeginDraw(); }
  void EndDraw() override;
  bool TakeUnaskedOpening() override { return states_.TakeUnaskedOpening(); }
  InputPolicy CurrentInput() const override;
  const SPreferences& Preferences() const override { return prefs_.Get(); }
  void RequestQuit() override { quitRequested_ = true; }
  bool IsQuitRequested() const override { return quitRequested_; }

  StateMachine& States() { return states_; }
  // Only once Start has succeeded.
  UiContext& Ui() { return *ui_; }
  SStateGame& Game() { return *game_; }
  SSaveGames& Saves() { return *saveGames_; }

 private:
  bool LoadLayouts();
  void ShowStartText();
  void AddScreens(const GameServices& services, std::optional<SaveWarning> saveWarning);
  // Saved when no game was in progress.
  [[nodiscard]] SaveResult EndGame();

  Handheld& handheld_;
  const DeviceInfo& device_;
  SystemClock clock_;
  PreferenceStore prefs_;
  SRandom random_;
  Storage storage_;
  SDatabase mainDb_;
  Layouts layouts_{ScreenType::Portrait};
  SResourceDir resourceDir_;
  SSoundPlayer soundPlayer_;
  SSoundTable sounds_;
  GameContent content_;
  SMapObjectTypeTable objectTypes_;
  SWorldDbSet worlds_{storage_, {content_, objectTypes_, resourceDir_, sounds_}};
  SPlayer player_{content_, random_};
  SScriptEngine scripts_{content_};
  MessageRouter messages_{scripts_};

  // These need the main database, so Start makes them.
  std::optional<SDisplay> display_;
  std::optional<SFontSet> fontSet_;
  std::optional<Skin> skin_;
  std::optional<UiContext> ui_;
  std::optional<WorldLoader> loader_;
  std::optional<SSaveGames> saveGames_;
  std::optional<AppSession> session_;

  StateMachine states_;
  SStateGame* game_ = nullptr;  // One of the screens.
  bool quitRequested_ = false;
  bool ended_ = false;
  bool savedUnsurely_ = false;
};
