#pragma once

#include <string>

class SPlayer;
struct GameContent;
struct SItem;
struct SSpell;

// What the spell list says under a row's name. The numbers are in number glyphs.

// Its description, then its effects and its cost at the player's skill.
std::string DescribeSpell(const SSpell& spell, const SPlayer& player, const GameContent& content);
// A scroll's or wand's own effects, then those of the spell that it casts.
std::string DescribeMagicItem(const SItem& item, const GameContent& content);
