/*
 * Builds the text that describes an item, or a bare type when there is no item, to one reader.
 * BuildDescription makes a short-lived ItemDescription, whose Build joins the parts in the order
 * they are shown; a part that does not apply adds an empty string. The reader's screen type
 * decides on abbreviations and line breaks, and the reader's player on the closing remark and the
 * level used for ingredients.
 */
#include <span>

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/content.h"
#include "data/items/item.h"
#include "data/player/player.h"

namespace {

struct Grade {
  int from;
  std::string_view word;
};

constexpr Grade kConditions[] = {
    {0, "broken"}, {10, "poor"}, {30, "average"}, {70, "good"}, {100, "perfect"}};
constexpr Grade kOutfits[] = {{0, "plain"}, {30, "regular"}, {60, "fashionable"}, {90, "swell"}};
constexpr Grade kEnchantabilities[] = {
    {0, "Unenchantable"},        {1, "Slightly enchantable"},   {100, "Moderately enchantable"},
    {200, "May be enchantable"}, {300, "Strongly enchantable"}, {500, "Superiorly enchantable"}};

// The last grade reached wins, so a scale must ascend and have at least one entry. On kConditions
// 69 gives "average" and 70 "good"; a value below the first grade still gets the first word.
std::string_view WordFor(std::span<const Grade> scale, int value) {
  std::string_view word = scale.front().word;
  for (const Grade& grade : scale) {
    if (value >= grade.from) word = grade.word;
  }
  return word;
}

// The parts of an item's description. Each is empty where it does not apply.
class ItemDescription {
 public:
  // An item's own value replaces the one passed in, which counts only for a bare type. Small
  // screens are both narrow and compact, square ones only compact.
  ItemDescription(const ItemReader& reader, const SItemType& type, const SItem* item, int value)
      : content_(reader.content),
        player_(reader.player),
        narrow_(reader.screenType == ScreenType::Small),
        compact_(narrow_ || reader.screenType == ScreenType::Square),
        type_(type),
        item_(item),
        value_(item ? item->value : value) {}

  std::string Build(bool numbers) const {
    return Kind() + Combat() + Weight() + Requirement() + Outfit(numbers) + Condition(numbers) +
           Effects() + Remark();
  }

 private:
  std::string Kind() const {
    switch (type_.category) {
      case ItemCategory::Weapon:
        return type_.Has(ItemFlag::LightWeapon) ? "Light weapon\r" : "Heavy weapon\r";
      case ItemCategory::HeavyArmor:
      case ItemCategory::LightArmor: return FormatText("%s\r", GetCategoryName(type_.category));
      case ItemCategory::Ingredient: return "Alchemy ingredient\r";
      case ItemCategory::Miscellaneous:
      case ItemCategory::Card:
        return FormatText("%s\r", GetSubtypeName(type_.category, type_.subtype));
      case ItemCategory::Comestible: return "Comestible\r";
      default: return "";
    }
  }

  std::string Combat() const {
    // On compact screens the weight continues this line, as in "AC: 5, Weight: ...".
    const char* ending = compact_ ? ", " : "\r";
    if (type_.IsArmor()) return FormatText("AC: %u%s", type_.GetArmorClass(value_), ending);
    if (!type_.Is(ItemCategory::Weapon)) return "";
    std::string text;
    if (type_.IsAmmunition()) {
      text = FormatText("Contains %u %s.\r", value_, value_ == 1 ? "unit" : "units");
    }
    return text + FormatText("%s: %u-%u%s", narrow_ ? "Dam" : "Damage", type_.GetMinDamage(value_),
                             type_.GetMaxDamage(value_), ending);
  }

  std::string Weight() const {
    if (type_.Is(ItemCategory::Money)) return "";
    return FormatText("Weight: %s\r", WeightText(type_.weight));
  }

  std::string Requirement() const {
    if (!type_.IsEquipment()) return "";
    if (type_.alignment == Alignment::Good) return "Requires good alignment\r";
    return type_.alignment == Alignment::Evil ? "Requires evil alignment\r" : "";
  }

