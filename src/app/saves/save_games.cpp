#include "app/saves/save_games.h"

#include <string>
#include <utility>

#include "app/saves/save_format.h"
#include "app/world_loader.h"
#include "core/clock/clock.h"
#include "core/random/random.h"
#include "core/resources/resource_dir.h"
#include "core/sound/sound_player.h"
#include "core/sound/sound_table.h"
#include "core/storage/database.h"
#include "core/storage/database_writer.h"
#include "core/storage/read_record.h"
#include "core/storage/write_faults.h"
#include "core/stream/stream.h"
#include "data/content.h"
#include "data/game_time.h"
#include "data/people/face.h"
#include "data/player/player.h"
#include "data/player/starting_kit.h"
#include "data/save_names.h"
#include "game/state_game.h"
#include "game/window/square_window.h"
#include "platform/handheld.h"
#include "platform/storage/folder_note.h"
#include "screens/character/creation/character_choices.h"
#include "script/commands/world_commands.h"
#include "script/script_engine.h"
#include "ui/dialogs/dialog_loading.h"
#include "ui/state_switcher.h"
#include "world/database/world_db.h"
#include "world/objects/map_object_type_table.h"

namespace {

constexpr int kLoadingSteps = 20;
constexpr uint32_t kMeasureSeed = 1;
constexpr char kDamagedSave[] = "The saved game is damaged and cannot be loaded.";

template <typename Serializer>
bool Read(SDatabase& save, SaveRecord record, Serializer serialize) {
  auto id = static_cast<uint16_t>(record);
  return ReadNextRecord(save, id, serialize);
}

template <typename Serializer>
bool Write(SDatabaseWriter& save, SaveRecord record, Serializer serialize) {
  SStream stream = SStream::OpenWrite(kLargestSaveRecord);
  serialize(stream);
  return save.AddStreamRecord(static_cast<uint16_t>(record), stream);
}

std::optional<SSaveGameInfo> OpenSlot(SDatabase& save, int slot) {
  SSaveGameInfo info{.slot = slot};
  const bool isSave =
      save.Open(SlotDatabaseName(slot), kSaveGameCode, DatabaseSearch::RamOnly) &&
      save.HasCreator(kSaveGameCode) && save.HasType(kSaveGameCode) &&
      Read(save, SaveRecord::SlotInfo, [&](SStream& stream) { SerializeSlotInfo(stream, info); });
  return isSave ? std::optional(std::move(info)) : std::nullopt;
}

bool CreateSlot(SDatabaseWriter& save, int slot) {
  return save.Create(SlotDatabaseName(slot), kSaveGameCode, kSaveGameCode, {.backup = true});
}

// As much as can be told without giving up the running game.
std::optional<SavedWorldList> CheckRecords(SDatabase& save) {
  using enum SaveRecord;
  for (const SaveRecord record : {Globals, Player, GameScreen, InventoryScreen, NameLists}) {
    if (!save.GetRecord(static_cast<uint16_t>(record))) return std::nullopt;
  }
  SavedWorldList list;
  if (!Read(save, WorldList, [&](SStream& stream) { list.Serialize(stream); })) return std::nullopt;
  for (const SavedWorldList::World& world : list.worlds) {
    if (!save.GetRecord(world.firstRecordId)) return std::nullopt;
  }
  return list;
}

// The worlds of pictures, music and sounds have nothing that a game changes.
SavedWorldList ListWorlds(SWorldDbSet& worlds, const SWorldDb& current) {
  SavedWorldList list{.currentWorld = current.name,
                      .currentMap = current.GetCurrentMap()->name.GetText()};
  auto nextId = static_cast<uint16_t>(SaveRecord::FirstWorld);
  for (const SWorldDb& world : worlds.Worlds()) {
    if (world.name == kPictureWorld || world.name == kMusicWorld || world.name == kSoundWorld) {
      continue;
    }
    list.worlds.push_back({world.name, nextId});
    nextId += world.GetSavedRecordCount();
  }
  return list;
}

// The base world as a new game finds it, in tables of its own, so that the game's are left as
// they are. The tables hold records of its database, so they go first. The loot lists are built,
// for the provisions are drawn from them.
class NewGameWorld {
 public:
  NewGameWorld(Storage& storage, SSoundPlayer& soundPlayer) : sounds_(soundPlayer) {
    auto database = std::make_unique<SDatabase>(storage);
    if (!database->Open(kBaseDatabase)) return;
    world_.emplace(std::move(database));
    content_.Reset();
    objectTypes_.Reset();
    loaded_ =
        world_->Load({content_, objectTypes_, resources_, sounds_}) && world_->name == kBaseWorld;
    content_.itemTypes.BuildLootLists();
  }

