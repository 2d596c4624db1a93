#pragma once

#include <string>

class SMap;
struct GameContent;
struct SMonster;

// What Detect mind of that strength tells about a monster or a person.
std::string DescribeCreature(const GameContent& content, const SMap& map, const SMonster& monster,
                             int magnitude);
