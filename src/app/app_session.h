#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "screens/town/menus/game_session.h"

class LoopClient;
class WorldLoader;
struct GameContext;

// The application as the main menu sees it.
class AppSession final : public GameSession {
 public:
  AppSession(GameContext& context, SavedGames& savedGames, WorldLoader& loader, LoopClient& loop,
             std::optional<SaveWarning> saveWarning)
      : context_(context),
        savedGames_(savedGames),
        loader_(loader),
        loop_(loop),
        canSaveAtClosing_(!saveWarning),
        saveWarning_(std::move(saveWarning)) {}

  bool IsGameInProgress() const override;
  std::optional<SaveWarning> TakeSaveWarning() override;
  bool CanSaveAtClosing() const override { return canSaveAtClosing_; }
  AutoSave FindAutoSave() override;
  GameStart LoadAutoSave(SDialogLoading& progress) override;
  bool AreWorldsLoaded() const override;
  GameStart LoadWorlds(SDialogLoading& progress) override;
  const SPicture* FindScene(std::string_view name) override;
  void ChooseMusic() override;
  void StopMusicStream() override;
  void RequestQuit() override;

 private:
  GameContext& context_;
  SavedGames& savedGames_;
  WorldLoader& loader_;
  LoopClient& loop_;
  bool canSaveAtClosing_;
  std::optional<SaveWarning> saveWarning_;
};
