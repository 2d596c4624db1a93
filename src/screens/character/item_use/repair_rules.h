#pragma once

class SRandom;
struct SItem;

// The rules of mending things with a repair hammer.

bool IsUsableHammer(const SItem& item);
// A worn weapon or piece of armour.
bool NeedsRepair(const SItem& item);

// One attempt, which wears the hammer whatever comes of it. True when the item is the better for
// it.
[[nodiscard]] bool RollRepair(int skill, SItem& hammer, SItem& item, SRandom& random);
