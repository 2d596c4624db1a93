/*
 * Empties and refills the tables that the game shares through its services. A full load reads all
 * worlds first, then prepares sounds and pictures, then links the tables to the resources; each
 * stage moves the loading dialog on. The menus need only the music world, which also serves as the
 * mark that the game's worlds are not loaded.
 */
#include "app/world_loader.h"

#include <string_view>
#include <vector>

#include "core/resources/resource_dir.h"
#include "core/sound/sound_table.h"
#include "data/content.h"
#include "data/player/player.h"
#include "script/script_engine.h"
#include "ui/dialogs/dialog_loading.h"
#include "world/objects/map_object_type_table.h"

namespace {

// The sounds that come and go with the maps.
std::vector<std::string_view> MapSounds(const GameServices& services) {
  // These are views into the tables, not copies, so the list must be used before ResetTables runs.
  // A name shared by several types appears once for each.
  std::vector<std::string_view> names;
  for (const SMonsterBaseType& type : services.content.monsterTypes.baseTypes) {
    names.insert(names.end(), {type.attackSound, type.hurtSound, type.deathSound, type.voiceSound});
  }
  for (const SMapObjectType& type : services.objectTypes) {
    names.insert(names.end(), type.soundNames.begin(), type.soundNames.end());
  }
  return names;
}

}  // namespace

void WorldLoader::ResetTables() {
  services_.resources.Reset();
  services_.scripts.Reset();
  services_.player.DropContent();
  services_.content.Reset();
  services_.objectTypes.Reset();
  services_.sounds.Reset();
  services_.worlds.Reset();
}

void WorldLoader::LoadMusicOnly() {
  ResetTables();
  // The menus work in silence too, and starting a game will tell what is wrong.
  if (services_.worlds.OpenAndLoad(kMusicDatabase, kMusicWorld) == WorldLoad::Damaged) {
    // Empties the tables again, so that nothing from the damaged database stays behind.
    ResetTables();
  }
}

bool WorldLoader::AreWorldsLoaded() const {
  const SPtrArray<SWorldDb>& worlds = services_.worlds.Worlds();
  // With no worlds the index is -1, for which At answers null, and the result is false.
  const SWorldDb* last = worlds.At(worlds.GetCount() - 1);
  return last && last->name != kMusicWorld;
}

WorldLoadResult WorldLoader::LoadAll(SDialogLoading& progress) {
  // The callback holds the dialog by reference and is run during the load to show its progress.
  return services_.worlds.LoadAll(services_.soundPlayer, services_.ui.clock,
                                  [&] { progress.Step(); });
}

void WorldLoader::PrepareLoadedTables(SDialogLoading& progress) {
  GameContent& content = services_.content;
  services_.sounds.PreparePreload(MapSounds(services_));
  progress.Step();
  content.spellEffects.LoadPictures(services_.resources);
  progress.Step();
  content.skies.LockThunder(services_.resources);
  progress.Step();
  progress.Step();
  content.itemTypes.PreloadPictures(services_.resources);
}

void WorldLoader::LinkLoadedTables(SDialogLoading& progress) {
  GameContent& content = services_.content;
  SResourceDir& resources = services_.resources;
  // Runs before the calls below, which all look things up in these same resources.
  resources.RebuildSlots();
  progress.Step();
  services_.objectTypes.ResolvePictures(resources);
  progress.Step();
  content.monsterTypes.ResolvePictureIds(resources);
  progress.Step();
  content.itemTypes.BuildIndexes(resources);
  progress.Step();
  content.spellEffects.ResolvePictures(resources);
  progress.Step();
}
