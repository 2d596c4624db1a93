#pragma once

#include "data/script/move_mode.h"
#include "pack/world/world_build.h"

// The readers of the sections that docs/content.md describes. Each adds one record to its world.
namespace pack {

// art_records.cpp
void ReadSky(const Record& record, WorldBuild& build);
void ReadCreature(const Record& record, WorldBuild& build);
void ReadHand(const Record& record, WorldBuild& build);
void ReadSpellEffect(const Record& record, WorldBuild& build);
void ReadLook(const Record& record, WorldBuild& build);
void ReadFace(const Record& record, WorldBuild& build);
void ReadInterior(const Record& record, WorldBuild& build);
void ReadScene(const Record& record, WorldBuild& build);
AttackKind ReadAttackKind(const YamlNode& word, AttackKind fallback);

// object_records.cpp
void ReadObjectType(const Record& record, WorldBuild& build);
MoveMode ReadMoveMode(const YamlNode& word);

// rule_records.cpp
void ReadRace(const Record& record, WorldBuild& build);
void ReadSkill(const Record& record, WorldBuild& build);
void ReadAbility(const Record& record, WorldBuild& build);
void ReadDisease(const Record& record, WorldBuild& build);
void ReadSpell(const Record& record, WorldBuild& build);
void ReadMonster(const Record& record, WorldBuild& build);
void ReadQuest(const Record& record, WorldBuild& build);
void ReadGlobal(const Record& record, WorldBuild& build);
void ReadScript(const Record& record, WorldBuild& build);

// item_records.cpp
void ReadItem(const Record& record, WorldBuild& build);
void ReadRecipe(const Record& record, WorldBuild& build);
// The categories that a list names, as the bits of a merchant's mask.
uint16_t ReadShopMask(const YamlNode& categories);

// people_records.cpp
void ReadTalk(const Record& record, WorldBuild& build);
void ReadPerson(const Record& record, WorldBuild& build);

// map_records.cpp
void ReadLegend(const Record& record, WorldBuild& build);
void ReadMap(const Record& record, WorldBuild& build);
void ReadSurface(const Record& record, WorldBuild& build);

}  // namespace pack
