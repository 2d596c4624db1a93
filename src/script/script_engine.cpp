/*
 * Sets up what a script runs for, runs it, and puts that context back when a command or a waiting
 * question has let another event replace it. Events begin their contexts through BeginContext,
 * which gives each a new serial, and comparing serials shows whether a context has been replaced.
 * StoreContext turns a context into names and ids that can wait for an answer, and ReturnToContext
 * looks them up again. Commands come back from the interpreter through ExecCommand and work on a
 * Scope over the shared state. ConnectGame must come before any run, because running, storing and
 * restoring all go through the game's links.
 */
#include "script/script_engine.h"

#include <utility>

#include "data/content.h"
#include "data/player/player.h"
#include "data/roles/message_box_queue.h"
#include "script/commands/command_dispatch.h"
#include "script/commands/world_commands.h"
#include "script/roles/script_window.h"
#include "script/talk/talk_conditions.h"
#include "script/text_macros.h"
#include "world/database/world_db_set.h"
#include "world/map/map.h"
#include "world/map/square.h"
#include "world/objects/map_object_type.h"
#include "world/objects/map_object_type_table.h"
#include "world/roles/window_view.h"
#include "world/roles/world_time.h"
#include "world/world_context.h"

namespace {

constexpr std::string_view kUnknownPortrait = "bres_headunknown";

// A null item gives an empty name, so SetNames can be called with either item missing.
std::string TypeNameOf(const SItem* item) { return item ? item->type->name.GetText() : ""; }

// What a square holds at that place, as square events find it.
const SMapObjectType* TypeAt(const SMapSquare* square, const WindowPlace& place) {
  // A type on the upper storey is not looked for, so StoreContext leaves typeOnSquare false for
  // it.
  if (place.storey != Storey::Ground) return nullptr;
  // Has to come before the indexing: kWholeSquare is -1, which as a size_t would lie far beyond
  // the four sides.
  if (place.side == WindowPlace::kWholeSquare) return square->objectType;
  return square->sideType[static_cast<size_t>(place.side)];
}

}  // namespace

// The hit is cleared along with the context, as it holds item pointers. contextsBegun_ keeps
// counting, so the next context does not share a serial with one stored before the reset.
void SScriptEngine::Reset() {
  state_ = {};
  nextContext_.reset();
}

RunContext& SScriptEngine::BeginContext(Trigger trigger, SMap* map, OutputMode mode) {
  RunContext& context = state_.context;
  context = {};
  // Counted up first, so the first context gets serial 1 and 0 is left for the blank state in
  // which no event has begun.
  context.serial = ++contextsBegun_;
  context.trigger = trigger;
  context.map = map;
  context.mode = mode;
  return context;
}

void SScriptEngine::SetContext(Trigger trigger, SResourceEx* object, SMap& map, SMapSquare* square,
                               const SMapObjectType* type, WindowPlace place, OutputMode mode) {
  RunContext& context = BeginContext(trigger, &map, mode);
  context.object = object;
  context.square = square;
  context.type = type;
  context.place = place;
  // Only for an Npc type is the object's text taken as a person's name; for other kinds the person
  // stays empty.
  if (IsKind(type, ObjectKind::Npc)) context.person = PersonNamedBy(object);
}

void SScriptEngine::SetContextFromObject(Trigger trigger, SResourceEx* object, SMap& map,
                                         SMonster& monster, OutputMode mode) {
  SetContextEx(trigger, object, map, monster, PersonNamedBy(object), mode);
}

void SScriptEngine::SetContextEx(Trigger trigger, SResourceEx* object, SMap& map, SMonster& monster,
                                 const SNpc* person, OutputMode mode) {
  RunContext& context = BeginContext(trigger, &map, mode);
  context.object = object;
  context.person = person;
  context.SetMonster(&monster);
  // Follows from where the monster stands now. For a monster outside the window both place and
  // square stay empty, though map and monster are set.
  context.place = Scope().PlaceOf(map, monster);
  if (context.place) context.square = links_->window.EditSquare(context.place->at);
}

// There is no map here, so FindMonster gives null and StoreContext stores neither map nor object.
void SScriptEngine::SetContextFromPlayer(Trigger trigger, OutputMode mode) {
  BeginContext(trigger, nullptr, mode).thisIsPlayer = true;
}

