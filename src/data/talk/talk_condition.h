#pragma once

#include <cstdint>
#include <optional>
#include <string>

class SStream;
struct SNpc;

// What a condition tests. Worlds store these values. "Named" is the object, monster or global that
// the condition's text names; "this" is that of the run context. docs/scripts.md describes them.
enum class TalkTest : int8_t {
  Never = -1,  // as is every value without a name
  Always = 0,
  Answer = 2,
  Crime = 3,
  CanPayFine = 4,
  IsGood = 6,
  IsEvil = 7,
  Fame = 8,
  Outfit = 9,
  HpPercent = 10,
  Level = 11,
  IsRace = 12,
  ArmorClass = 13,
  Attribute = 14,
  Skill = 15,
  IsUndead = 16,
  IsRaceOfPerson = 17,
  ItemCount = 18,
  HasAbility = 19,
  NamedMonsterDiseased = 20,
  Poison = 21,
  NamedMonsterPoison = 22,
  KnowsSpell = 23,
  HasXp = 24,
  HasMoney = 25,
  HasDisease = 26,
  Zero = 27,
  NamedObjectState = 28,
  PersonIsWilling = 29,
  Random = 30,
  Cloud = 31,
  Rain = 32,
  Hour = 33,
  Day = 34,
  HoursSinceGlobal = 35,
  DaysSinceGlobal = 36,
  IsDay = 37,
  IsNight = 38,
  Global = 39,
  NamedObjectIsOff = 40,
  NamedMonsterAggressive = 41,
  HasQuest = 42,
  QuestSolved = 43,
  QuestFailed = 44,
  IsCurrentMap = 45,
  IsCurrentWorld = 46,
  IsParalyzed = 47,
  NamedMonsterParalyzed = 48,
  IsCursed = 49,
  NamedMonsterCursed = 50,
  HasChoiceResult = 51,
  ThisObjectState = 52,
  Gender = 53,
  ThisMonsterAggressive = 54,
  ThisMonsterParalyzed = 55,
  ThisMonsterDiseased = 56,
  ThisMonsterCursed = 57,
  ThisMonsterPoison = 58,
  ThisMonsterBaseType = 59,
  ThisMonsterType = 60,
};

enum class TalkComparison : uint8_t { Equal = 1, NotEqual, Greater, GreaterEqual, Less, LessEqual };

// One test of the running game that decides whether something can be said.
struct STalkCondition {
  std::string text;  // the name of a global, an item type, a quest, an object and so on
  int16_t value = 0;
  TalkTest kind = TalkTest::Always;
  TalkComparison comparison = TalkComparison::Equal;
  uint8_t parameter = 0;  // the number of a race, an attribute, a skill or an amount of money

  // Whether `tested` stands to `value` as the comparison asks.
  bool Compare(int32_t tested) const;

  void Serialize(SStream& stream);
};

using OptionalTalkCondition = std::optional<STalkCondition>;

// Holds conditions against the running game. The script engine is the game's judge.
class TalkJudge {
 public:
  virtual ~TalkJudge() = default;

  // May draw a random number, so ask once and in order.
  virtual bool Evaluate(const STalkCondition& condition, const SNpc& person) = 0;
  // Whether the player has chosen an answer that the conversation has yet to follow up.
  virtual bool IsAnswerPending() const = 0;
};
