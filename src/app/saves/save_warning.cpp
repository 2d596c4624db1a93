#include "app/saves/save_warning.h"

#include <variant>

#include "app/saves/save_format.h"
#include "core/storage/write_faults.h"
#include "core/text/format.h"
#include "game/saved_games.h"
#include "platform/storage/folder_note.h"
#include "platform/storage/home_folder.h"

std::optional<SaveWarning> FindSaveWarning(const HomeFolder& home) {
  const std::string folder = home.Folder().Path().string();
  if (const auto fault = home.WriteFault()) {
    return UnwritableHome{.folder = folder, .fault = std::string(DescribeHomeFault(*fault))};
  }
  // A damaged save there is replaced at closing, and the main menu tells of it as it is.
  const auto obstacle = home.Folder().ObstacleAt(SlotFileName(SavedGames::kAutoSaveSlot));
  if (obstacle) return BlockedAutoSave{.folder = folder, .obstacle = DescribeObstacle(*obstacle)};
  return std::nullopt;
}

std::string TerminalText(const SaveWarning& warning) {
  if (const auto* home = std::get_if<UnwritableHome>(&warning)) {
    return InFolder(FormatText("the home folder %s, so no game can be saved", home->fault), "home",
                    home->folder);
  }
  const auto& autoSave = std::get<BlockedAutoSave>(warning);
  return InFolder(
      FormatText("%s, so the game in progress cannot be saved at closing", autoSave.obstacle),
      "home", autoSave.folder);
}