  // Null when the world is missing or damaged.
  SWorldDb* World() { return loaded_ ? &*world_ : nullptr; }
  GameContent& Content() { return content_; }

 private:
  std::optional<SWorldDb> world_;
  SResourceDir resources_;
  SSoundTable sounds_;
  GameContent content_;
  SMapObjectTypeTable objectTypes_;
  bool loaded_ = false;
};

// A new game begins by filling the window around its start, which visits each map in it at the
// start's time. This leaves in those maps, on the measure's own world, what that visit leaves at
// every draw, and marks the start's square as seen, as the first look around does.
void VisitFirstWindow(SWorldDb& world, const FoundObject& start, int32_t minutes,
                      const GameContent& content, SRandom& random) {
  world.SetCurrentMap(start.map);
  SquareWindow window;
  window.Arrange(world);
  for (const WindowSection& section : window.Sections()) {
    if (section.map == nullptr) continue;
    section.map->BeginCertainVisit(minutes, window.IsSurface(), content.itemTypes, random);
  }
  start.map->explored.SetExplored(start.instance->x, start.instance->y);
}

// The shortest name of a face that the creation screen offers; empty when it offers none.
std::string ShortestFaceName(const GameContent& content) {
  std::optional<std::string> shortest;
  for (const SFace& face : content.faces) {
    const std::string& name = face.name.GetText();
    if (face.selectable && (!shortest || name.size() < shortest->size())) shortest = name;
  }
  return shortest.value_or("");
}

// Gives the player `food` and `drink` in place of the provisions that were drawn; either may be
// null, for none.
void ReplaceProvisions(SPlayer& player, const ProvisionChoices& choices, const SItemType* food,
                       const SItemType* drink) {
  for (const auto* kind : {&choices.food, &choices.drink}) {
    for (const SItemType* type : *kind) {
      player.RemoveItemsByCount(*type, player.GetInventory().CountType(type));
    }
  }
  if (food != nullptr) player.AddItems(*food, kProvisionPortions);
  if (drink != nullptr) player.AddItems(*drink, kProvisionPortions);
}

// The choices of one kind, or none where there is none to choose.
std::vector<const SItemType*> OrNone(const std::vector<const SItemType*>& types) {
  return types.empty() ? std::vector<const SItemType*>{nullptr} : types;
}

}  // namespace

SSaveGames::SSaveGames(Storage& storage, WorldLoader& loader, SStateGame& game,
                       SavedScreen& inventory)
    : storage_(storage),
      loader_(loader),
      game_(game),
      inventory_(inventory),
      services_(game.Context()),
      leastSaveBytes_(MeasureLeastSave()) {}

std::optional<SSaveGameInfo> SSaveGames::ReadSlotInfo(int slot) {
  SDatabase save(storage_);
  std::optional<SSaveGameInfo> info = OpenSlot(save, slot);
  if (!info) {
    if (!DatabaseExists(storage_, SlotDatabaseName(slot))) return std::nullopt;
    info = SSaveGameInfo{.slot = slot, .damaged = true};
  }
  info->digest = save.Digest();
  return info;
}

bool SSaveGames::DeleteGame(int slot) {
  const std::string name = SlotDatabaseName(slot);
  return DeleteDatabaseByName(storage_, name) || !DatabaseExists(storage_, name);
}

