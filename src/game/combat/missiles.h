#pragma once

#include <string_view>

#include "core/geometry/geometry.h"

class SMap;
struct GameParts;
struct SItem;
struct SItemType;
struct SMonster;

// Sends off one of the player's arrows, bolts or throwing weapons.
void QueuePlayerMissile(GameParts& game, SItem& ammunition);
void QueueMonsterMissile(GameParts& game, SMap& map, const SMonster& shooter, Point from,
                         int direction, const SItemType& missile, std::string_view paletteName);
