/*
 * Turns talk topics written in YAML into the flat list of STalkTopic records. ReadTopics hands
 * each entry to one TopicReader, which appends the topic and then, by recursion, the replies to
 * its answers, so the order of the list carries the shape of the conversation. Conditions are
 * short phrases, parsed word by word against a table of tests. The names and scripts met on the
 * way go through the shared WorldBuild, so reading topics also adds to its catalogue of names.
 */
#include "pack/world/talk_topics.h"

#include <algorithm>
#include <array>
#include <optional>

#include "pack/source/words.h"
#include "pack/world/effects.h"
#include "pack/world/fields.h"
#include "script/talk/money_amounts.h"

namespace pack {
namespace {

using enum TalkTest;

struct TestRow {
  std::string_view word;
  TalkTest test;
  std::optional<Kind> named;  // What its argument names, if that is a record.
};

// A row without a kind takes its argument, if it has one, through ParameterOf. The Answer test has
// no row, so a source cannot write it; AddReplies alone sets it.
constexpr auto kTests = std::to_array<TestRow>({
    {"HasChoiceResult", HasChoiceResult},
    {"Random", Random},
    {"Global", Global, Kind::Global},
    {"HoursSinceGlobal", HoursSinceGlobal, Kind::Global},
    {"DaysSinceGlobal", DaysSinceGlobal, Kind::Global},
    {"HasQuest", HasQuest, Kind::Quest},
    {"QuestSolved", QuestSolved, Kind::Quest},
    {"QuestFailed", QuestFailed, Kind::Quest},
    {"ItemCount", ItemCount, Kind::Item},
    {"HasMoney", HasMoney},
    {"Crime", Crime},
    {"CanPayFine", CanPayFine},
    {"Fame", Fame},
    {"IsGood", IsGood},
    {"IsEvil", IsEvil},
    {"Outfit", Outfit},
    {"Level", Level},
    {"HasXp", HasXp},
    {"HpPercent", HpPercent},
    {"ArmorClass", ArmorClass},
    {"Gender", Gender},
    {"Attribute", TalkTest::Attribute},
    {"Skill", TalkTest::Skill},
    {"IsRace", IsRace},
    {"IsUndead", IsUndead},
    {"HasAbility", HasAbility, Kind::Ability},
    {"KnowsSpell", KnowsSpell, Kind::Spell},
    {"HasDisease", HasDisease, Kind::Disease},
    {"Poison", Poison},
    {"IsParalyzed", IsParalyzed},
    {"IsCursed", IsCursed},
    {"PersonIsWilling", PersonIsWilling},
    {"Hour", Hour},
    {"Day", Day},
    {"IsDay", IsDay},
    {"IsNight", IsNight},
    {"Cloud", Cloud},
    {"Rain", Rain},
    {"IsCurrentMap", IsCurrentMap, Kind::Map},
    {"NamedObjectState", NamedObjectState, Kind::Instance},
    {"NamedObjectIsOff", NamedObjectIsOff, Kind::Instance},
    {"NamedMonsterAggressive", NamedMonsterAggressive, Kind::Instance},
    {"ThisObjectState", ThisObjectState},
    {"ThisMonsterAggressive", ThisMonsterAggressive},
    {"ThisMonsterType", ThisMonsterType, Kind::Monster},
    {"ThisMonsterBaseType", ThisMonsterBaseType, Kind::Creature},
});

constexpr auto kComparisons =
    std::to_array<Choice<TalkComparison>>({{"==", TalkComparison::Equal},
                                           {"!=", TalkComparison::NotEqual},
                                           {">", TalkComparison::Greater},
                                           {">=", TalkComparison::GreaterEqual},
                                           {"<", TalkComparison::Less},
                                           {"<=", TalkComparison::LessEqual}});

uint8_t NumberOfAmount(const std::string& gold, const YamlNode& source) {
  // The condition stores the position of the sum in the game's list of amounts, not the gold
  // itself, because its parameter is a single byte. The loop ends where GetMoneyAmount has no more
  // to give, so a sum that is not exactly in the list fails.
  const int amount = ParseGrowth(gold, source).base;
  for (uint8_t number = 0; GetMoneyAmount(number); ++number) {
    if (GetMoneyAmount(number) == amount) return number;
  }
  source.Fail("a condition cannot name " + gold + " gold; try a rounder amount");
}

uint8_t ParameterOf(TalkTest test, const std::string& argument, const YamlNode& source) {
  switch (test) {
    case HasMoney: return NumberOfAmount(argument, source);
    case IsRace: return static_cast<uint8_t>(RaceNamed(argument, source));
    case TalkTest::Skill: return static_cast<uint8_t>(SkillNamed(argument, source));
    case TalkTest::Attribute: return static_cast<uint8_t>(AttributeNamed(argument, source));
    default: break;
  }
  // Any other test has no use for an argument, so a stray word is reported instead of being
  // dropped.
  if (!argument.empty()) source.Fail("'" + argument + "' makes no sense here");
  return 0;
}

// "[not] Test [argument] [comparison number]". Without a comparison it asks for anything but 0.
STalkCondition ParseCondition(const std::string& text, const YamlNode& source, Catalogue& names) {
  // "ItemCount base_apple >= 3" gives four words. The one before last holds a comparison sign, so
  // the comparison becomes GreaterEqual, the value 3, and the two words left are the test and its
  // argument.
  std::vector<std::string> words = Words(text);
  STalkCondition condition{.comparison = TalkComparison::NotEqual};
  // "not IsDay" asks for a result equal to 0. The comparison is looked for only without "not", so
  // "not Level > 3" keeps "> 3" as an argument and fails in ParameterOf.
  if (words.size() > 1 && words[0] == "not") {
    condition.comparison = TalkComparison::Equal;
    words.erase(words.begin());
  } else if (words.size() > 2 &&
             words[words.size() - 2].find_first_of("=<>") != std::string::npos) {
    condition.comparison = ChooseRow(words[words.size() - 2], kComparisons, source).value;
    condition.value = static_cast<int16_t>(ParseGrowth(words.back(), source).base);
    words.resize(words.size() - 2);
  }
  // An empty phrase has no first word to index, so it is looked up as an empty word.
  const TestRow& row = ChooseRow(words.empty() ? "" : words[0], kTests, source);
  condition.kind = row.test;
  std::string argument;
  // A name or argument may have several words; they are joined again with single spaces.
  for (size_t i = 1; i < words.size(); ++i) argument += (i > 1 ? " " : "") + words[i];
  if (!row.named) {
    condition.parameter = ParameterOf(row.test, argument, source);
  } else if (argument.empty()) {
    source.Fail(std::string(row.word) + " needs a name");
  } else {
    // The record may not be defined yet. Use notes the name with its place, and the check comes
    // once all the records are read.
    condition.text = names.Use(*row.named, argument, source.Where());
  }
  return condition;
}

class TopicReader {
 public:
  explicit TopicReader(WorldBuild& build) : build_(build) {}

