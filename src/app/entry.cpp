#include "app/entry.h"

#include "app/app.h"
#include "core/memory/stack_block.h"
#include "platform/system/stack_switch.h"

namespace {

std::optional<std::string> AppMain(Handheld& handheld, const StackBlock& stack) {
  GameRun run(handheld, &stack);
  auto failure = run.Start();
  while (run.Step()) {
  }
  return failure;
}

}  // namespace

GameRun::GameRun(Handheld& handheld, const StackBlock* stack)
    : handheld_(handheld),
      device_(std::in_place, handheld),
      app_(std::make_unique<SApp>(handheld, device_->Info(), stack)) {}

GameRun::~GameRun() {
  const auto keptEvent = loop_ ? loop_->KeptEvent() : std::nullopt;
  loop_.reset();
  notifications_.reset();
  app_.reset();
  device_.reset();
  // The handheld may switch off only now that it is as it was found.
  if (keptEvent) handheld_.events.SysHandleEvent(*keptEvent);
}

std::optional<std::string> GameRun::Start() {
  app_->LoadPreferences();
  const ScreenType screenType = ChooseScreenType(device_->Info(), app_->Preferences().orientation);
  if (auto failure = app_->Start(screenType)) return failure;
  notifications_.emplace(
      handheld_.system, [this] { app_->OnSleepRequest(); }, [this] { app_->OnWakeUp(); });
  loop_.emplace(handheld_, device_->TapwaveControls(), *app_);
  return std::nullopt;
}

std::optional<std::string> pnomain(Handheld& handheld) {
  StackBlock stack(handheld.system.SysGetAppInfo().stackBytes);
  std::optional<std::string> failure;
  RunMainOnStack(stack.Bytes(), [&] { failure = AppMain(handheld, stack); });
  return failure;
}
