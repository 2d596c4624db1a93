#pragma once

#include <string>
#include <vector>

#include "data/tables/character_ids.h"

class SPlayer;
class SRandom;
struct GameContent;

// What a term in prison costs: a point of each of these attributes and skills.
struct Sentence {
  std::vector<Attribute> attributes;
  std::vector<Skill> skills;
};

int DaysInPrison(int crimePoints);
// Picks different ones, and only those that have a point to lose.
Sentence DrawSentence(const SPlayer& player, int days, SRandom& random);
std::string DescribeSentence(const Sentence& sentence, const GameContent& content);
