#pragma once

#include <string_view>
#include <vector>

#include "data/tables/character_ids.h"

struct SItemType;
class SItemTypeTable;
class SPlayer;
class SRandom;

// Where, when and with what the members of a race begin.
struct RaceStart {
  std::string_view book;
  std::string_view keepsake;
  int money = 0;
  std::string_view time;
  std::string_view place;
};

// Empty for a race that cannot be played.
const RaceStart& GetRaceStart(Race race);

// The race's book and keepsake, and a few potions.
void GiveRaceKit(SPlayer& player);
// Food and drink drawn from the cheapest loot that suits the race.
void GiveProvisions(SPlayer& player, const SItemTypeTable& itemTypes, SRandom& random);
// What GiveProvisions draws from: each type of food, and each of drink, that it may give the
// player, each type once. It gives kProvisionPortions of one of each, and may give more drink.
inline constexpr int kProvisionPortions = 4;
struct ProvisionChoices {
  std::vector<const SItemType*> food;
  std::vector<const SItemType*> drink;
};
ProvisionChoices GetProvisionChoices(const SPlayer& player, const SItemTypeTable& itemTypes);
// The tools and spells of the major skills. What can be worn is put on.
void GiveClassKit(SPlayer& player);
// Takes back what GiveClassKit gave for the player's major skills, the spells with the items, and
// leaves what it gives whatever the skills.
void TakeBackSkillKit(SPlayer& player);
