// What the use key, spells and scripts do to a door.

#include <algorithm>
#include <string>
#include <utility>

#include "core/random/random.h"
#include "data/content.h"
#include "data/player/player.h"
#include "data/script/command_call.h"
#include "world/map/map.h"
#include "world/map/object_instance.h"
#include "world/objects/door.h"
#include "world/objects/object_reactions.h"
#include "world/roles/object_actions.h"
#include "world/roles/script_services.h"
#include "world/roles/window_view.h"
#include "world/world_context.h"

namespace {

constexpr std::string_view kRattleSound = "bsnd_ddoorlocked";

constexpr int kGlowTicks = 10;
// Anything stronger resists every spell. A script can make a lock so, but not a trap.
constexpr int kMostDispellable = 100;
constexpr int kMostScriptedLock = 110;

// The player at a door, with the use key pressed.
class DoorAttempt {
 public:
  DoorAttempt(const SMapObjectType& type, const ObjectEvent& event)
      : type_(type),
        event_(event),
        world_(event.world),
        door_(*event.instance),
        disarmSkill_(event.world.player.GetSkill(Skill::Disarm)) {}

  // Off set means shut, and a door that isn't shut can only be closed. For a shut one the
  // mechanism decides: None is refused with a message, a Lock above 0 goes to TryLocked, and a
  // Handle or a Lock at 0 goes to TryUnlocked. Dead gives no answer at all. Without a square the
  // mechanism counts as None.
  void Run() {
    const DoorMechanism mechanism = event_.square != nullptr
                                        ? DoorExtra::Unpack(event_.square->objectExtra).mechanism
                                        : DoorMechanism::None;
    if (!IsOff(&door_)) {
      TryToClose(mechanism);
    } else if (mechanism == DoorMechanism::None) {
      Refuse("You can't see any method of opening this door.");
    } else if (mechanism == DoorMechanism::Lock && door_.GetLock() != 0) {
      TryLocked();
    } else if (mechanism != DoorMechanism::Dead) {
      TryUnlocked();
    }
  }

 private:
  void TryToClose(DoorMechanism mechanism) {
    if (mechanism != DoorMechanism::Handle) return Refuse("You can't close the door.");
    SMapObjectDoor::Close(world_, type_, door_, world_.playerInWindow.GetPlayerSquare());
  }

  void TryUnlocked() {
    if (!NoticesTrap()) return SMapObjectDoor::Open(world_, type_, door_, event_.at);
    Ask({.text = "The door seems to be trapped." + SkillWarning(),
         .trapped = true,
         .openable = true});
  }

  void TryLocked() {
    // A key leaves the lock as it is, so without this a second use would take a second key.
    if (door_.Has(InstanceFlag::Opening)) return;
    if (world_.player.CountItemsNamed(door_.text) > 0) return OpenWithKey();

    DoorQuestion question{.trapped = NoticesTrap(), .pickable = world_.player.HasLockpick()};
    question.text =
        question.pickable
            ? "The door is locked,\rand you don't have the right key."
            : "The door is locked,\rand you don't have the right key nor any lockpicks.";
    if (question.trapped) question.text += "\rAlso, it seems to be trapped..." + SkillWarning();
    // A question needs something to choose: a trap that was noticed or a lockpick at hand. With
    // neither, the message is all.
    if (!question.trapped && !question.pickable) return Refuse(question.text);
    Ask(std::move(question));
  }

  void OpenWithKey() {
    PlayNearSound(world_, "bsnd_lockout");
    world_.player.ReportItemsLost(door_.text, 1, Report::Yes);
    SMapObjectDoor::Open(world_, type_, door_, event_.at);
  }

  // A trap is noticed from a third of its strength on, rounded down, and SkillWarning covers the
  // gap up to the full strength. With a trap of 60, a skill of 20 to 59 notices it and brings the
  // warning, and 60 notices it without one.
  bool NoticesTrap() const { return door_.GetTrap() > 0 && disarmSkill_ >= door_.GetTrap() / 3; }

  std::string SkillWarning() const {
    return disarmSkill_ < door_.GetTrap() ? "\rYour disarm skill may not be enough." : "";
  }

