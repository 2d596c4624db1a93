#include "data/content.h"

// Every table is reset below; a table added to GameContent must join the list.
static_assert(sizeof(GameContent) ==
              sizeof(SAbilityTable) + sizeof(SPotionRecipeTable) + sizeof(SDiseaseTable) +
                  sizeof(SGlobalTable) + sizeof(SItemTypeTable) + sizeof(SMonsterTypeTable) +
                  sizeof(STalkTable) + sizeof(SFaceTable) + sizeof(SNpcTable) +
                  sizeof(SQuestTable) + sizeof(SPictureTable) + sizeof(SSkyTypeTable) +
                  sizeof(SScriptTable) + sizeof(SSpellEffectTable) + sizeof(SSpellTable) +
                  sizeof(SAnimTable) + sizeof(SRaceTable) + sizeof(SSkillTable) +
                  sizeof(SAttributeTable));

void GameContent::Reset() {
  // The order in which the game has always given its tables back. The map-object types and the
  // sounds, which are kept elsewhere, go after these; no table's reset reads another.
  attributes.Reset();
  races.Reset();
  recipes.Reset();
  faces.Reset();
  people.Reset();
  scripts.Reset();
  itemTypes.Reset();
  spellEffects.Reset();
  spells.Reset();
  diseases.Reset();
  abilities.Reset();
  monsterTypes.Reset();
  anims.Reset();
  skies.Reset();
  talks.Reset();
  globals.Reset();
  quests.Reset();
  pictures.Reset();
  skills.Reset();
}
