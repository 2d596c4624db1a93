#include "world/database/world_db_set.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/clock/clock.h"
#include "core/sound/sound_player.h"
#include "core/storage/database.h"
#include "core/text/format.h"

namespace {

// A damaged file in the home folder hides the one installed, so installing again would not mend it.
std::string DamagedText(Storage& storage, std::string_view name) {
  const bool inHome =
      FindDatabasePlace(storage, name, DatabaseSearch::RamThenCard) == DatabasePlace::HomeFolder;
  if (inHome)
    return FormatText("The database %s in the home folder is damaged. Please remove it there.",
                      name);
  return FormatText("The database %s is damaged. Please install it again.", name);
}

// What is there but cannot be read as a file, a folder say, is named as what it is, never as
// missing or damaged.
std::optional<std::string> FaultText(Storage& storage, std::string_view name) {
  const auto fault = FindDatabaseFault(storage, name, DatabaseSearch::RamThenCard);
  if (!fault) return std::nullopt;
  const bool inHome = fault->place == DatabasePlace::HomeFolder;
  const char* where = inHome                                      ? "in the home folder"
                      : fault->place == DatabasePlace::DataFolder ? "in the data folder"
                                                                  : "on the card";
  return FormatText("%s.pdb %s %s. %s", name, where, DescribeDatabaseFault(*fault),
                    inHome ? "Please remove it there." : "Please install the database again.");
}

}  // namespace

WorldLoad SWorldDbSet::OpenAndLoad(std::string_view databaseName, std::string_view worldName) {
  auto database = std::make_unique<SDatabase>(storage_);
  if (!database->Open(databaseName)) {
    return DatabaseExists(storage_, databaseName, DatabaseSearch::RamThenCard) ? WorldLoad::Damaged
                                                                               : WorldLoad::Missing;
  }
  currentWorld_ = &worlds_.Add(std::make_unique<SWorldDb>(std::move(database)));
  const bool loaded =
      currentWorld_->Load(tables_) && (worldName.empty() || currentWorld_->name == worldName);
  return loaded ? WorldLoad::Loaded : WorldLoad::Damaged;
}

WorldLoadResult SWorldDbSet::LoadAll(SSoundPlayer& soundPlayer, SClock& clock,
                                     const std::function<void()>& step) {
  soundPlayer.StopMusic();
  soundPlayer.StopSounds();
  clock.TaskDelay(kSilenceTicks);
  constexpr std::pair<std::string_view, std::string_view> kGameWorlds[] = {
      {kMusicDatabase, kMusicWorld},
      {kSoundDatabase, kSoundWorld},
      {kPictureDatabase, kPictureWorld},
      {kBaseDatabase, kBaseWorld}};
  for (const auto& [name, world] : kGameWorlds) {
    const WorldLoad outcome = OpenAndLoad(name, world);
    if (outcome == WorldLoad::Damaged) {
      return {FaultText(storage_, name).value_or(DamagedText(storage_, name))};
    }
    // A game can be played in silence, but not in the dark.
    if (outcome == WorldLoad::Missing && (name == kPictureDatabase || name == kBaseDatabase)) {
      return {FaultText(storage_, name)
                  .value_or(FormatText("The database %s is missing. Please install it.", name))};
    }
    step();
  }
  return {};
}

void SWorldDbSet::Reset() {
  currentWorld_ = nullptr;
  worlds_.FreeElements();
}

SWorldDb* SWorldDbSet::FindByName(std::string_view worldName) const {
  return worlds_.FindIf([&](const SWorldDb& world) { return world.name == worldName; });
}

SMap* SWorldDbSet::FindMap(std::string_view mapName) const {
  for (const SWorldDb& world : worlds_) {
    if (SMap* map = world.FindMapByName(mapName)) return map;
  }
  return nullptr;
}

void SWorldDbSet::NewDay() {
  for (SWorldDb& world : worlds_) world.ClearObjectMarks();
}
