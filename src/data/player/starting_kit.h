#pragma once

#include <string_view>

#include "data/tables/character_ids.h"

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
// The tools and spells of the major skills. What can be worn is put on.
void GiveClassKit(SPlayer& player);
