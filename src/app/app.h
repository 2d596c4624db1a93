#pragma once

#include <optional>
#include <string>

#include "app/app_session.h"
#include "app/loop/loop_client.h"
#include "app/state_machine.h"
#include "core/clock/system_clock.h"
#include "core/layouts/layouts.h"
#include "core/preferences/preferences.h"
#include "core/random/random.h"
#include "core/resources/resource_dir.h"
#include "core/resources/string_resources.h"
#include "core/sound/sound_player.h"
#include "core/sound/sound_table.h"
#include "core/storage/database.h"
#include "graphics/display/display.h"
#include "graphics/font/font_set.h"
#include "ui/skin/skin.h"
#include "ui/ui_context.h"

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
  // Brings up the first screen. Nothing when all is well, else what is wrong.
  [[nodiscard]] std::optional<std::string> Start(ScreenType screenType);

  void OnSleepRequest() { soundPlayer_.Speaker().PauseStream(); }
  void OnWakeUp() { soundPlayer_.Speaker().ResumeStream(); }

  void DispatchKey(Key key) override { states_.DispatchKey(key); }
  void DispatchPen(const PenEvent& pen) override;
  void DispatchTick() override { states_.DispatchTick(); }
  bool BeginDraw() override { return display_ && display_->BeginDraw(); }
  void EndDraw() override;
  bool IsGameScreenCurrent() const override { return states_.IsCurrent(StateCode::Game); }
  bool IsQuestionOpen() const override;
  const SPreferences& Preferences() const override { return prefs_.Get(); }
  void RequestQuit() override { quitRequested_ = true; }
  bool IsQuitRequested() const override { return quitRequested_; }

  StateMachine& States() { return states_; }
  // Only once Start has succeeded.
  UiContext& Ui() { return *ui_; }

 private:
  bool LoadLayouts();
  void ShowStartText();
  void AddScreens();

  Handheld& handheld_;
  const DeviceInfo& device_;
  SystemClock clock_;
  PreferenceStore prefs_;
  SRandom random_;
  SStringResources stringResources_;
  Storage storage_;
  SDatabase mainDb_;
  Layouts layouts_{ScreenType::Portrait};
  SResourceDir resourceDir_;
  SSoundPlayer soundPlayer_;
  SSoundTable sounds_;
  AppSession session_{sounds_, *this};

  // These need the main database, so Start makes them.
  std::optional<SDisplay> display_;
  std::optional<SFontSet> fontSet_;
  std::optional<Skin> skin_;
  std::optional<UiContext> ui_;

  StateMachine states_;
  bool quitRequested_ = false;
};