std::string SaveNote(std::string_view game, const SaveResult& save) {
  std::string note(game);
  switch (save.outcome) {
    case SaveOutcome::Saved: return {};
    case SaveOutcome::Unsure:
      return note +
             " was saved, but the home folder could not be synced, so a power cut may lose it: " +
             save.cause.Said();
    case SaveOutcome::NotSaved: break;
  }
  note += " could not be saved";
  if (!save.cause.text.empty()) note += ": " + save.cause.Said();
  return note;
}

SaveResult SSaveGames::SaveGame(int slot) {
  SaveResult save = SaveQuietly(slot);
  // The player is told what became of the slot, and why; the host (the terminal) too.
  if (!save.cause.text.empty()) {
    storage_.Device().host.Note(
        InFolder(SaveNote("the game", save), "home", storage_.Device().homeFolder.Path()));
  }
  return save;
}

SaveResult SSaveGames::SaveQuietly(int slot) {
  const Written written = WriteSlot(slot);
  if (written == Written::Whole) return {};
  const HeldFolder& home = storage_.Device().homeFolder;
  const std::string file = SlotFileName(slot);
  std::optional<WriteCause> cause;
  if (written == Written::NotMade) {
    // A save that was never built wrote nothing, and what the folder tells is of an earlier
    // write: only what stands in the file's place now is told.
    if (const auto obstacle = home.ObstacleAt(file)) cause = CauseOf(*obstacle);
  } else {
    NoteLeftCopy(storage_.Device().host, home);
    cause = CauseOfFailedWrite(home, file);
  }
  if (!cause) return {.outcome = SaveOutcome::NotSaved};
  return {.outcome = written == Written::Placed ? SaveOutcome::Unsure : SaveOutcome::NotSaved,
          .cause = std::move(*cause),
          .folder = home.Path().string()};
}

std::optional<size_t> SSaveGames::SaveSize(int slot) {
  SDatabaseWriter save(storage_);
  std::optional<size_t> size = BuildSlot(save, slot) ? save.StoredSize() : std::nullopt;
  save.Abandon();
  return size;
}

SSaveGames::Written SSaveGames::WriteSlot(int slot) {
  SDatabaseWriter save(storage_);
  if (!BuildSlot(save, slot)) {
    save.Abandon();
    return Written::NotMade;
  }
  // Only now does the database go to the disk.
  if (save.Close()) return Written::Whole;
  return storage_.Device().homeFolder.LastWriteFailedInPlace() ? Written::Placed
                                                               : Written::NotStored;
}

bool SSaveGames::BuildSlot(SDatabaseWriter& save, int slot) {
  return CreateSlot(save, slot) && WriteGame(save);
}

bool SSaveGames::WriteGame(SDatabaseWriter& save) {
  const SWorldDb* current = services_.worlds.GetCurrentWorld();
  if (!current || !current->GetCurrentMap()) return false;
  const auto thumbnail = game_.Thumbnail();
  SSaveGameInfo info{.version = kSaveVersion,
                     .mapName = current->GetCurrentMap()->title,
                     .dayAndTime = game_.Context().time.GetTime().FormatDayTime(),
                     .thumbnail = {thumbnail.begin(), thumbnail.end()}};
  SavedWorldList list = ListWorlds(services_.worlds, *current);
  const SaveSources sources{services_.content, services_.player};
  return WriteRecords(
      save, info, list, sources, [&](const SavedWorldList::World& world, SaveNames& names) {
        return services_.worlds.FindByName(world.name)->SaveState(save, world.firstRecordId, names);
      });
}

