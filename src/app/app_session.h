#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "screens/town/menus/game_session.h"

class HeldFolder;
class LoopClient;
class SSaveGames;
class WorldLoader;
struct GameContext;

// The application as the main menu sees it. What it says of saving it finds out in the home folder
// when it is asked.
class AppSession final : public GameSession {
 public:
  AppSession(GameContext& context, SSaveGames& savedGames, WorldLoader& loader, LoopClient& loop,
             const HeldFolder& home, std::optional<SaveWarning> saveWarning)
      : context_(context),
        savedGames_(savedGames),
        loader_(loader),
        loop_(loop),
        home_(home),
        saveWarning_(std::move(saveWarning)) {}

  bool IsGameInProgress() const override;
  std::optional<SaveWarning> TakeSaveWarning() override;
  bool CanSaveAtClosing() override;
  AutoSave FindAutoSave() override;
  GameStart LoadAutoSave(SDialogLoading& progress) override;
  bool AreWorldsLoaded() const override;
  GameStart LoadWorlds(SDialogLoading& progress) override;
  const SPicture* FindScene(std::string_view name) override;
  void ChooseMusic() override;
  void StopMusicStream() override;
  void RequestQuit(bool lossAccepted) override;

  // The player left on being told that the game in progress will not be saved.
  bool IsLossAccepted() const { return lossAccepted_; }

 private:
  GameContext& context_;
  SSaveGames& savedGames_;
  WorldLoader& loader_;
  LoopClient& loop_;
  const HeldFolder& home_;
  std::optional<SaveWarning> saveWarning_;
  bool lossAccepted_ = false;
};