  void AddTopic(const YamlNode& source) {
    if (!source.IsMap()) return topics.push_back({.text = ReadShownText(source)});
    source.AllowKeys({"if", "say", "do", "answers"});
    Add(source, Conditions(source["if"], STalkTopic::kMaxConditions));
  }

  std::vector<STalkTopic> topics;

 private:
  std::vector<STalkCondition> Conditions(const YamlNode& list, size_t most) {
    std::vector<STalkCondition> conditions;
    for (const std::string& text : ReadPhrases(list)) {
      conditions.push_back(ParseCondition(text, list, build_.names));
    }
    // Add copies the conditions into the fixed array of a topic without a check of its own, so the
    // limit has to hold here.
    if (conditions.size() > most) list.Fail("at most " + std::to_string(most) + " fit here");
    return conditions;
  }

  STalkLine Line(const YamlNode& answer) {
    // "say", "do" and "answers" are allowed here but not read: they belong to the reply, which
    // AddReplies makes from the same node. The "if" decides about this line only and is not passed
    // on to the reply.
    answer.AllowKeys({"answer", "if", "say", "do", "answers"});
    STalkLine line{.text = ShownText(answer["answer"].Text(), answer)};
    for (STalkCondition& condition : Conditions(answer["if"], 1)) line.condition = condition;
    return line;
  }

  void Add(const YamlNode& source, const std::vector<STalkCondition>& conditions) {
    STalkTopic topic{.text = ReadShownText(source["say"]), .code = build_.Compile(source["do"])};
    std::ranges::copy(conditions, topic.conditions.begin());
    const std::vector<YamlNode> answers = source["answers"].Items();
    if (answers.size() > topic.lines.size()) source["answers"].Fail("at most four answers");
    for (size_t i = 0; i < answers.size(); ++i) topic.lines[i] = Line(answers[i]);
    // The topic goes in before its replies, since the game looks for them further on in the list.
    topics.push_back(std::move(topic));
    AddReplies(answers);
  }

  // The game takes the next topic that tests for the answer's number. So the reply that has answers
  // of its own must come last, and there can be only one such.
  void AddReplies(const std::vector<YamlNode>& answers) {
    const auto add = [&](size_t i) {
      // Answers count from 1, so the reply to the first one tests for 1.
      Add(answers[i], {{.value = static_cast<int16_t>(i + 1), .kind = Answer}});
    };
    std::optional<size_t> leadsOn;
    // If the second of three answers leads on, the list gets the topic, then replies 1, 3 and 2,
    // then the replies below 2. Were 2 added in its turn, a third reply below it would come before
    // the outer reply 3 and be taken for it.
    for (size_t i = 0; i < answers.size(); ++i) {
      if (!answers[i]["answers"]) {
        add(i);
      } else if (std::exchange(leadsOn, i)) {
        answers[i].Fail("only one answer of a topic can lead to more answers");
      }
    }
    if (leadsOn) add(*leadsOn);
  }

  WorldBuild& build_;
};

}  // namespace

std::vector<STalkTopic> ReadTopics(const YamlNode& topics, WorldBuild& build) {
  TopicReader reader(build);
  for (const YamlNode& topic : topics.Items()) reader.AddTopic(topic);
  // The list is a member of the reader, which a plain return would copy.
  return std::move(reader.topics);
}

}  // namespace pack
