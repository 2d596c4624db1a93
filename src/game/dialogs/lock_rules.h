#pragma once

#include <string_view>
#include <vector>

class SPlayer;
class SRandom;
struct SItem;

// The rules of picking a lock. `lock` is its strength; above 100 it cannot be picked.

// Those that are not broken, in the order of the pack.
std::vector<SItem*> CollectPicks(SPlayer& player);

// "none" to "very good". It is a hint only: a "moderate" chance can be no chance at all.
std::string_view GetChanceWord(int skill, const SItem* pick, int lock);

// One try, which wears the pick and trains the skill. True when the lock gives way.
[[nodiscard]] bool RollLockpick(SPlayer& player, SItem& pick, int lock, SRandom& random);
