#pragma once

#include <string>
#include <string_view>

#include "data/script/move_mode.h"
#include "world/objects/map_object_type.h"

class SItemContainer;

// What several classes do in answer to an event or a command.

struct SplitText {
  std::string first;
  std::string second;
};
// At the first "#". A text that begins with it gives two empty ones.
SplitText SplitTextAtMarker(std::string_view text);

// How a passage takes the player along: at once, or after its question.
struct PassageModes {
  MoveMode unasked;
  MoveMode asked;
};
// The instance's text is "target" or "target#question". Refusing a passage that was stepped on
// takes the player back off it.
void OfferPassage(const ObjectEvent& event, PassageModes modes);
inline void OfferPassage(const ObjectEvent& event, MoveMode mode) {
  OfferPassage(event, {mode, mode});
}
// For a block or a decoration, whose instance holds the mode. False when the type leads nowhere.
bool UseAsPassage(const SMapObjectType& type, const ObjectEvent& event);

void ShowMessage(const WorldContext& world, std::string_view text);
// The instance's text, with its macros expanded; nothing without one.
void ShowInstanceText(const ObjectEvent& event);
// At full volume, as the player's own doing.
void PlayNearSound(const WorldContext& world, std::string_view name);

// The commands that give, take and count items; a null container holds nothing and takes nothing.
// False for any other command.
bool ExecItemCommand(const WorldContext& world, SItemContainer* container, CommandCall& call);
