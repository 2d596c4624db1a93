#include "app/app_session.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "app/loop/loop_client.h"
#include "app/saves/save_games.h"
#include "app/saves/save_warning.h"
#include "app/world_loader.h"
#include "data/content.h"
#include "game/roles/screen_roles.h"

bool AppSession::IsGameInProgress() const { return context_.progress.IsGameInProgress(); }

std::optional<SaveWarning> AppSession::TakeSaveWarning() {
  return std::exchange(saveWarning_, std::nullopt);
}

// The exit question asks for the room of the very save that leaving makes, built now. The damaged
// automatic save's notice is shown with no game in progress: it asks for the room of what every
// save of this world holds, so that it says that leaving will not replace it only where no save
// could, and the exit question still tells the truth of the game that is played meanwhile.
bool AppSession::CanSaveAtClosing() {
  if (!IsGameInProgress()) return !FindSaveWarningNow(home_, savedGames_.LeastSaveSize());
  const std::optional<size_t> room = savedGames_.SaveSize(SavedGames::kAutoSaveSlot);
  return room && !FindSaveWarningNow(home_, *room);
}

GameSession::AutoSave AppSession::FindAutoSave() {
  const std::optional<SSaveGameInfo> info = savedGames_.ReadSlotInfo(SavedGames::kAutoSaveSlot);
  if (!info) return AutoSave::None;
  return info->damaged ? AutoSave::Damaged : AutoSave::Saved;
}

GameStart AppSession::LoadAutoSave(SDialogLoading& progress) {
  return savedGames_.LoadSavedGame(SavedGames::kAutoSaveSlot, progress);
}

bool AppSession::AreWorldsLoaded() const { return loader_.AreWorldsLoaded(); }

GameStart AppSession::LoadWorlds(SDialogLoading& progress) {
  // The music is loaded again with the rest.
  loader_.ResetTables();
  WorldLoadResult loaded = loader_.LoadAll(progress);
  if (!loaded.Ok()) loader_.LoadMusicOnly();
  return {std::move(loaded.error)};
}

const SPicture* AppSession::FindScene(std::string_view name) {
  return context_.content.pictures.FindByName(name);
}

void AppSession::ChooseMusic() { context_.gameSound.ChooseMusic(); }

void AppSession::StopMusicStream() { context_.gameSound.StopMusicStream(); }

void AppSession::RequestQuit(bool lossAccepted) {
  lossAccepted_ = lossAccepted;
  loop_.RequestQuit();
}