// The least of the saves of new games left at once, each built as SaveGame builds it, from the
// base world as a new game loads it, and a player who has just been made. Each race begins in a
// world of its own, for each begins at a place of its own. What the first visit draws is left
// out, and of the provisions each choice that the draw may make is measured. The game screens are
// as they are before a game, as in every new one.
size_t SSaveGames::MeasureLeastSave() const {
  std::optional<size_t> least;
  for (const Race race : kPlayerRaces) {
    NewGameWorld newGame(storage_, services_.soundPlayer);
    SWorldDb* world = newGame.World();
    if (world == nullptr) break;
    const RaceStart& raceStart = GetRaceStart(race);
    const FoundObject start = world->FindObjectByName(raceStart.place);
    if (start.instance == nullptr) continue;
    // The clock of a new game starts at midnight of the first day and passes to the start's time.
    const GameTime time{.minutes = ParseTimeOfDay(raceStart.time).value_or(0)};
    // Its own numbers: the game's are not drawn.
    SRandom random(kMeasureSeed);
    VisitFirstWindow(*world, start, time.minutes, newGame.Content(), random);
    SSaveGameInfo info{
        .version = kSaveVersion,
        .mapName = start.map->title,
        .dayAndTime = time.FormatDayTime(),
        .thumbnail = std::vector<Rgb565>(size_t{kThumbnailSize.width} * kThumbnailSize.height)};
    const auto firstWorld = static_cast<uint16_t>(SaveRecord::FirstWorld);
    SavedWorldList list{.currentWorld = world->name,
                        .currentMap = start.map->name.GetText(),
                        .worlds = {{.name = world->name, .firstRecordId = firstWorld}}};
    // The creation screen's first character of the race, with the shortest name and face that
    // it takes, the name being none. Of the items and spells that its skills bring, those that
    // come with any skills are kept, so no choice of skills gives less.
    CharacterChoices choices;
    choices.SetName("");
    choices.SetRace(race, newGame.Content().races.GetName(race));
    const std::string face = ShortestFaceName(newGame.Content());
    if (!face.empty() && face.size() < choices.Get().faceName.size()) choices.SetFaceName(face);
    SPlayer player(newGame.Content(), random);
    player.ResetToDefaults(world->GetKeyPrefix());
    player.StartNewGame(choices.Get());
    TakeBackSkillKit(player);
    const ProvisionChoices provisions = GetProvisionChoices(player, newGame.Content().itemTypes);
    for (const SItemType* food : OrNone(provisions.food)) {
      for (const SItemType* drink : OrNone(provisions.drink)) {
        ReplaceProvisions(player, provisions, food, drink);
        SDatabaseWriter save(storage_);
        const bool built = CreateSlot(save, SavedGames::kAutoSaveSlot) &&
                           WriteRecords(save, info, list, {newGame.Content(), player},
                                        [&](const SavedWorldList::World& saved, SaveNames& names) {
                                          return world->SaveState(save, saved.firstRecordId, names);
                                        });
        if (const std::optional<size_t> size = built ? save.StoredSize() : std::nullopt) {
          least = std::min(least.value_or(*size), *size);
        }
        save.Abandon();
      }
    }
  }
  // The format's own least, should no new game be built.
  return least.value_or(kLeastSaveBytes);
}

bool SSaveGames::WriteRecords(SDatabaseWriter& save, SSaveGameInfo& info, SavedWorldList& list,
                              const SaveSources& sources, const SaveWorld& saveWorld) const {
  SaveNames names;
  using enum SaveRecord;
  bool ok = Write(save, SlotInfo, [&](SStream& stream) { SerializeSlotInfo(stream, info); }) &&
            Write(save, WorldList, [&](SStream& stream) { list.Serialize(stream); });
  for (const SavedWorldList::World& world : list.worlds) ok = ok && saveWorld(world, names);
  // The name lists come last, because the other records add to them.
  return ok &&
         Write(save, Globals, [&](SStream& stream) { sources.content.globals.Save(stream); }) &&
         Write(save, Player, [&](SStream& stream) { sources.player.Save(stream, names); }) &&
         Write(save, GameScreen, [&](SStream& stream) { game_.Serialize(stream, kSaveVersion); }) &&
         Write(save, InventoryScreen,
               [&](SStream& stream) { inventory_.Serialize(stream, kSaveVersion); }) &&
         Write(save, NameLists, [&](SStream& stream) { names.Serialize(stream, sources.content); });
}

