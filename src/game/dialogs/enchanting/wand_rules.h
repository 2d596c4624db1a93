#pragma once

#include <optional>

struct GameContent;
struct SEffect;
struct SItem;
struct SNpc;

// A wand that has effects, as opposed to one that still waits for a spell.
bool IsLoadedWand(const SItem& item);
// The entry that names a wand's spell and its full charges; null if it has none.
const SEffect* FindWandSpell(const SItem& wand);
// The full charges of a wand that has fewer; nothing for a full wand or any other item.
std::optional<int> GetChargesToRefill(const SItem& item);

// What the missing charges add to the wand's value, at the enchanter's prices.
int GetRechargeCost(const SItem& wand, const SNpc& enchanter, const GameContent& content);
// Refuses a wand whose spell is unknown, and one that could go on recharging itself.
[[nodiscard]] bool RechargeWand(SItem& wand, const GameContent& content);
