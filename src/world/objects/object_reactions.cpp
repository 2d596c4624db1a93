/*
 * Holds the answers that several object classes share: passages, messages, sounds and item
 * commands. A passage's text is split into target and question, and the question decides between
 * moving at once and queuing a prompt. The functions keep no state and act through the world
 * context.
 */
#include "world/objects/object_reactions.h"

#include "core/sound/sound_table.h"
#include "data/content.h"
#include "data/items/item_container.h"
#include "data/roles/message_box_queue.h"
#include "data/script/command_call.h"
#include "world/map/bit_field.h"
#include "world/map/object_instance.h"
#include "world/roles/object_actions.h"
#include "world/roles/object_moves.h"
#include "world/roles/script_services.h"
#include "world/world_context.h"

namespace {

constexpr BitField kMoveMode{0, 3};

}  // namespace

// Only the first marker splits: "a#b#c" gives "a" and "b#c".
SplitText SplitTextAtMarker(std::string_view text) {
  const size_t marker = text.find('#');
  if (marker == std::string_view::npos) return {std::string(text), ""};
  // An empty target makes OfferPassage do nothing.
  if (marker == 0) return {};
  return {std::string(text.substr(0, marker)), std::string(text.substr(marker + 1))};
}

void OfferPassage(const ObjectEvent& event, PassageModes modes) {
  if (event.instance == nullptr) return;
  const auto [target, question] = SplitTextAtMarker(event.instance->text);
  if (target.empty()) return;
  if (question.empty()) {
    event.world.objectMoves.TeleportTo(target, modes.unasked);
  } else {
    event.world.objectMoves.QueueMoveQuestion(target, question, modes.asked,
                                              event.trigger == Trigger::StepOn);
  }
}

bool UseAsPassage(const SMapObjectType& type, const ObjectEvent& event) {
  if (!type.Has(PlacementBit::Passage)) return false;
  if (event.instance != nullptr) {
    // The stored mode serves for both the asked and the unasked move.
    OfferPassage(event, static_cast<MoveMode>(kMoveMode.Get(event.instance->lockTrap)));
  }
  // True even without an instance: the type is a passage, though this one goes nowhere.
  return true;
}

void ShowMessage(const WorldContext& world, std::string_view text) {
  world.messages.QueueMessage(text, MessageBoxQueue::kUsualSound);
}

void ShowInstanceText(const ObjectEvent& event) {
  if (event.instance == nullptr || event.instance->text.empty()) return;
  ShowMessage(event.world, event.world.scripts.ExpandTextMacros(event.instance->text));
}

void PlayNearSound(const WorldContext& world, std::string_view name) {
  world.sounds.PlaySound(name, kLoudestLevel);
}

bool ExecItemCommand(const WorldContext& world, SItemContainer* container, CommandCall& call) {
  const SItemType* type = world.content.itemTypes.FindType(call.Text(0));
  // A missing container or unknown item type does not make the command unhandled: giving and
  // removing do nothing, and HasItem returns 0. The result tells whether the opcode was
  // recognised, not whether it had an effect.
  const bool possible = container != nullptr && type != nullptr;
  switch (call.opcode) {
    case Opcode::FindItem:
    case Opcode::ReceiveItem:
      if (possible) container->AddItems(type, call.Number(1), world.random);
      return true;
    case Opcode::RemoveItem:
      if (possible) container->DeleteItemsOfType(type, call.Number(1));
      return true;
    case Opcode::HasItem: call.Return(possible ? container->CountType(type) : 0); return true;
    default: return false;
  }
}
