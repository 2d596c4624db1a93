#pragma once

#include <string_view>
#include <vector>

#include "app/loop/loop_client.h"
#include "core/sound/sound_table.h"
#include "screens/town/menus/game_session.h"
#include "world/database/world_db_set.h"

// The main menu's view of an application that holds no worlds, and so no game either.
class AppSession final : public GameSession {
 public:
  AppSession(SSoundTable& sounds, LoopClient& loop) : sounds_(sounds), loop_(loop) {}

  bool IsGameInProgress() const override { return false; }
  bool HasAutoSave() override { return false; }
  bool LoadAutoSave(SDialogLoading& /*progress*/) override { return false; }
  bool AreWorldsLoaded() const override { return false; }
  bool LoadWorlds(SDialogLoading& /*progress*/) override { return false; }
  const SPicture* FindScene(std::string_view /*name*/) override { return nullptr; }
  void ChooseMusic() override { sounds_.PlayMusicByName("bmus_main"); }
  void StopMusicStream() override { sounds_.Player().StopMusic(); }
  void RequestQuit() override { loop_.RequestQuit(); }

  const std::vector<AdditionalWorld>& AdditionalWorlds() const { return additionalWorlds_; }

 private:
  SSoundTable& sounds_;
  LoopClient& loop_;
  std::vector<AdditionalWorld> additionalWorlds_;
};
