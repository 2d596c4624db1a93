/*
 * Carries a run from preparing the device to restoring it, and turns what goes wrong into a
 * RunFailure. `pnomain` allots a stack and runs `AppMain` on it, which starts a GameRun, steps it
 * until it answers false and finishes it. The notifications and the loop both call into the app,
 * so they exist only between a successful Start and Finish.
 */
#include "app/entry.h"

#include <tuple>
#include <utility>

#include "app/app.h"
#include "core/memory/stack_block.h"
#include "platform/system/stack_switch.h"

namespace {

constexpr char kCannotStart[] = "Valdrune cannot start";
constexpr char kCouldNotSave[] = "Valdrune could not save";
constexpr char kSavedUnsurely[] = "Valdrune saved the game";

// A start fails only over the main database. One that is missing is missing from every folder,
// and belongs in the data folder.
RunFailure::Folder FolderOf(std::optional<DatabasePlace> place) {
  switch (place.value_or(DatabasePlace::DataFolder)) {
    case DatabasePlace::HomeFolder: return RunFailure::Folder::Home;
    case DatabasePlace::DataFolder: return RunFailure::Folder::Data;
    case DatabasePlace::Card: return RunFailure::Folder::Card;
  }
  return RunFailure::Folder::Data;
}

std::optional<RunFailure> AppMain(Handheld& handheld, const StackBlock& stack,
                                  std::optional<SaveWarning> saveWarning) {
  GameRun run(handheld, &stack);
  if (auto failure = run.Start(std::move(saveWarning))) {
    // The stage keeps its default, Start. Finish still runs, from the destructor of `run`, but its
    // result is dropped.
    return RunFailure{std::move(*failure), FolderOf(run.App().MainDatabasePlace())};
  }
  while (run.Step()) {
  }
  return run.Finish();
}

}  // namespace

std::string_view TitleOf(RunFailure::Stage stage) {
  switch (stage) {
    case RunFailure::Stage::Start: return kCannotStart;
    case RunFailure::Stage::End: return kCouldNotSave;
    case RunFailure::Stage::SavedUnsurely: return kSavedUnsurely;
  }
  return kCannotStart;
}

std::optional<std::string_view> BoxTitleOf(const RunFailure& failure) {
  // Both conditions are needed: an accepted loss at stage SavedUnsurely still gets a title.
  if (failure.lossAccepted && failure.stage == RunFailure::Stage::End) return std::nullopt;
  return TitleOf(failure.stage);
}

std::optional<RunFailure> EndRun(SApp& app) {
  auto lost = app.End();
  if (!lost) return std::nullopt;
  const RunFailure::Stage stage =
      app.IsSavedUnsurely() ? RunFailure::Stage::SavedUnsurely : RunFailure::Stage::End;
  return RunFailure{std::move(*lost), RunFailure::Folder::Home, stage, app.IsLossAccepted()};
}

// The device is set up before the app, whose constructor takes its info.
GameRun::GameRun(Handheld& handheld, const StackBlock* stack)
    : handheld_(handheld),
      device_(std::in_place, handheld),
      app_(std::make_unique<SApp>(handheld, device_->Info(), stack)) {}

GameRun::~GameRun() {
  std::ignore = Finish();
  // The app goes before the device whose info it was given, and the kept event is handed on last.
  app_.reset();
  device_.reset();
  // The handheld may switch off only now that it is as it was found.
  if (keptEvent_) handheld_.events.SysHandleEvent(*keptEvent_);
}

std::optional<RunFailure> GameRun::Finish() {
  // The event is copied out before the loop that holds it is destroyed. On a second call there is
  // no loop, so the copy from the first call stays.
  if (loop_) keptEvent_ = loop_->KeptEvent();
  loop_.reset();
  notifications_.reset();
  return EndRun(*app_);
}

std::optional<std::string> GameRun::Start(std::optional<SaveWarning> saveWarning) {
  // Preferences come first because their orientation takes part in choosing the screen type.
  app_->LoadPreferences();
  const ScreenType screenType = ChooseScreenType(device_->Info(), app_->Preferences().orientation);
  if (auto failure = app_->Start(screenType, std::move(saveWarning))) return failure;
  notifications_.emplace(
      handheld_.system, [this] { app_->OnSleepRequest(); }, [this] { app_->OnWakeUp(); });
  loop_.emplace(handheld_, device_->TapwaveControls(), *app_);
  return std::nullopt;
}

std::optional<RunFailure> pnomain(Handheld& handheld, std::optional<SaveWarning> saveWarning) {
  // The block is declared outside the call that runs on it, so it outlives `AppMain` and the
  // GameRun within. The result is written through a reference to this frame.
  StackBlock stack(handheld.system.SysGetAppInfo().stackBytes);
  std::optional<RunFailure> failure;
  RunMainOnStack(stack.Bytes(),
                 [&] { failure = AppMain(handheld, stack, std::move(saveWarning)); });
  return failure;
}