  std::string Outfit(bool numbers) const {
    constexpr int kShownPerPoint = 10;
    if (!type_.IsEquipment() || type_.IsAmmunition()) return "";
    // An outfit value of 6 is shown as 60, which is "fashionable"; the scale of words is in these
    // larger numbers.
    const int outfit = type_.GetOutfitValue(value_) * kShownPerPoint;
    return FormatText(numbers ? "Outfit: %s (%u)\r" : "Outfit: %s\r", GetOutfitClassName(outfit),
                      outfit);
  }

  std::string Condition(bool numbers) const {
    if (!type_.WearsOut()) return "";
    if (!numbers) return FormatText("Condition: %s\r", GetConditionName(type_, value_));
    return FormatText("Condition: %s/%s\r", FormatBigNumber(value_),
                      FormatBigNumber(type_.maxValue));
  }

  std::string Effects() const {
    const bool ingredient = type_.Is(ItemCategory::Ingredient);
    std::string text;
    // An ingredient gets its heading even without effects. The narrow form ends in a space because
    // no line break follows it below.
    if (ingredient) text = narrow_ ? "\rEffects: " : "\rEffects:";

    const SEffectList* effects = type_.GetEffects(item_);
    // Without effects only equipment and blank types go on, to tell how far they can be enchanted.
    if (!effects && !type_.IsEquipment() && !type_.IsBlank()) return text;
    if (!narrow_) text += '\r';
    if (effects) {
      // An ingredient is described at the reader's Alchemy skill, everything else at its own
      // value.
      const int level = ingredient ? player_.GetSkill(Skill::Alchemy) : value_;
      text += effects->Describe(content_, type_.GetDescriptionMode(), level, compact_);
    } else {
      type_.AppendEnchantability(text);
    }
    return text;
  }

  // What the item means to this reader.
  std::string Remark() const {
    // Books and spellbooks are judged by their type alone, so these two come before the test for
    // an item.
    if (type_.Is(MagicType::Spellbook)) return SpellbookRemark();
    if (type_.Is(BookType::Book)) return BookRemark();
    // The checks below dereference item_, and a blank without effects of its own holds no spell to
    // judge.
    if (!item_ || (type_.IsBlank() && !item_->effects)) return "";
    if (type_.IsScroll() && !player_.CanUseItemSpell(*item_))
      return "\rYou can't read this scroll.";
    if (type_.IsWand() && !player_.CanCastFromItem(*item_)) return "\rYou can't use this wand.";
    return "";
  }

  const char* SpellbookRemark() const {
    const SEffect* lesson = Lesson();
    // The lesson's text is the spell's name; when the content lacks that spell, there is no
    // remark.
    const SSpell* spell = lesson ? content_.spells.FindByName(lesson->text) : nullptr;
    if (!spell) return "";
    if (!player_.CanUseSpellSchool(*spell)) return "\rYou can't learn this spell.";
    return player_.KnowsSpell(spell->name) ? "\rYou already know this spell."
                                           : "\rYou don't know this spell.";
  }

  const char* BookRemark() const {
    // Asked first, so a book already read says so even if its skill can't be trained.
    if (player_.KnowsName(type_.name)) return "\rYou have already read this book.";
    const Skill skill = Lesson() ? ToSkill(Lesson()->index) : Skill::None;
    if (skill != Skill::None && !player_.CanTrainSkill(skill)) {
      return "\rYou can't learn from this book.";
    }
    return "\rYou haven't read this book yet.";
  }

  // Looks at the type's effects, not the item's own; callers must handle null.
  const SEffect* Lesson() const { return type_.effects ? type_.effects->GetFirst() : nullptr; }

  const GameContent& content_;
  const SPlayer& player_;
  bool narrow_;
  bool compact_;
  const SItemType& type_;
  const SItem* item_;
  int value_;
};

}  // namespace

std::string SItemType::BuildDescription(const ItemReader& reader, const SItem* item, int value,
                                        bool numbers) const {
  return ItemDescription(reader, *this, item, value).Build(numbers);
}

void SItemType::AppendEnchantability(std::string& out) const {
  // A capacity of 150 gives "Moderately enchantable", 0 gives "Unenchantable".
  out += WordFor(kEnchantabilities, enchantCapacity);
}

std::string_view GetConditionName(const SItemType& type, int value) {
  return WordFor(kConditions, type.GetCondition(value));
}

// Expects the number as Outfit passes it, ten per point, not the raw outfit value.
std::string_view GetOutfitClassName(int outfitValue) { return WordFor(kOutfits, outfitValue); }
