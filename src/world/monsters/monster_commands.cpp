/*
 * Answers a script's questions about one monster and carries out its orders to it.
 * ExecMonsterCommand tries the two query functions first; an empty optional means that the opcode
 * is no query of theirs, and only then is it tried as a change. Answers come from the linked
 * instance, the type or the monster itself, so a script can still ask about one that is dead.
 * Changes that show go on to the map placement or mark the view as changed.
 */
#include "world/monsters/monster_commands.h"

#include <optional>

#include "data/content.h"
#include "data/script/command_call.h"
#include "world/map/map.h"
#include "world/monsters/monster_magic.h"
#include "world/roles/map_placement.h"
#include "world/roles/monster_actions.h"
#include "world/world_context.h"

namespace {

// The queries that need no monster.
std::optional<int> AskTypeOrInstance(const MonsterTarget& target, const CommandCall& call) {
  const SResourceEx* instance = target.instance;
  switch (call.opcode) {
    case Opcode::IsVisible: return instance != nullptr && IsShown(instance);
    case Opcode::IsDead: return IsOff(instance);
    case Opcode::GetState: return instance != nullptr ? instance->state : 0;
    case Opcode::KnowsSpell: {
      const SSpell* spell = target.world.content.spells.FindByName(call.Text(0));
      return spell != nullptr && target.type.HasSpell(*spell);
    }
    case Opcode::GetMaxHp: return target.type.maxHp;
    case Opcode::GetLevel: return target.type.level;
    case Opcode::GetAc: return target.type.armourClass;
    // A monster that is gone counts as aggressive, while AskMonster answers for it from an empty
    // record.
    case Opcode::IsAggressive: return target.monster == nullptr || target.monster->IsAggressive();
    default: return std::nullopt;
  }
}

std::optional<int> AskMonster(const MonsterTarget& target, const CommandCall& call) {
  // One that is gone answers 0 to everything.
  const SMonster monster = target.monster != nullptr ? *target.monster : SMonster{};
  const GameContent& content = target.world.content;
  const MapEffects& effects = target.map.effects;
  switch (call.opcode) {
    case Opcode::HasItem: {
      const SItemContainer* carried = target.map.FindContainerById(monster.containerId);
      return carried != nullptr ? carried->CountType(content.itemTypes.FindType(call.Text(0))) : 0;
    }
    case Opcode::GetPosX: return monster.x;
    case Opcode::GetPosY: return monster.y;
    case Opcode::GetHp: return monster.hp;
    // Without the test, the empty record that stands in for a monster that is gone could lead to a
    // null type.
    case Opcode::IsUndead: return monster.type != nullptr && monster.type->IsUndead();
    case Opcode::IsDiseased: {
      const SDisease* disease = content.diseases.FindByName(call.Text(0));
      return disease != nullptr && effects.HasDisease(monster.id, *disease);
    }
    case Opcode::IsParalyzed: return effects.IsParalyzed(monster.id);
    // Gives the strength of the poison, the number that TickEffects takes from the hit points, and
    // not just 0 or 1.
    case Opcode::IsPoisoned: return effects.GetPoison(monster.id);
    case Opcode::IsCursed: return effects.IsCursed(monster.id);
    default: return std::nullopt;
  }
}

void SetVisible(const MonsterTarget& target, bool visible) {
  // An order for the state that it already has ends here, so a visible monster is not given a
  // second slot or placed twice.
  if (target.instance == nullptr || IsShown(target.instance) == visible) return;
  target.instance->Set(InstanceFlag::Visible, visible);
  if (visible) target.world.monsterActions.MarkViewChanged();
  // With no monster left, only the flag of the instance changes.
  if (target.monster == nullptr) return;
  MapPlacement& placement = target.world.placement;
  if (visible) {
    // The slot is taken before the placement, because MonsterSprite finds its view record through
    // viewSlot.
    target.monster->viewSlot = placement.NextMonsterSlot();
    placement.PlaceSectionMonster(target.map, *target.monster, target.monster->GetSquare());
  } else {
    placement.RemoveMonsterFromSquare(target.map, *target.monster);
  }
}

// Scripts cannot move or turn a monster, nor give it items or take them.
void ChangeMonster(const MonsterInPlay& subject, const CommandCall& call) {
  SMonster& monster = subject.monster;
  switch (call.opcode) {
    // A script infects without a roll; only TryInfect sets the disease resistance against it.
    case Opcode::InfectDisease: return MonsterMagic(subject).InfectDisease(call.Text(0));
    case Opcode::CureDisease: return MonsterMagic(subject).CureDisease(call.Text(0));
    case Opcode::SetHp: return monster.SetHp(call.Number(0));
    case Opcode::AddHp: return monster.AddHp(call.Number(0));
    case Opcode::SetFullHp: return monster.SetFullHp();
    case Opcode::SetAggressive:
      monster.SetAggressive();
      return subject.world.monsterActions.MarkViewChanged();
    case Opcode::SetPeaceful:
      monster.SetPeaceful();
      return subject.world.monsterActions.MarkViewChanged();
    default: return;
  }
}

}  // namespace

void ExecMonsterCommand(const MonsterTarget& target, CommandCall& call) {
  std::optional<int> answer = AskTypeOrInstance(target, call);
  if (!answer) answer = AskMonster(target, call);
  if (answer) return call.Return(*answer);

  if (call.opcode == Opcode::SetVisible || call.opcode == Opcode::SetHidden) {
    // Set even when SetVisible then finds nothing to change.
    call.changed = true;
    SetVisible(target, call.opcode == Opcode::SetVisible);
  } else if (call.opcode == Opcode::SetState && target.instance != nullptr) {
    // The cast keeps -128 to 127, and other numbers wrap: 200 becomes -56.
    target.instance->state = static_cast<int8_t>(call.Number(0));
  } else if (target.monster != nullptr) {
    ChangeMonster({target.world, target.map, *target.monster}, call);
  }
}
