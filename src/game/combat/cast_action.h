#pragma once

#include <optional>

#include "game/combat/spell_casting.h"

class ActionList;
class Hands;
struct GameContent;
struct GameContext;
struct SItem;
struct SViewGrid;

// What a scroll or a wand casts; nothing for any other item, and for one that is blank.
std::optional<SpellCast> SpellOfItem(const GameContent& content, const SItem& item);

// Starts the player's spells. These raise the player's hands, and let the spell go when they are
// up. That is also when an item is used up.
class Casts {
 public:
  Casts(const GameContext& context, SViewGrid& grid, Hands& hands, SpellCasting& casting,
        ActionList& actions)
      : context_(context), grid_(grid), hands_(hands), casting_(casting), actions_(actions) {}

  void StartSpellCast(const SSpell& spell);
  void StartNamedSpellCast(SItem& item, const SpellCast& cast);

 private:
  const GameContext& context_;
  SViewGrid& grid_;
  Hands& hands_;
  SpellCasting& casting_;
  ActionList& actions_;
};