  void Refuse(std::string_view text) const {
    PlayNearSound(world_, kRattleSound);
    ShowMessage(world_, text);
  }

  // Leaves the door as it is and queues the question. What identifies the door is filled in here,
  // so callers set just the text and the choices.
  void Ask(DoorQuestion question) {
    question.mapName = event_.map.name.GetText();
    question.instanceId = door_.id;
    question.typeName = type_.name.GetText();
    if (event_.square != nullptr) question.square = event_.at;
    PlayNearSound(world_, kRattleSound);
    world_.doorQuestions.QueueDoorEvent(std::move(question));
  }

  const SMapObjectType& type_;
  const ObjectEvent& event_;
  const WorldContext& world_;
  SResourceEx& door_;
  int disarmSkill_;
};

// Effects of the same kind don't add up: the strongest counts, scaled to the level. The result is
// 0 when the spell has none.
int StrongestEffect(const SSpell& spell, EffectKind kind, int level) {
  int strongest = 0;
  for (const SEffect& effect : spell.effects) {
    if (effect.kind == kind) strongest = std::max(strongest, effect.Scaled(level));
  }
  return strongest;
}

// A spell works with nine tenths of its power, and by chance with up to a tenth more.
bool Overcomes(int power, int strength, SRandom& random) {
  // A strength of 0 leaves nothing to overcome, so a door without lock or trap doesn't start to
  // glow.
  if (power == 0 || strength == 0 || strength > kMostDispellable) return false;
  // Power 50 gives 45 and a roll of 0..4, so it overcomes a strength of 45 for certain, 47 with
  // luck and 50 never.
  return power * 9 / 10 + random.Next(power / 10) >= strength;
}

void CastOnDoor(WorldContext& world, SResourceEx& door) {
  const SSpell* spell = world.content.spells.FindByName(world.scripts.GetSpellName());
  if (spell == nullptr) return;
  const int level = world.scripts.GetSpellValue();
  // Trap and lock are rolled apart, so a spell with both effects can remove both, one or neither.
  const bool disarmed =
      Overcomes(StrongestEffect(*spell, EffectKind::Disarm, level), door.GetTrap(), world.random);
  const bool unlocked =
      Overcomes(StrongestEffect(*spell, EffectKind::Unlock, level), door.GetLock(), world.random);
  if (disarmed) door.SetTrap(0);
  if (unlocked) door.SetLock(0);
  if (!disarmed && !unlocked) return;
  // FadeGlow needs both: Tick calls it for a door at rest that has DayMark, and the countdown says
  // how long the glow lasts.
  door.Set(InstanceFlag::DayMark);
  world.glowCountdown = kGlowTicks;
}

}  // namespace

void SMapObjectDoor::HandleEvent(ObjectEvent& event) const {
  if (event.instance == nullptr) return;
  if (event.trigger == Trigger::Use) DoorAttempt(*this, event).Run();
  if (event.trigger == Trigger::Spell) CastOnDoor(event.world, *event.instance);
}

void SMapObjectDoor::ExecCommand(const ObjectTarget& target, CommandCall& call) const {
  SResourceEx& door = target.instance;
  switch (call.opcode) {
    case Opcode::Open:
      // A closing door doesn't have Off yet, so without the second test a script couldn't turn it
      // round. Close tests Opening for the same reason.
      if (IsOff(&door) || door.Has(InstanceFlag::Closing))
        Open(target.world, *this, door, target.at);
      break;
    case Opcode::Close:
      if (!IsOff(&door) || door.Has(InstanceFlag::Opening)) {
        Close(target.world, *this, door, target.at);
      }
      break;
    case Opcode::SetLockedState:
      // A number out of range moves to the nearest limit: 500 becomes a lock of 110, and -5
      // becomes 0.
      door.SetLock(std::clamp(call.Number(0), 0, kMostScriptedLock));
      break;
    case Opcode::SetTrappedState:
      door.SetTrap(std::clamp(call.Number(0), 0, kMostDispellable));
      break;
    default: SMapObjectType::ExecCommand(target, call);
  }
}