void SScriptEngine::ResetContext(Trigger trigger, SMap* map, const SNpc* person, OutputMode mode) {
  BeginContext(trigger, map, mode).person = person;
  // The spell, the weapon and the missile stay as the last event left them until SetSpell or
  // SetNames replaces them.
  state_.hit.damage = 0;
}

// Each part is kept only when its look-up finds it again as it is now, so that a part that cannot
// be told by its name or id is never taken for another.
StoredContext SScriptEngine::StoreContext() const {
  const RunContext& context = state_.context;
  StoredContext stored{.serial = context.serial,
                       .trigger = context.trigger,
                       .mode = context.mode,
                       .thisIsPlayer = context.thisIsPlayer,
                       .place = context.place,
                       .monsterId = context.MonsterId(),
                       .answer = context.answer,
                       .choiceList = context.choiceList};
  if (context.map) {
    stored.map = MapByName(links_->worlds, context.map);
    if (context.object && context.map->FindObjectById(context.object->id) == context.object) {
      stored.objectId = context.object->id;
    }
  }
  // A square is stored as its position in the window, so without a place there is nothing to name
  // it by and it is dropped.
  if (context.square && context.place) stored.square = context.place->at;
  if (context.type &&
      links_->world.objectTypes.FindByName(context.type->name.GetText()) == context.type) {
    stored.typeName = context.type->name.GetText();
  } else if (context.type && stored.square) {
    // Reached when the name finds no type or a different one of the same name. That stored.square
    // is set proves that both the square and the place exist, so both may be followed.
    stored.typeOnSquare = TypeAt(context.square, *context.place) == context.type;
  }
  if (context.person &&
      content_.people.FindByName(context.person->name.GetText()) == context.person) {
    stored.personName = context.person->name.GetText();
  }
  return stored;
}

// Without its map, the context keeps nothing that lay on it.
RunContext SScriptEngine::Restore(const StoredContext& stored) {
  RunContext context;
  context.serial = stored.serial;
  context.trigger = stored.trigger;
  context.mode = stored.mode;
  context.thisIsPlayer = stored.thisIsPlayer;
  context.map = stored.map.Find(links_->worlds);
  context.answer = stored.answer;
  context.choiceList = stored.choiceList;
  // People belong to the content and not to a map, so the person is looked up before the early
  // return below.
  if (!stored.personName.empty()) context.person = content_.people.FindByName(stored.personName);
  if (!context.map) return context;
  context.object = context.map->FindObjectById(stored.objectId);
  context.place = stored.place;
  if (stored.square) context.square = links_->window.EditSquare(*stored.square);
  if (!stored.typeName.empty()) {
    context.type = links_->world.objectTypes.FindByName(stored.typeName);
  } else if (stored.typeOnSquare && context.square) {
    // typeOnSquare is only stored together with a square and its place, so the place is set here.
    context.type = TypeAt(context.square, *context.place);
  }
  // When the look-up finds nothing, SetMonster gets null and records id 0.
  context.SetMonster(context.map->FindMonsterById(stored.monsterId));
  return context;
}

// With an equal serial the live context stays untouched, together with an answer given since it
// was stored. Restoring also brings the old serial back, so a second call with the same stored
// context changes nothing.
void SScriptEngine::ReturnToContext(const StoredContext& earlier) {
  if (state_.context.serial != earlier.serial) state_.context = Restore(earlier);
}

const SNpc* SScriptEngine::PersonNamedBy(const SResourceEx* object) const {
  return object ? content_.people.FindByName(object->text) : nullptr;
}

std::string_view SScriptEngine::NpcPortraitName() const {
  const RunContext& context = state_.context;
  // The object's type goes before the monster. A missing monster, or one whose type has no base
  // type, ends at the unknown portrait.
  if (IsKind(context.type, ObjectKind::Npc)) return context.type->GetNpcPictureName();
  const SMonster* monster = context.FindMonster();
  const SMonsterBaseType* base = monster ? monster->type->baseType : nullptr;
  return base ? base->GetPicture() : kUnknownPortrait;
}

