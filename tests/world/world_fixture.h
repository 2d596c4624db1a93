/*
 * Lets tests run maps, map objects and monsters without a game screen. One stage object fills all
 * the roles that have to do with the screen and the scripts: its public fields are the answers,
 * and most requests to act become lines of text. The fixture builds the device, the tables, the
 * database set and the context around that stage, and its draft helpers describe a world to write
 * out and load. A test sets fields or drafts records, runs world code through the context, then
 * takes the requests in the order in which they came.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/preferences/preferences.h"
#include "core/resources/resource_dir.h"
#include "core/sound/sound_player.h"
#include "core/sound/sound_table.h"
#include "data/script/command_call.h"
#include "graphics/view/view_grid.h"
#include "support/player_fixture.h"
#include "support/test_device.h"
#include "world/database/world_db_set.h"
#include "world/database/world_draft.h"
#include "world/roles/map_placement.h"
#include "world/roles/monster_actions.h"
#include "world/roles/object_actions.h"
#include "world/roles/object_moves.h"
#include "world/roles/script_services.h"
#include "world/roles/window_view.h"
#include "world/roles/world_time.h"
#include "world/world_context.h"

using Bytes = std::vector<uint8_t>;

// Plays the game screen and the script engine: it answers with its fields, and writes down what it
// is asked to do.
class WorldStage final : public WorldTime,
                         public WindowView,
                         public PlayerInWindow,
                         public MapPlacement,
                         public ObjectActions,
                         public DoorQuestions,
                         public ObjectMoves,
                         public MonsterActions,
                         public ActiveMonsters,
                         public SpellOrigin,
                         public CreatureInfo,
                         public PersonTalk,
                         public WalkerStops,
                         public ScriptServices {
 public:
  // What has been asked since the last call.
  std::vector<std::string> TakeRequests() { return std::exchange(requests_, {}); }

  int32_t minutes = 600;
  uint32_t frame = 0;
  std::unique_ptr<SquareGrid> grid = std::make_unique<SquareGrid>();
  Point playerSquare{5, 6};
  int playerAngle = 0;
  SViewMonster sprite;  // Every monster's.
  // While this is empty, no monster is found in the round and removing one answers kNoSide. Once
  // set, every monster that is asked for is found with this same stance.
  std::optional<MonsterStance> stance;
  std::function<void()> leavingRound;  // What the game does as a monster leaves the round.
  bool playerCast = true;
  bool isAtHome = true;

  int damage = 0;
  std::string spellName;
  int spellLevel = 0;
  // Place 0 answers for the weapon and place 1 for the missile; both are null until a test sets
  // them. The items are not owned, so they must live as long as the stage may be asked for them.
  std::array<const SItem*, 2> weapons{};

 private:
  int32_t GetMinutes() const override { return minutes; }
  // Objects and sides take their frame from the same field, so a test cannot set them apart.
  uint32_t GetObjectFrame() const override { return frame; }
  uint32_t GetSideFrame() const override { return frame; }

  // There is no current map here, yet GetSquare() still answers from `grid`, whichever map the
  // test works on.
  SMap* GetCurrentMap() const override { return nullptr; }
  const SMapSquare* GetSquare(Point at) const override { return &grid->At(at.x, at.y); }
  Point GetPlayerSquare() const override { return playerSquare; }
  int GetPlayerAngle() const override { return playerAngle; }
  bool IsStepping() const override { return false; }
  int DistanceVolume(Point) const override { return kLoudestLevel; }
  // Handed out by reference, so what is written for one monster stays in `sprite`, where a test
  // can read it and the next monster finds it.
  SViewMonster& GetMonsterSprite(int) override { return sprite; }

  // Says that the monster found a place without touching the map or the grid, so a test of a full
  // square cannot rely on this answer.
  bool PlaceSectionMonster(SMap&, SMonster& monster, Point at) override {
    Note("place monster %d at %d,%d", monster.id, at.x, at.y);
    return true;
  }
  void RemoveMonsterFromSquare(SMap&, SMonster& monster) override {
    Note("remove monster %d", monster.id);
  }
  void PutContainerOnSquare(SMap&, SItemContainer& container, Point at) override {
    Note("put container %d at %d,%d", container.id, at.x, at.y);
  }
  // Both numbers are constant: two monsters, or two piles, made in one test are given the same
  // one.
  uint16_t NextMonsterSlot() override { return 1; }
  uint16_t NextPileId() override { return 1; }

  void TeleportTo(std::string_view target, MoveMode mode) override {
    Note("go to %s by %d", target, static_cast<int>(mode));
  }
  // The question is only written down and never answered, so no move follows. "Enter?" for the
  // target "crypt" with a mode of value 1 and `stepBackOnNo` gives "Enter? go to crypt by 1 or
  // back".
  void QueueMoveQuestion(std::string_view target, std::string_view question, MoveMode mode,
                         bool stepBackOnNo) override {
    Note("%s go to %s by %d%s", question, target, static_cast<int>(mode),
         stepBackOnNo ? " or back" : "");
  }
  // The choices follow the text in a fixed order. A trapped door that can be opened but not
  // picked, with the text "A door.", gives "A door. [Disarm] [Open]".
  void QueueDoorEvent(DoorQuestion question) override {
    Note("%s%s%s%s", question.text, question.trapped ? " [Disarm]" : "",
         question.pickable ? " [Pick]" : "", question.openable ? " [Open]" : "");
  }
  void OpenContainer(SMap&, SResourceEx*) override { Note("open container"); }
  // The knock is noted before the answer is given, so it shows up even when `isAtHome` is false.
  bool KnockCityDoor(SMap&, SResourceEx*, const SMapObjectType&, Knock knock) override {
    Note("%s knock", knock == Knock::Quiet ? "quiet" : "plain");
    return isAtHome;
  }
  void MarkEnteredByCityDoor() override { Note("entered"); }

  std::optional<MonsterStance> FindActiveMonster(const SMonster&) const override { return stance; }
  // Leaves no request; a test watches it through `leavingRound`. The stance is not cleared here,
  // so the monster is still found afterwards unless the callback resets it.
  int RemoveActiveMonster(const SMonster&) override {
    // Runs before the side is read, so a callback that changes or resets `stance` also changes
    // what is returned.
    if (leavingRound) leavingRound();
    return stance ? stance->side : PlayerView::kNoSide;
  }
  void QueueMonsterMissile(SMap&, SMonster&, Point, int direction, const SItemType& missile,
                           std::string_view) override {
    Note("shoot %s towards %d", missile.displayName, direction);
  }
  void CastMonsterSpell(SMap&, SMonster&, Point, int direction, const SSpell& spell,
                        int power) override {
    Note("cast %s towards %d at %d", spell.displayName, direction, power);
  }
  bool IsPlayerCast() const override { return playerCast; }
  void QueueCreatureInfo(SMap&, const SMonster&, int level) override { Note("info at %d", level); }
  void TalkToPerson(SMap&, SResourceEx*, SMonster&) override { Note("talk"); }
  void StopWalker(const SMonster&) override { Note("stop"); }
  void QueueWalkerEvent(SMap&, SMonster&, SResourceEx*) override { Note("steal"); }
  // Leaves no request, so the lists that tests compare do not depend on how often the view is
  // marked.
  void MarkViewChanged() override {}

  int GetDamage() const override { return damage; }
  std::string_view GetSpellName() const override { return spellName; }
  int GetSpellValue() const override { return spellLevel; }
  const SItem* GetWeaponItem() const override { return weapons[0]; }
  const SItem* GetMissileItem() const override { return weapons[1]; }
  // The prefix shows that a text went through the expansion: "Hi" comes back as "expanded Hi".
  std::string ExpandTextMacros(std::string_view text) const override {
    return "expanded " + std::string(text);
  }

  // It is not const, so the const queries above cannot leave a request.
  template <class... Values>
  void Note(const char* format, const Values&... values) {
    requests_.push_back(FormatText(format, values...));
  }

  // Oldest first. TakeRequests() empties it, so each check sees only what came after the one
  // before.
  std::vector<std::string> requests_;
};

// Builds a script command as a test would write it. The values fill the arguments from the left:
// Command(opcode, 3, 7) sets arguments[0] to 3 and arguments[1] to 7, and the rest keep their
// defaults. No more values may be passed than the call has places.
template <class... Arguments>
CommandCall Command(Opcode opcode, Arguments... arguments) {
  CommandCall call{.opcode = opcode};
  // With no values the fold below is empty and this is never read, which would otherwise bring a
  // warning.
  [[maybe_unused]] size_t next = 0;
  ((call.arguments[next++] = SVariant(arguments)), ...);
  return call;
}

// All that maps, map objects and monsters need around them, without a game screen. The tables are
// empty until a test defines records, or drafts a world and loads it.
class WorldFixture : public PlayerFixture {
 protected:
  WorldFixture();
  // Unloads in the body of the destructor, while the tables and the stage still exist; the members
  // are destroyed only after it.
  ~WorldFixture() override { Unload(); }

  // Its slots show the pictures `firstPicture`, `firstPicture` + 1 and so on.
  SMapObjectType& DefineType(ObjectKind kind, int pictureCount = 1, int firstPicture = 100);
  SMonsterType& DefineMonster(GameContent& tables, std::string_view name, int maxHp = 20);

  SMapObjectType& DraftType(std::string_view name, ObjectKind kind,
                            std::vector<std::string> pictures = {});
  MapDraft& DraftMap(std::string_view name, bool surface = false, Rect stored = {});
  void DraftPictures(const std::vector<std::string>& names);
  PdbFile WriteDraft(int version = kWorldVersion);

  // Each puts the base world in place of whatever was loaded.
  WorldLoadResult Load(const PdbFile& database);
  // Hands back the loaded world itself. A test that wants to look at the result of loading passes
  // WriteDraft() to Load().
  SWorldDb& LoadDraft(int version = kWorldVersion);
  WorldLoadResult LoadInstalled();
  void Unload();

  // The order of these members matters, as they are built from top to bottom: the sound player
  // needs the device and the preferences, the sound table needs the player, and `worlds` and
  // `world` refer to the tables above them. They are destroyed in the reverse order.
  TestDevice device;
  SPreferences preferences;
  SSoundPlayer soundPlayer{device.handheld.sound, preferences, device.clock};
  SSoundTable sounds{soundPlayer};
  SResourceDir resources;
  SMapObjectTypeTable objectTypes;
  SWorldDbSet worlds{device.storage, {content, objectTypes, resources, sounds}};
  WorldStage stage;
  // The stage is passed fourteen times, once for each of its base classes. A new role needs a base
  // in WorldStage and a place here.
  WorldContext world{content, objectTypes, resources, sounds, dice,  player, audience, audience,
                     stage,   stage,       stage,     stage,  stage, stage,  stage,    stage,
                     stage,   stage,       stage,     stage,  stage, stage};
  WorldDraft draft{.header = {.name = "base"}};
};
