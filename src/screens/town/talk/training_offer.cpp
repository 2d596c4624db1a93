/*
 * Decides whether a trainer can give the player another lesson, and words the answer. The checks
 * run from the most final refusal to the one the player can still overcome, and only the last
 * return carries a cost.
 */
#include "screens/town/talk/training_offer.h"

#include <string_view>

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/content.h"
#include "data/player/player.h"

TrainingOffer GetTrainingOffer(const SNpc& trainer, const SPlayer& player,
                               const GameContent& content) {
  const Skill skill = trainer.trainedSkill;
  const SSkill* record = content.skills.GetAt(skill);
  const std::string_view name = content.skills.GetName(skill);
  if (!record || skill == player.GetBarredSkill()) {
    return {FormatText("You cannot learn %s.", name)};
  }
  const int level = player.GetSkillParts(skill).base;
  // The limit itself is already too high: with a limit of 10, a base level of 9 can still be
  // trained, 10 cannot.
  if (level >= trainer.trainingLimit) {
    return {FormatText("%s cannot train you anymore.", trainer.displayName)};
  }
  if (!player.CanTrainSkill(skill)) {
    return {FormatText("You need higher %s to learn %s.",
                       content.attributes.GetName(record->attribute), name)};
  }
  const int cost = player.GetTradeValue(SSkillTable::Interpolate(level), Trade::PlayerPays);
  return {"Cost for the next level: " + GoldText(cost), cost};
}
