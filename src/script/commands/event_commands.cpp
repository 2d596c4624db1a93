/*
 * Answers a script's questions about the event that started it and lets the script call up the
 * engine's built-in reaction. The event tests compare the context's trigger, while damage and the
 * names of spell and weapon lie in the shared hit data, where SetDamage changes what a later
 * GetDamage reads. Default hands a copy of the context to the reaction of a map object or a
 * monster, and a reaction that changes something queues an update of its square.
 */
#include <array>
#include <optional>
#include <utility>

#include "data/script/command_call.h"
#include "script/commands/world_commands.h"
#include "script/roles/script_window.h"
#include "script/script_scope.h"
#include "world/map/map.h"
#include "world/monsters/monster_reactions.h"
#include "world/objects/map_object_type.h"

namespace {

// ExecEventCommand finds these rows in its default case, so a further test of this kind needs a
// row here and no case of its own.
constexpr auto kEventTests = std::to_array<std::pair<Opcode, Trigger>>({
    {Opcode::EvtStepOn, Trigger::StepOn},
    {Opcode::EvtStepOff, Trigger::StepOff},
    {Opcode::EvtItemChange, Trigger::ItemChange},
    {Opcode::EvtHit, Trigger::Hit},
    {Opcode::EvtSpell, Trigger::Spell},
    {Opcode::EvtUse, Trigger::Use},
    {Opcode::EvtDie, Trigger::Die},
    {Opcode::EvtEquip, Trigger::Equip},
    {Opcode::EvtRemove, Trigger::Remove},
    {Opcode::EvtArrive, Trigger::Arrive},
});

void ReactAsObject(const ScriptScope& scope, const RunContext& context) {
  if (!context.type || !context.place) return;
  ObjectEvent event{scope.world,    context.trigger, *context.map,
                    context.object, context.square,  context.place->at};
  context.type->HandleEvent(event);
  if (event.changed) scope.squareUpdates.QueueSquareUpdate(*context.place);
}

// The monster may have walked on while a question was open, so its square is found anew.
void ReactAsMonster(const ScriptScope& scope, const RunContext& context) {
  SMonster* monster = context.FindMonster();
  if (!monster) return;
  const std::optional<WindowPlace> place = scope.PlaceOf(*context.map, *monster);
  SMapSquare* square = place ? scope.window.EditSquare(place->at) : nullptr;
  // Without a place in the window there is no square to edit, and the monster does not react.
  if (!square) return;
  MonsterReactions reactions({scope.world, *context.map, *monster}, context.object, *square,
                             place->at);
  if (reactions.HandleEvent(context.trigger)) scope.squareUpdates.QueueSquareUpdate(*place);
}

void RunBuiltInReaction(const ScriptScope& scope) {
  // A copy, for the reaction may set another context.
  const RunContext context = scope.state.context;
  if (!context.object) return;
  // MapObject is tested first, so an instance with both flags would react as an object; one with
  // neither does nothing.
  if (context.object->Has(InstanceFlag::MapObject)) return ReactAsObject(scope, context);
  if (context.object->Has(InstanceFlag::Monster)) ReactAsMonster(scope, context);
}

}  // namespace

void ExecEventCommand(const ScriptScope& scope, CommandCall& call) {
  const Trigger trigger = scope.state.context.trigger;
  HitData& hit = scope.state.hit;
  switch (call.opcode) {
    case Opcode::Default: return RunBuiltInReaction(scope);
    case Opcode::GetDamage: return call.Return(hit.damage);
    case Opcode::SetDamage: hit.damage = call.Number(0); return;
    case Opcode::IsSpell:
      // The name alone is not enough: under any trigger but Spell the result is false, whatever
      // the hit data holds.
      return call.Return(trigger == Trigger::Spell && hit.spellName == call.Text(0));
    case Opcode::IsWeapon:
      // The launcher and the missile both count: with weaponName "bow" and missileName "arrow",
      // either text gives true during a Hit.
      return call.Return(trigger == Trigger::Hit &&
                         (hit.weaponName == call.Text(0) || hit.missileName == call.Text(0)));
    default:
      // An opcode without a row matches nothing and leaves the call without a result.
      for (const auto& [opcode, tested] : kEventTests) {
        if (opcode == call.opcode) call.Return(trigger == tested);
      }
  }
}
