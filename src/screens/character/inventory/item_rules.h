#pragma once

#include <string>
#include <string_view>

#include "data/player/belongings.h"

class SPlayer;
struct GameContent;

// The rules for what the player does with the items in the pack, and the words for the outcome.

enum class Threat { None, Immediate };
// The status line has less room beside the equipment than in its place.
enum class Wording { Full, Brief };

struct EquipResult {
  enum class Outcome { Ignored, Refused, NeedsHand, Changed };

  Outcome outcome = Outcome::Ignored;
  std::string message = {};
};

// Takes off an item that is worn, and puts on one that is not. When both hands are taken it changes
// nothing, and the player has to choose one for WieldInHand.
EquipResult ToggleEquipped(SPlayer& player, SItem& item, Threat threat, Wording wording);
// Answers the message. The first hand is the right one.
std::string WieldInHand(SPlayer& player, SItem& item, Hand hand);

struct ItemUse {
  enum class Kind { None, Read, Brew, Repair, Unusable, TooDangerous };

  Kind kind = Kind::None;
  std::string refusal = {};  // For the last two.
};

// What using an item of the type comes to.
ItemUse GetItemUse(const SItemType& type, Threat threat);

// Teaches what a book or spellbook has to teach. Answers what to tell the reader, if anything.
std::string LearnFromReading(SPlayer& player, const SItemType& type, const GameContent& content);

// Empty for a load that the player can carry.
std::string_view GetLoadWarning(int weight, int capacity);
