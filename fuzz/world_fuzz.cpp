// A world database may come from a memory card, damaged or made by someone else. Loading it either
// succeeds or fails with a message, and the tables are then as loading left them, safe to reset. A
// world that loads is then played a little: a new game in it, a few steps and a turn.

#include <cstdint>
#include <span>

#include "core/preferences/preferences.h"
#include "core/resources/resource_dir.h"
#include "core/sound/sound_player.h"
#include "core/sound/sound_table.h"
#include "data/content.h"
#include "lasting_game.h"
#include "play_count.h"
#include "screens/character/creation/character_choices.h"
#include "support/temp_folder.h"
#include "support/test_device.h"
#include "world/database/world_db_set.h"
#include "world/objects/map_object_type_table.h"

namespace {

PlayCount played;

// All that a world loads into, as the application holds it.
struct WorldTablesOfAGame {
  WorldTablesOfAGame() { preferences.SetDefaults(false); }

  void Reset() {
    resources.Reset();
    content.Reset();
    objectTypes.Reset();
    sounds.Reset();
    worlds.Reset();
  }

  TestDevice device;
  SPreferences preferences;
  SSoundPlayer soundPlayer{device.handheld.sound, preferences, device.clock};
  SSoundTable sounds{soundPlayer};
  SResourceDir resources;
  GameContent content;
  SMapObjectTypeTable objectTypes;
  SWorldDbSet worlds{device.storage, {content, objectTypes, resources, sounds}};
};

void PlayIn(const PdbFile& world) {
  GameDriver& game = LastingGame();
  game.Device().Install(world);
  const auto newGame = [](SavedGames& saves, SDialogLoading& progress) {
    return saves.NewGame(CharacterChoices().Get(), progress);
  };
  if (!StartFromTheMenu(game, newGame)) return;
  game.SwitchTo(StateCode::Game, NewGameParams{});
  game.Settle();
  game.Play(Key::Forward, 2);
  game.Play(Key::TurnLeft);
  played.Reached();
}

WorldTablesOfAGame& Tables() {
  static WorldTablesOfAGame* const tables = [] {
    auto* const made = new WorldTablesOfAGame();
    RemoveAtExit(made->device.temp);
    return made;
  }();
  return *tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = PdbFile::Parse(std::span(data, size));
  if (!file) return 0;
  file->header.name = kBaseDatabase;
  WorldTablesOfAGame& tables = Tables();
  tables.device.Install(*file);
  const bool loaded = tables.worlds.OpenAndLoad(kBaseDatabase) == WorldLoad::Loaded;
  if (loaded) {
    tables.resources.RebuildSlots();
    tables.objectTypes.ResolvePictures(tables.resources);
  }
  tables.Reset();
  if (loaded) PlayIn(*file);
  return 0;
}
