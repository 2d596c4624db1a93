#pragma once

#include <optional>

#include "game/combat/spell_casting.h"

struct ActionContext;
struct GameContent;
struct SItem;

// What a scroll or a wand casts; nothing for any other item, and for one that is blank.
std::optional<SpellCast> SpellOfItem(const GameContent& content, const SItem& item);

// These raise the player's hands, and let the spell go when they are up. That is also when an item
// is used up.
void StartSpellCast(ActionContext& game, const SSpell& spell);
void StartNamedSpellCast(ActionContext& game, SItem& item, const SpellCast& cast);
