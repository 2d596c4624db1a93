/*
 * Opens world databases one at a time, loads each into the shared tables and turns failures into
 * text for the player and notes for the host. OpenAndLoad and LoadAll both go through Attempt,
 * which does the opening, the loading and the check of the world's name. The set owns the worlds,
 * while currentWorld_ merely points at one of them, so it must not outlive the set's elements. The
 * searches at the end walk the worlds in their order.
 */
#include "world/database/world_db_set.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/clock/clock.h"
#include "core/sound/sound_player.h"
#include "core/storage/database.h"
#include "core/storage/storage.h"
#include "core/text/format.h"

namespace {

// For the player. A damaged file in the home folder hides the one installed, so installing again
// would not mend it; what is there but cannot be read, a folder say, is named as what it is, never
// as missing or damaged.
std::string TroubleText(std::string_view name, const DatabaseTrouble& trouble) {
  const bool inHome = trouble.place == DatabasePlace::HomeFolder;
  switch (trouble.kind) {
    case DatabaseTrouble::Kind::Missing:
    case DatabaseTrouble::Kind::NoDataFolder:
      return FormatText("The database %s is missing. Please install it.", name);
    case DatabaseTrouble::Kind::Damaged:
      if (inHome) {
        return FormatText("The database %s in the home folder is damaged. Please remove it there.",
                          name);
      }
      return FormatText("The database %s is damaged. Please install it again.", name);
    // A fault leaves the switch for the general text below, which names the file, its place and
    // what is wrong with it.
    case DatabaseTrouble::Kind::Fault: break;
  }
  return FormatText("%s.pdb %s %s. %s", name, WhereIs(trouble.place),
                    DescribeDatabaseFault({trouble.place, trouble.fault}),
                    inHome ? "Please remove it there." : "Please install the database again.");
}

}  // namespace

WorldLoad SWorldDbSet::OpenAndLoad(std::string_view databaseName, std::string_view worldName) {
  return Attempt(databaseName, worldName).outcome;
}

// Returns the outcome together with its trouble, so that LoadAll can word a message while
// OpenAndLoad passes on the outcome alone. If the database does not open, the set and the current
// world stay as they were.
SWorldDbSet::Attempted SWorldDbSet::Attempt(std::string_view databaseName,
                                            std::string_view worldName) {
  auto database = std::make_unique<SDatabase>(storage_);
  if (!database->Open(databaseName)) {
    const DatabaseTrouble trouble =
        WhyNotOpened(storage_, databaseName, DatabaseSearch::RamThenCard);
    // Nothing at all is the one trouble that the player may have chosen: a game without music.
    if (trouble.kind != DatabaseTrouble::Kind::Missing) Note(databaseName, trouble);
    // A database that exists but did not open counts as damaged, not missing. That stops LoadAll
    // even for music or sounds, which it would otherwise do without.
    const bool exists = DatabaseExists(storage_, databaseName, DatabaseSearch::RamThenCard);
    return {exists ? WorldLoad::Damaged : WorldLoad::Missing, trouble};
  }
  // The place is read now because the next statement moves the database into its world, and the
  // trouble below still needs it.
  const DatabasePlace place = database->Place().value_or(DatabasePlace::DataFolder);
  currentWorld_ = &worlds_.Add(std::make_unique<SWorldDb>(std::move(database)));
  // Load has to come first, as the name is compared with what it read. An empty `worldName` skips
  // the comparison.
  const bool loaded =
      currentWorld_->Load(tables_) && (worldName.empty() || currentWorld_->name == worldName);
  if (loaded) return {WorldLoad::Loaded};
  const DatabaseTrouble damaged{DatabaseTrouble::Kind::Damaged, place};
  Note(databaseName, damaged);
  return {WorldLoad::Damaged, damaged};
}

WorldLoadResult SWorldDbSet::LoadAll(SSoundPlayer& soundPlayer, SClock& clock,
                                     const std::function<void()>& step) {
  soundPlayer.StopMusic();
  soundPlayer.StopSounds();
  clock.TaskDelay(kSilenceTicks);
  // Each database that opens replaces the current world, so the base world has to stay last in
  // this list.
  constexpr std::pair<std::string_view, std::string_view> kGameWorlds[] = {
      {kMusicDatabase, kMusicWorld},
      {kSoundDatabase, kSoundWorld},
      {kPictureDatabase, kPictureWorld},
      {kBaseDatabase, kBaseWorld}};
  for (const auto& [name, world] : kGameWorlds) {
    const auto [outcome, trouble] = Attempt(name, world);
    // A game can be played in silence, but not in the dark.
    const bool needed = name == kPictureDatabase || name == kBaseDatabase;
    // Missing music falls through to the step below, so progress still advances four times in a
    // full run. A failure returns before its step and leaves the worlds loaded so far in the set.
    if (outcome == WorldLoad::Damaged || (outcome == WorldLoad::Missing && needed)) {
      return {TroubleText(name, trouble)};
    }
    step();
  }
  return {};
}

void SWorldDbSet::Note(std::string_view databaseName, const DatabaseTrouble& trouble) {
  storage_.NoteOnce(TroubleNote(storage_, databaseName, trouble));
}

// The pointer is cleared along with the worlds, since it would otherwise refer to a freed one.
void SWorldDbSet::Reset() {
  currentWorld_ = nullptr;
  worlds_.FreeElements();
}

SWorldDb* SWorldDbSet::FindByName(std::string_view worldName) const {
  return worlds_.FindIf([&](const SWorldDb& world) { return world.name == worldName; });
}

SMap* SWorldDbSet::FindMap(std::string_view mapName) const {
  for (const SWorldDb& world : worlds_) {
    // If two worlds hold a map of the same name, the one opened earlier wins.
    if (SMap* map = world.FindMapByName(mapName)) return map;
  }
  return nullptr;
}

void SWorldDbSet::NewDay() {
  for (SWorldDb& world : worlds_) world.ClearObjectMarks();
}
