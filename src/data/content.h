#pragma once

#include "data/items/item_type_table.h"
#include "data/items/potion_recipe.h"
#include "data/magic/ability.h"
#include "data/magic/disease.h"
#include "data/magic/spell.h"
#include "data/magic/spell_effect.h"
#include "data/monsters/monster_type_table.h"
#include "data/people/face.h"
#include "data/people/npc.h"
#include "data/scenery/anim.h"
#include "data/scenery/picture_sequence.h"
#include "data/scenery/sky_type.h"
#include "data/script/global_table.h"
#include "data/tables/attribute_table.h"
#include "data/tables/quest_table.h"
#include "data/tables/race_table.h"
#include "data/tables/script_table.h"
#include "data/tables/skill_table.h"
#include "data/talk/talk_table.h"

// Every table that the worlds fill, in the order in which a world stores them. Each world that is
// loaded adds to them. Pointers to their records hold until Reset.
struct GameContent {
  SAbilityTable abilities;
  SPotionRecipeTable recipes;
  SDiseaseTable diseases;
  SGlobalTable globals;
  SItemTypeTable itemTypes;
  SMonsterTypeTable monsterTypes;
  STalkTable talks;
  SFaceTable faces;
  SNpcTable people;
  SQuestTable quests;
  SPictureTable pictures;
  SSkyTypeTable skies;
  SScriptTable scripts;
  SSpellEffectTable spellEffects;
  SSpellTable spells;
  SAnimTable anims;
  SRaceTable races;
  SSkillTable skills;
  SAttributeTable attributes;

  // Leaves only the built-in entries.
  void Reset();
};
