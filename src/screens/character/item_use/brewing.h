#pragma once

#include <array>
#include <vector>

#include "data/items/potion_recipe.h"

class SPlayer;
struct GameContent;

// The rules of brewing. `skill` is the player's alchemy skill.

// An ingredient that is chosen twice counts once.
std::vector<SPotionMix> FindMixes(const GameContent& content, int skill, Ingredients chosen);

// The player either cannot tell what the potion is, or is not yet good enough for it.
bool IsBeyondSkill(const SPotionMix& mix, int skill);

// Which of the chosen ingredients the mix uses up. Of equal ones it is the first.
std::array<bool, kRecipeSlotCount> FindUsedSlots(const SPotionMix& mix, const Ingredients& chosen);

// Uses up the ingredients and trains the skill whatever comes of it. Answers the type of the potion
// that is now in the pack, or null for a failure.
const SItemType* TryBrewing(SPlayer& player, const SPotionMix& mix, int skill,
                            const GameContent& content, SRandom& random);
