#pragma once

#include <string>
#include <vector>

#include "data/items/item_drop.h"
#include "data/magic/effect.h"
#include "data/tables/character_ids.h"
#include "pack/world/catalogue.h"

// The short phrases in which records state their magic and their loot; docs/content.md has their
// forms. `source` is where a mistake is reported.
namespace pack {

// By the names that the player sees, in any case.
Skill SkillNamed(const std::string& name, const YamlNode& source);
Attribute AttributeNamed(const std::string& name, const YamlNode& source);
Race RaceNamed(const std::string& name, const YamlNode& source);

// Refuses the kinds that the game does not allow in the mode.
std::vector<SEffect> ReadEffects(const YamlNode& list, DescriptionMode mode, Catalogue& names);

std::vector<SItemDrop> ReadLoot(const YamlNode& list, Catalogue& names);

}  // namespace pack
