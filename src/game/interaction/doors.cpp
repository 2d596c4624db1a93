/*
 * Asks the player what to do with a door or another object that can be opened, and carries out the
 * answer. QueueDoorEvent puts the question into the event queue, AskDoorQuestion stores it in
 * door_ and shows the buttons it allows, and the answer leads to opening, disarming or picking.
 * door_ holds names and an id, so FindDoor looks the door up anew once the player has answered.
 * Opening, a failed disarm and a trap sprung while picking all end in SpringTrap.
 */
#include "game/interaction/doors.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/random/random.h"
#include "core/sound/sound_table.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/combat/spell_casting.h"
#include "game/dialogs/game_dialogs.h"
#include "game/events/event_queue.h"
#include "game/events/game_boxes.h"
#include "game/events/prompts.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "world/database/world_db.h"
#include "world/database/world_db_set.h"
#include "world/map/object_instance.h"
#include "world/objects/door.h"
#include "world/objects/map_object_type_table.h"
#include "world/roles/window_view.h"
#include "world/world_context.h"

namespace {

struct TrapKind {
  std::string_view spellName;
  // Divides the trap's strength for the spell, rounding down: a lightning trap of 25 strikes with
  // 12, a fireball trap with the full 25.
  int strengthDivisor = 1;
};

// By DoorExtra::trapKind.
constexpr std::array<TrapKind, 8> kTrapKinds{{{""},
                                              {"base_spellfireball"},
                                              {"base_spelllightningbolt", 2},
                                              {"base_spellharmundead"},
                                              {"base_spellplague"},
                                              {"base_spellwarrt"},
                                              {"base_spellpoisontouch"},
                                              {"base_spellcurse"}}};

}  // namespace

// A tie fails. With skill 50 the fixed part is 45 and Next(10) adds to it, so a trap of 50 needs a
// draw of at least 6.
bool RollDisarm(int skill, int trapStrength, SRandom& random) {
  return skill * 9 / 10 + random.Next(skill / 5) > trapStrength;
}

// An empty result means that the door was not found. Without a square in the question, the type
// comes by name alone and may be null beside a valid instance. With one, the type on the square
// fills in for an unknown name.
Doors::FoundDoor Doors::FindDoor() const {
  const SWorldDb* world = context_.worlds.GetCurrentWorld();
  SMap* map = world != nullptr ? world->FindMapByName(door_.mapName) : nullptr;
  SResourceEx* instance = map != nullptr ? map->FindObjectById(door_.instanceId) : nullptr;
  if (instance == nullptr) return {};
  const SMapObjectType* type = context_.objectTypes.FindByName(door_.typeName);
  if (!door_.square) return {instance, nullptr, type};
  // The window may show another map by now: the square must still hold this door.
  const SMapSquare* square = world_.window.GetSquare(*door_.square);
  if (square == nullptr || square->objectObjectId != instance->id) return {};
  return {instance, square, type != nullptr ? type : square->objectType};
}

void Doors::QueueDoorEvent(DoorQuestion question) {
  events_.Queue([this, question = std::move(question)] { AskDoorQuestion(question); });
}

void Doors::AskDoorQuestion(DoorQuestion question) {
  // One question at a time: the answer handlers read door_, and the next question overwrites it.
  door_ = std::move(question);
  if (!FindDoor().type) return;
  // Cancel is always offered, and the other buttons are bits added as the question allows.
  const MessageButtons buttons = kAnswerCancel | (door_.trapped ? kAnswerDisarm : 0) |
                                 (door_.pickable ? kAnswerPick : 0) |
                                 (door_.openable ? kAnswerOpen : 0);
  boxes_.Ask(door_.text, buttons, GameMode::DoorQuestion, [this](int answer) {
    const FoundDoor door = FindDoor();
    if (!door.type) return;
    if (answer == kAnswerOpen) OpenInSpiteOfTrap(door);
    if (answer == kAnswerDisarm) DisarmTrap(door);
    if (answer == kAnswerPick) OpenLockpick(door);
  });
}

void Doors::OpenInSpiteOfTrap(const FoundDoor& door) {
  SpringTrap(door);
  SMapObjectDoor::Open(world_, *door.type, *door.instance, position_.square);
}

void Doors::DisarmTrap(const FoundDoor& door) {
  if (RollDisarm(context_.player.GetSkill(Skill::Disarm), door.instance->GetTrap(),
                 context_.random)) {
    events_.AddMessageLine(
        FormatText("You have disarmed the %s.", door.type->IsDoor() ? "door" : "object"),
        MessageStyle::Emphasised);
    context_.sounds.PlaySound("bsnd_lockdisarmok");
    door.instance->SetTrap(0);
  } else {
    context_.sounds.PlaySound("bsnd_lockdisarmtry");
    SpringTrap(door);
  }
  // Counted for a failed try as well.
  context_.player.CountSkillUse(Skill::Disarm);
}

void Doors::OpenLockpick(const FoundDoor& door) {
  SDialogLockpick& dialog = dialogs_.lockpick;
  dialog.Open(*door.instance);
  prompts_.Show(dialog, GameMode::LockPicking, [this](int answer) {
    if (answer != SDialogLockpick::kTrapSprung) return;
    // Checking the instance is enough, since SpringTrap does not use the type and tests the square
    // itself.
    if (const FoundDoor found = FindDoor(); found.instance) SpringTrap(found);
  });
}

// The trap stays armed.
void Doors::SpringTrap(const FoundDoor& door) {
  // The kind of trap is packed into the square's objectExtra, so a door without a square springs
  // nothing.
  if (!door.square) return;
  const TrapKind& trap =
      kTrapKinds[static_cast<size_t>(DoorExtra::Unpack(door.square->objectExtra).trapKind)];
  // A kind whose spell is not found in the content has no effect.
  if (const SSpell* spell = context_.content.spells.FindByName(trap.spellName)) {
    casting_.SpellHitPlayerSquare({*spell, door.instance->GetTrap() / trap.strengthDivisor});
  }
}
