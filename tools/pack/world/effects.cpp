/*
 * Reads effects and item drops from short phrases by taking words off the front, each reader
 * trying the parts of a phrase in a fixed order. A part that is absent leaves the default of its
 * field, and words left at the end are an error, so a misplaced part is reported and not ignored.
 * Names of spells, diseases, creatures and items are noted in the catalogue for the later check,
 * while skills, attributes and races are looked up in the game's tables at once.
 */
#include "pack/world/effects.h"

#include <array>
#include <cctype>
#include <deque>

#include "data/items/item_kinds.h"
#include "data/magic/effect_kind_table.h"
#include "data/monsters/monster_kind.h"
#include "data/tables/attribute_table.h"
#include "data/tables/race_table.h"
#include "data/tables/skill_table.h"
#include "pack/source/words.h"
#include "pack/world/fields.h"

namespace pack {
namespace {

// Person is not among these, although creature records accept it, so an effect cannot single out
// people.
constexpr auto kMonsterKinds =
    std::to_array<Choice<MonsterKind>>({{"humanoid", MonsterKind::Humanoid},
                                        {"creature", MonsterKind::Creature},
                                        {"undead", MonsterKind::Undead}});

// The words of a phrase, taken from the front.
class Phrase {
 public:
  Phrase(const std::string& text, const YamlNode& source) : source_(source) {
    for (std::string& word : Words(text)) words_.push_back(std::move(word));
  }

  const YamlNode& Source() const { return source_; }
  // Looks at the first character alone: "25%" and "-3" count as numbers, "+3" does not.
  bool AtNumber() const {
    return !words_.empty() &&
           (std::isdigit(static_cast<unsigned char>(words_[0][0])) != 0 || words_[0][0] == '-');
  }
  bool AtPercent() const { return AtNumber() && words_[0].ends_with('%'); }

  std::string Take() {
    if (words_.empty()) source_.Fail("a phrase ends too early");
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
  }

  // Takes these words if they come next.
  bool Skip(std::string_view text) {
    // Takes all of the words or none, so callers can try one text after another on the same
    // phrase. Case is ignored.
    const std::vector<std::string> wanted = Words(text);
    if (wanted.size() > words_.size()) return false;
    for (size_t i = 0; i < wanted.size(); ++i) {
      if (Folded(wanted[i]) != Folded(words_[i])) return false;
    }
    words_.erase(words_.begin(), words_.begin() + std::ssize(wanted));
    return true;
  }

  // For names of several words: "long blade 5" gives "long blade" and leaves the 5. At least one
  // word is taken, and without a number the whole rest is.
  std::string TakeUpToNumber() {
    std::string text = Take();
    while (!words_.empty() && !AtNumber()) text += " " + Take();
    return text;
  }

  // Drops the percent sign, so a caller that cares about it must ask AtPercent first.
  Growth TakeAmount() {
    std::string word = Take();
    if (word.ends_with('%')) word.pop_back();
    return ParseGrowth(word, source_);
  }

  // Uses the base of the amount only and leaves any growth per level aside.
  uint8_t TakeByte() { return Narrowed<uint8_t>(TakeAmount().base, source_); }

  void End() const {
    if (!words_.empty()) source_.Fail("'" + words_.front() + "' makes no sense here");
  }