GameStart SSaveGames::NewGame(const NewCharacter& character, SDialogLoading& progress) {
  if (GameStart start = BeginLoading(progress); !start.Ok()) return start;
  SPlayer& player = services_.player;
  player.StartNewGame(character);
  services_.scripts.PassTimeTo(player.GetStartTime());
  player.LoadItemIcons(services_.resources);
  progress.Step();
  return {};
}

GameStart SSaveGames::LoadSavedGame(int slot, SDialogLoading& progress) {
  SDatabase save(storage_);
  const std::optional<SSaveGameInfo> info = OpenSlot(save, slot);
  if (!info) return {kDamagedSave};
  if (info->version > kSaveVersion) return {"The saved game is of a newer version of Valdrune."};
  const std::optional<SavedWorldList> list = CheckRecords(save);
  if (!list) return {kDamagedSave};

  if (GameStart start = BeginLoading(progress); !start.Ok()) return start;
  if (!ReadGame(save, info->version, *list)) return GiveUp(kDamagedSave);
  progress.Step();
  services_.player.LoadItemIcons(services_.resources);
  if (!ReturnToMap(*list)) return GiveUp("The saved game lies in a world that is not installed.");
  services_.soundPlayer.Speaker().ResumeMusic();
  services_.soundPlayer.Speaker().ResumeSounds();
  return {};
}

bool SSaveGames::ReadGame(SDatabase& save, int version, const SavedWorldList& list) {
  using enum SaveRecord;
  SaveNames names;
  bool ok =
      Read(save, NameLists, [&](SStream& stream) { names.Serialize(stream, services_.content); });
  for (const SavedWorldList::World& saved : list.worlds) {
    SWorldDb* world = services_.worlds.FindByName(saved.name);
    ok = ok && (!world || world->LoadState(save, version, saved.firstRecordId, names));
  }
  return ok &&
         Read(save, Globals,
              [&](SStream& stream) { services_.content.globals.LoadState(stream); }) &&
         Read(save, Player,
              [&](SStream& stream) {
                stream.Require(services_.player.Load(stream, version, names));
              }) &&
         Read(save, GameScreen, [&](SStream& stream) { game_.Serialize(stream, version); }) &&
         Read(save, InventoryScreen,
              [&](SStream& stream) { inventory_.Serialize(stream, version); });
}

bool SSaveGames::ReturnToMap(const SavedWorldList& list) {
  SWorldDb* world = services_.worlds.FindByName(list.currentWorld);
  SMap* map = world ? world->FindMapByName(list.currentMap) : nullptr;
  if (!map) return false;
  services_.worlds.SetCurrentWorld(world);
  world->SetCurrentMap(map);
  return true;
}

GameStart SSaveGames::BeginLoading(SDialogLoading& progress) {
  services_.soundPlayer.StopMusic();
  services_.soundPlayer.StopSounds();
  services_.ui.clock.TaskDelay(kSilenceTicks);
  progress.SetText("Loading...");
  progress.SetProgressTotal(kLoadingSteps);

  services_.ui.states.UnwindStates();
  progress.Step();
  // The game screen lets go of the worlds before they go.
  game_.ResetGameState();
  progress.Step();
  loader_.ResetTables();
  progress.Step();
  if (WorldLoadResult loaded = loader_.LoadAll(progress); !loaded.Ok()) {
    return GiveUp(std::move(loaded.error));
  }
  progress.Step();
  loader_.PrepareLoadedTables(progress);
  progress.Step();
  loader_.LinkLoadedTables(progress);
  progress.Step();
  services_.player.ResetToDefaults(services_.worlds.GetCurrentWorld()->GetKeyPrefix());
  progress.Step();
  return {};
}

GameStart SSaveGames::GiveUp(std::string error) {
  game_.ResetGameState();
  loader_.LoadMusicOnly();
  return {std::move(error)};
}
