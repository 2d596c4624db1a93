#pragma once

#include <string_view>

#include "core/geometry/geometry.h"

class SMap;
struct ActionContext;
struct SItem;
struct SItemType;
struct SMonster;

// Sends off one of the player's arrows, bolts or throwing weapons.
void QueuePlayerMissile(ActionContext& game, SItem& ammunition);
void QueueMonsterMissile(ActionContext& game, SMap& map, const SMonster& shooter, Point from,
                         int direction, const SItemType& missile, std::string_view paletteName);