bool SScriptEngine::RunCode(std::span<const uint8_t> code) {
  // Assigned only when the interpreter returns, so the outcome of a run that one of the commands
  // started is overwritten by that of the outer run.
  lastOutcome_ = interpreter_.Run(code, *this);
  // Waits until the script is through, since its remaining commands need their own context, and
  // happens after a failed run too. The exchange empties nextContext_, so that a later run does
  // not switch to this conversation again.
  if (nextContext_) state_.context = *std::exchange(nextContext_, std::nullopt);
  if (lastOutcome_.Succeeded()) return true;
  links_->world.messages.QueueMessage("Script error!", MessageBoxQueue::kUsualSound);
  return false;
}

ScriptOutcome SScriptEngine::RunByName(std::string_view scriptName) {
  // The table hands the code back to RunCode, so a script run by name gets the same error box and
  // the same context switch.
  return content_.scripts.RunByName(
      scriptName, [this](std::span<const uint8_t> code) { return RunCode(code); });
}

void SScriptEngine::RunScriptByName() {
  const SResourceEx* object = state_.context.object;
  if (!object || object->scriptName.empty()) return;
  // The outcome is not looked at: squares that a script changed before it failed are updated as
  // well.
  RunByName(object->scriptName);
  links_->squareUpdates.ApplySquareUpdates();
}

// A command can make the game set another context: a teleport runs the events of the arrival, a
// knock opens a conversation. The rest of the script needs its own back.
ScriptError SScriptEngine::ExecCommand(std::string_view target, CommandCall& call) {
  // Must be a copy taken before the command runs, because BeginContext overwrites state_.context
  // in place.
  const RunContext own = state_.context;
  const ScriptError error = DispatchCommand(Scope(), target, call);
  // For example, a script with serial 7 in Game mode knocks, and the conversation begins serial 8.
  // Context 8 is set aside in nextContext_, 7 is put back for the following commands, and RunCode
  // installs 8 at the end. If the serial has not changed, what the command wrote into the context
  // is kept.
  if (own.mode == OutputMode::Game && state_.context.mode == OutputMode::Conversation) {
    nextContext_ = state_.context;
  }
  // Nothing here has waited for the player, so the context is still as it was.
  if (state_.context.serial != own.serial) state_.context = own;
  return error;
}

// The leading :: picks the free function; without it the name would find this member.
void SScriptEngine::PassTimeTo(std::string_view timeOfDay) { ::PassTimeTo(Scope(), timeOfDay); }

void SScriptEngine::SetSpell(std::string_view name, int value) {
  state_.hit.spellName = name;
  state_.hit.spellValue = value;
}

void SScriptEngine::SetNames(const SItem* weapon, const SItem* missile) {
  state_.hit.weapon = weapon;
  state_.hit.missile = missile;
  // The names are copied as text and so outlast the items, while the getters pass the pointers
  // through IfStillCarried first.
  state_.hit.weaponName = TypeNameOf(weapon);
  state_.hit.missileName = TypeNameOf(missile);
}

// A hit is also handled long after SetNames: when its script runs again, or a monster shoots.
const SItem* SScriptEngine::IfStillCarried(const SItem* item) const {
  if (!item) return nullptr;
  const SPlayer& player = links_->world.player;
  // The stored pointer is only compared, never followed, since its item may be gone. The walk
  // stops at the first index without an item.
  for (int i = 0; const SItem* carried = player.GetInventoryItem(i); ++i) {
    if (carried == item) return item;
  }
  return nullptr;
}

ScriptOutputs SScriptEngine::Outputs() const {
  return {links_ ? &links_->output : nullptr, conversation_, scene_};
}

std::string SScriptEngine::ExpandTextMacros(std::string_view text) const {
  // Before the game is connected there are no values to fill in, so the macros stay in the text as
  // written.
  if (!links_) return std::string(text);
  const WorldContext& world = links_->world;
  return ::ExpandTextMacros(text, {world.player,
                                   content_.globals,
                                   state_.context.person,
                                   world.window.GetCurrentMap(),
                                   {world.time.GetMinutes()}});
}

bool SScriptEngine::Evaluate(const STalkCondition& condition, const SNpc& person) {
  return EvaluateTalkCondition(Scope(), condition, person);
}

ScriptScope SScriptEngine::Scope() {
  // Read on each call, as a command may switch the mode. In Game mode a command gets a null
  // conversation even when one is connected.
  const bool talking = state_.context.mode == OutputMode::Conversation;
  return {*links_, state_, content_, talking ? conversation_ : nullptr};
}