 private:
  std::deque<std::string> words_;
  YamlNode source_;
};

// Takes the first kind, in the table's order, whose name the phrase begins with. A name that is
// the beginning of another therefore has to come after it in the table. The names tried on the way
// make up the error message.
EffectKind TakeKind(Phrase& phrase, DescriptionMode mode) {
  std::string known;
  for (const EffectKind kind : SEffectKindTable::GetKinds(mode)) {
    if (phrase.Skip(SEffectKindTable::GetName(kind))) return kind;
    known += (known.empty() ? "" : ", ") + std::string(SEffectKindTable::GetName(kind));
  }
  phrase.Source().Fail(known.empty() ? "this kind of thing has no effects"
                                     : "an effect here is one of: " + known);
}

// What an effect acts on goes into index as a number or into text as a name, depending on the
// kind. Kinds not listed take no word here, so whatever follows is left for the next steps.
void TakeSubject(Phrase& phrase, SEffect& effect, Catalogue& names) {
  using enum EffectKind;
  const YamlNode& source = phrase.Source();
  const auto number = [&](auto value) { effect.index = static_cast<uint8_t>(value); };
  const auto name = [&](Kind kind) {
    effect.text = names.Use(kind, phrase.Take(), source.Where());
  };
  switch (effect.kind) {
    // Skill names can have several words; the other subjects are a single word.
    case FortifySkill: return number(SkillNamed(phrase.TakeUpToNumber(), source));
    case FortifyAttribute:
    case PermanentAttribute: return number(AttributeNamed(phrase.Take(), source));
    case DamageType: return number(ChooseRow(phrase.Take(), kMonsterKinds, source).value);
    case DamageBase: return name(Kind::Creature);
    case CureDisease:
    case ResistDisease:
    case InfectDisease: return name(Kind::Disease);
    case CastSpell:
    case ResistSpell:
    case FortifySpell: return name(Kind::Spell);
    default: return;
  }
}

void TakeMagnitude(Phrase& phrase, SEffect& effect, DescriptionMode mode) {
  // Must be asked before TakeAmount removes the sign. Spells store the plain number, so 25% is 25
  // there; in other modes a percentage goes through StoredPercent, which is why 0% is refused.
  const bool offset = phrase.AtPercent() && mode != DescriptionMode::Spell;
  const Growth amount = phrase.TakeAmount();
  if (offset && amount.base == 0) phrase.Source().Fail("0% cannot be stored");
  effect.magnitude =
      Narrowed<int16_t>(offset ? StoredPercent(amount.base) : amount.base, phrase.Source());
  effect.magnitudePerLevel = static_cast<int16_t>(amount.hundredths);
}

SEffect ReadEffect(Phrase phrase, DescriptionMode mode, Catalogue& names) {
  SEffect effect{.kind = TakeKind(phrase, mode)};
  effect.useClass = SEffectKindTable::GetUseClass(mode, effect.kind);
  TakeSubject(phrase, effect, names);
  // Compares positions in EffectKind, so the order of that list matters: kinds after DamageAll
  // need a percentage when they work on a strike, those up to it do not.
  if (effect.useClass == UseClass::OnStrike && effect.kind > EffectKind::DamageAll &&
      !phrase.AtPercent()) {
    phrase.Source().Fail("an effect of a blow needs its chance, such as 25%");
  }
  if (phrase.AtNumber()) TakeMagnitude(phrase, effect, mode);
  // Writes the same field as the growth of the magnitude, so it has to come after it and replaces
  // it.
  if (phrase.Skip("at")) effect.magnitudePerLevel = phrase.TakeByte();
  if (phrase.Skip("for")) {
    const Growth turns = phrase.TakeAmount();
    effect.duration = static_cast<int16_t>(turns.base);
    effect.durationPerLevel = static_cast<int16_t>(turns.hundredths);
  }
  if (phrase.Skip("radius")) effect.radius = phrase.TakeByte();
  phrase.End();
  return effect;
}

// For example, "2 class 1 50% condition 80" sets tries to 2, randomClass to 1, chance to 50 and
// condition to 80. Without "class", the next word is the name of an item.
SItemDrop ReadDrop(Phrase phrase, Catalogue& names) {
  SItemDrop drop;
  // A number in front is the number of tries, so it must be taken before the thing itself.
  if (phrase.AtNumber()) drop.tries = phrase.TakeByte();
  if (phrase.Skip("class")) {
    drop.randomClass = phrase.TakeByte();
    if (drop.randomClass < 1 || drop.randomClass > kLootClassCount) {
      phrase.Source().Fail("there is no loot class " + std::to_string(drop.randomClass));
    }
  } else {
    drop.typeName = names.Use(Kind::Item, phrase.Take(), phrase.Source().Where());
  }
  // Only a percentage is a chance; a bare number in this place is left over and End refuses it.
  if (phrase.AtPercent()) drop.chance = phrase.TakeByte();
  if (phrase.Skip("condition")) drop.condition = phrase.TakeByte();
  phrase.End();
  return drop;
}

}  // namespace

Skill SkillNamed(const std::string& name, const YamlNode& source) {
  const Skill skill = SSkillTable().IndexByName(name);
  if (skill == Skill::None) source.Fail("there is no skill '" + name + "'");
  return skill;
}

Attribute AttributeNamed(const std::string& name, const YamlNode& source) {
  const Attribute attribute = SAttributeTable().IndexByName(name);
  if (attribute == Attribute::None) source.Fail("there is no attribute '" + name + "'");
  return attribute;
}

Race RaceNamed(const std::string& name, const YamlNode& source) {
  // Goes through the races by number and compares folded names, so case does not matter.
  const SRaceTable races;
  for (int number = 0; number < kRaceCount; ++number) {
    const auto race = static_cast<Race>(number);
    if (Folded(races.GetName(race)) == Folded(name)) return race;
  }
  source.Fail("there is no race '" + name + "'");
}

std::vector<SEffect> ReadEffects(const YamlNode& list, DescriptionMode mode, Catalogue& names) {
  std::vector<SEffect> effects;
  for (const std::string& text : ReadPhrases(list)) {
    // Each phrase is read from a copy of its own, but mistakes in it are reported at the place of
    // the list.
    effects.push_back(ReadEffect({text, list}, mode, names));
  }
  return effects;
}

std::vector<SItemDrop> ReadLoot(const YamlNode& list, Catalogue& names) {
  std::vector<SItemDrop> drops;
  for (const std::string& text : ReadPhrases(list)) drops.push_back(ReadDrop({text, list}, names));
  return drops;
}

}  // namespace pack
