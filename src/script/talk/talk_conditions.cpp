/*
 * Reduces a talk condition to one number and lets the condition compare it. Seven group functions
 * are asked in turn, and each answers for its own kinds and gives nothing for the others. No kind
 * belongs to two groups, so their order affects the work done but not the result. The difference
 * between 0 and nothing matters throughout: 0 is a value to compare, nothing passes the condition
 * on to the next group.
 */
#include "script/talk/talk_conditions.h"

#include <optional>

#include "core/random/random.h"
#include "data/content.h"
#include "data/monsters/monster_type.h"
#include "data/people/npc.h"
#include "data/player/player.h"
#include "data/roles/player_surroundings.h"
#include "data/talk/talk_condition.h"
#include "script/roles/script_weather.h"
#include "script/script_scope.h"
#include "script/talk/money_amounts.h"
#include "world/database/world_db.h"
#include "world/world_context.h"

namespace {

// Each group gives the tested value of the kinds it knows, and nothing for the others.
using Tested = std::optional<int32_t>;

constexpr int kRandomLimit = 100;

Tested TestStanding(const SPlayer& player, const STalkCondition& condition) {
  switch (condition.kind) {
    case TalkTest::Crime: return player.GetCrime();
    // A bool becomes 1 or 0 inside Tested, so a plain "no" is still an answer and ends the search.
    case TalkTest::CanPayFine: return player.CanPayFine();
    case TalkTest::IsGood: return player.IsGood();
    case TalkTest::IsEvil: return player.IsEvil();
    case TalkTest::Fame: return player.GetFame();
    case TalkTest::Outfit: return player.GetOutfitValue();
    case TalkTest::ItemCount: return player.CountItemsNamed(condition.text);
    case TalkTest::HasMoney: {
      // The parameter is the number of an amount and not the amount itself: 22 means 50. Numbers
      // from 228 up have no amount and test as 0, whatever the player owns.
      const std::optional<int32_t> amount = GetMoneyAmount(condition.parameter);
      return amount && player.HasMoney(*amount);
    }
    case TalkTest::HasQuest: return player.HasQuest(condition.text);
    case TalkTest::QuestSolved: return player.IsQuestSolved(condition.text);
    case TalkTest::QuestFailed: return player.IsQuestFailed(condition.text);
    default: return std::nullopt;
  }
}

Tested TestCharacter(const SPlayer& player, const STalkCondition& condition) {
  switch (condition.kind) {
    case TalkTest::Level: return player.GetLevel();
    // Only tells whether there is any experience, as 1 or 0, not how much.
    case TalkTest::HasXp: return player.GetXp() != 0;
    case TalkTest::Gender: return player.IsMale();
    case TalkTest::IsRace: return player.IsRace(static_cast<Race>(condition.parameter));
    case TalkTest::IsUndead: return player.IsUndeadRace();
    case TalkTest::ArmorClass: return player.GetArmorClass();
    case TalkTest::Attribute:
      // The parameter chooses the attribute, and its score is what gets compared. Skill below
      // works the same way.
      return player.GetAttribute(static_cast<Attribute>(condition.parameter));
    case TalkTest::Skill: return player.GetSkill(static_cast<Skill>(condition.parameter));
    case TalkTest::HasAbility: return player.HasAbility(condition.text);
    case TalkTest::KnowsSpell: return player.KnowsSpell(condition.text);
    default: return std::nullopt;
  }
}

Tested TestHealth(const SPlayer& player, const STalkCondition& condition) {
  switch (condition.kind) {
    case TalkTest::HpPercent: return player.GetHpPercent();
    case TalkTest::Poison: return player.GetPoison();
    case TalkTest::HasDisease: return player.HasDisease(condition.text);
    case TalkTest::IsParalyzed: return player.IsParalyzed();
    case TalkTest::IsCursed: return player.IsCursed();
    default: return std::nullopt;
  }
}

Tested TestWorld(const ScriptScope& scope, const STalkCondition& condition) {
  switch (condition.kind) {
    // Cloud is judged by the chance of rain, Rain by how hard it is raining.
    case TalkTest::Cloud: return scope.weather.GetRainChance();
    case TalkTest::Rain: return scope.world.surroundings.GetRainIntensity();
    case TalkTest::Hour: return scope.Now().GetHour();
    case TalkTest::Day: return scope.Now().GetDay();
    case TalkTest::IsDay: return scope.Now().IsDay();
    case TalkTest::IsNight: return scope.Now().IsNight();
    case TalkTest::IsCurrentMap: return scope.IsCurrentMap(condition.text);
    case TalkTest::IsCurrentWorld: return scope.IsCurrentWorld(condition.text);
    // Drawn anew at each evaluation, so the same condition may hold once and fail the next time.
    case TalkTest::Random: return scope.world.random.Next(kRandomLimit);
    default: return std::nullopt;
  }
}

Tested TestGlobal(const ScriptScope& scope, const STalkCondition& condition) {
  // Looked up before the kind is checked, so kinds meant for TestSubject pass through here too;
  // the default case still gives nothing for them.
  const SGlobal* global = scope.content.globals.Find(condition.text);
  const int32_t number = global ? global->value.GetNumber() : 0;
  switch (condition.kind) {
    case TalkTest::Global: return number;
    // The global's number is read as a point in game time. Without the check, a global that does
    // not exist would be measured from time 0 instead of giving 0.
    case TalkTest::HoursSinceGlobal: return global ? scope.Now().HoursSince(number) : 0;
    case TalkTest::DaysSinceGlobal: return global ? scope.Now().DaysSince(number) : 0;
    default: return std::nullopt;
  }
}

Tested TestConversation(const ScriptScope& scope, TalkTest kind, const SNpc& person) {
  switch (kind) {
    // 0 until the player has answered, so a condition that compares with 0 can hold before that.
    case TalkTest::Answer: return scope.state.context.answer;
    // The result is empty after "Cancel" as well as before any choice, and both test as 0.
    case TalkTest::HasChoiceResult: return !scope.state.choiceResult.empty();
    case TalkTest::PersonIsWilling: return person.IsWilling();
    case TalkTest::IsRaceOfPerson:
      // Here the person's talksToUndead is used as a race number, and the player is tested for
      // that race.
      return scope.world.player.IsRace(static_cast<Race>(person.talksToUndead));
    // A condition has no room to name both a monster and a disease.
    case TalkTest::NamedMonsterDiseased:
    case TalkTest::ThisMonsterDiseased:
    // A constant 0 rather than nothing, so these kinds stop here and never reach TestSubject.
    case TalkTest::Zero: return 0;
    default: return std::nullopt;
  }
}

// The object and the monster that the condition is about; either may be missing.
FoundObject SubjectOf(const ScriptScope& scope, const STalkCondition& condition) {
  // Depends on the order of TalkTest: kinds before ThisObjectState find their subject by the name
  // in the text, and the others take it from the run context. A kind moved across that border
  // changes its subject.
  if (condition.kind < TalkTest::ThisObjectState) return scope.FindObject(condition.text);
  const RunContext& context = scope.state.context;
  // The monster may be null while the object is set. The reverse also occurs, as a context for a
  // monster may have no object.
  return {context.map, context.object, context.FindMonster()};
}

Tested TestSubject(const FoundObject& subject, const STalkCondition& condition) {
  const SMonster* monster = subject.monster;
  switch (condition.kind) {
    case TalkTest::NamedObjectState:
    case TalkTest::ThisObjectState: return subject.instance ? subject.instance->state : 0;
    case TalkTest::NamedObjectIsOff: return IsOff(subject.instance);
    case TalkTest::NamedMonsterAggressive:
    // With no monster the && gives false, which is tested as 0 and does not count as an unknown
    // kind.
    case TalkTest::ThisMonsterAggressive: return monster && monster->IsAngry();
    case TalkTest::NamedMonsterPoison:
    case TalkTest::ThisMonsterPoison:
      // The map is followed without a check of its own, so a subject with a monster must also
      // carry its map. For the run context this holds, as FindMonster finds nothing without a map.
      return monster ? subject.map->effects.GetPoison(monster->id) : 0;
    case TalkTest::NamedMonsterParalyzed:
    case TalkTest::ThisMonsterParalyzed:
      return monster && subject.map->effects.IsParalyzed(monster->id);
    case TalkTest::NamedMonsterCursed:
    case TalkTest::ThisMonsterCursed: return monster && subject.map->effects.IsCursed(monster->id);
    case TalkTest::ThisMonsterBaseType:
      return monster && monster->type->baseTypeName == condition.text;
    case TalkTest::ThisMonsterType:
      return monster && monster->type->name.EqualsText(condition.text);
    default: return std::nullopt;
  }
}

}  // namespace

bool EvaluateTalkCondition(const ScriptScope& scope, const STalkCondition& condition,
                           const SNpc& person) {
  // Returns before any look-up and without Compare, so the condition's other fields do not matter.
  if (condition.kind == TalkTest::Always) return true;
  const SPlayer& player = scope.world.player;
  Tested tested = TestConversation(scope, condition.kind, person);
  if (!tested) tested = TestStanding(player, condition);
  if (!tested) tested = TestCharacter(player, condition);
  if (!tested) tested = TestHealth(player, condition);
  if (!tested) tested = TestWorld(scope, condition);
  if (!tested) tested = TestGlobal(scope, condition);
  // Asked last, because SubjectOf may have to search the current world's maps for a name.
  if (!tested) tested = TestSubject(SubjectOf(scope, condition), condition);
  // A kind that no group knows fails whatever it is compared with, while a tested 0 still goes to
  // Compare.
  return tested && condition.Compare(*tested);
}
