#include "app/saves/save_warning.h"

#include <variant>

#include "app/saves/save_format.h"
#include "core/storage/write_faults.h"
#include "core/text/format.h"
#include "game/saved_games.h"
#include "platform/storage/folder_note.h"
#include "platform/storage/home_folder.h"

namespace {

std::optional<SaveWarning> WarningOf(const HeldFolder& home, std::optional<HomeFault> fault) {
  const std::string folder = home.Path().string();
  if (fault) {
    return UnwritableHome{.folder = folder, .fault = std::string(DescribeHomeFault(*fault))};
  }
  // A damaged save there is replaced at closing, and the main menu tells of it as it is. What
  // stands where the closing save makes its copy keeps nothing from being saved: the copy is then
  // made under another name.
  const std::optional<Obstacle> obstacle = home.ObstacleAt(SlotFileName(SavedGames::kAutoSaveSlot));
  if (!obstacle) return std::nullopt;
  // The home's own mark, set since the folder was asked, keeps every game from being saved, and is
  // said as the folder's fault is.
  if (const WriteCause cause = CauseOf(*obstacle); cause.ofTheHome) {
    return UnwritableHome{.folder = folder, .fault = cause.text};
  }
  return BlockedAutoSave{.folder = folder, .obstacle = DescribeObstacle(*obstacle)};
}

}  // namespace

std::optional<SaveWarning> FindSaveWarning(const HomeFolder& home) {
  return WarningOf(home.Folder(), home.WriteFault());
}

std::optional<SaveWarning> FindSaveWarningNow(const HeldFolder& home, size_t room) {
  return WarningOf(home, WriteFaultNow(home, room));
}

std::optional<SaveWarning> FindFullHome(const HeldFolder& home, size_t room) {
  if (WriteFaultNow(home, room) != HomeFault::Full) return std::nullopt;
  return WarningOf(home, HomeFault::Full);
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
