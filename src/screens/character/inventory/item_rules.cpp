/*
 * Decides what the player may do with an item, and words the answer. ToggleEquipped checks,
 * chooses a hand, frees it and then changes the equipment; GetItemUse only classifies an item, and
 * LearnFromReading applies what a book teaches. Refusals come back as text or as an outcome, so
 * the caller does the showing. The tests run in a fixed order, which settles the message when
 * several reasons apply.
 */
#include "screens/character/inventory/item_rules.h"

#include <optional>

#include "core/text/format.h"
#include "data/content.h"
#include "data/player/item_count.h"
#include "data/player/player.h"

namespace {

using Outcome = EquipResult::Outcome;

// The forms of one verb: for refusals, for full sentences and for brief notices.
struct Verb {
  std::string_view present;
  std::string_view past;
  std::string_view heading;
};

constexpr Verb kWield{"wield", "wielded", "Wielded"};
constexpr Verb kSelect{"select", "selected", "Selected"};
constexpr Verb kEquip{"equip", "equipped", "Equipped"};

// What is held in the hands may be changed even under immediate threat.
bool IsHeld(const SItemType& type) {
  return type.Is(ItemCategory::Weapon) || type.Is(ArmorType::Shield);
}

const Verb& VerbFor(const SItemType& type) {
  // Tested before IsHeld, so that a quiver is selected and not wielded even where it counts as a
  // weapon.
  if (type.Is(WeaponType::Quiver) || type.Is(WeaponType::BoltQuiver)) return kSelect;
  return IsHeld(type) ? kWield : kEquip;
}

// Crossbows need only one hand.
bool IsBow(const SItem* item) {
  return item && (item->type->Is(WeaponType::ShortBow) || item->type->Is(WeaponType::LongBow));
}

// Empty when the item may be put on or taken off.
std::string EquipRefusal(const SItem& item, Threat threat) {
  const SItemType& type = *item.type;
  // Threat comes first: a broken helmet is refused for the danger, and for its damage only once
  // that has passed.
  if (threat == Threat::Immediate && !IsHeld(type)) {
    return "You cannot equip or remove anything (except weapons and shields) when there might be "
           "immediate threat.";
  }
  const std::string_view verb = VerbFor(type).present;
  if (type.Has(ItemFlag::NoUse)) return FormatText("You cannot %s this item.", verb);
  // Ammunition and accessories are never refused as broken.
  const bool canBreak = !type.IsAmmunition() && !type.Is(ItemCategory::Accessory);
  if (canBreak && item.IsBroken()) {
    return FormatText("This item is broken - you cannot %s it.", verb);
  }
  return {};
}

// Nothing when the item could go to either of two places, and both are taken.
std::optional<Hand> ChooseHand(const SPlayer& player, const SItemType& type) {
  // Only short swords and rings have a choice of two places.
  if (!type.Is(WeaponType::ShortSword) && !type.Is(AccessoryType::Ring)) return Hand::First;
  const SItem* first = player.GetEquipped(GetSlotFor(type, Hand::First));
  if (!first) return Hand::First;
  if (player.GetEquipped(GetSlotFor(type, Hand::Second))) return std::nullopt;
  // A short sword replaces a bow in the first hand instead of joining it, as a bow leaves no room
  // for a second weapon.
  return IsBow(first) ? Hand::First : Hand::Second;
}

// A bow and whatever the other hand holds exclude each other.
void FreeHandsFor(SPlayer& player, const SItem& item) {
  const SItem* right = player.GetEquipped(EquipSlot::Weapon);
  const SItem* left = player.GetEquipped(EquipSlot::OffHand);
  // Only a bow going on clears the off hand, and only a shield going on clears a bow; other pairs
  // are left alone.
  if (IsBow(&item) && left) player.ClearEquipmentSlot(*left);
  if (item.type->Is(ArmorType::Shield) && IsBow(right)) player.ClearEquipmentSlot(*right);
}

ItemUse TooDangerous(std::string_view deed) {
  return {ItemUse::Kind::TooDangerous,
          FormatText("You cannot %s when there might be immediate threat.", deed)};
}

// `deed` is empty for what may be done under threat.
ItemUse CheckUse(const SItemType& type, Threat threat, ItemUse::Kind kind, std::string_view deed,
                 std::string_view unusable) {
  // Threat outranks the item's own flag, so an unusable map is called too dangerous first and
  // unusable later.
  if (threat == Threat::Immediate && !deed.empty()) return TooDangerous(deed);
  if (!type.Has(ItemFlag::NoUse)) return {kind};
  return {ItemUse::Kind::Unusable, FormatText("You cannot %s.", unusable)};
}

ItemUse GetBookUse(const SItemType& type, Threat threat) {
  using enum ItemUse::Kind;
  if (type.Is(BookType::Book)) return CheckUse(type, threat, Read, "read books", "read this book");
  if (type.Is(BookType::Map)) return CheckUse(type, threat, Read, "examine maps", "read this map");
  if (type.Is(BookType::Letter)) {
    return CheckUse(type, threat, Read, "read letters", "read this letter");
  }
  return CheckUse(type, threat, None, "read anything", "read this letter");
}

std::string WhyBookCannotTeach(const SPlayer& player, Skill skill, const GameContent& content) {
  // A skill barred by race is explained by race; otherwise the limit set by the attribute is given
  // as the reason.
  if (skill == player.GetBarredSkill()) {
    return player.IsUndeadRace() ? "You can't learn Heal Magic, because you're undead."
                                 : "You can't learn Undead Magic, because you aren't undead.";
  }
  return FormatText(
      "You can't learn from this book.\r"
      "Your %s skill cannot be higher than the double of its governing attribute (%s).",
      content.skills.GetName(skill),
      content.attributes.GetName(content.skills.GetAt(skill)->attribute));
}

// A book that is beyond the reader stays unread, so that it can teach later.
std::string LearnSkill(SPlayer& player, const SItemType& book, const SEffect& lesson,
                       const GameContent& content) {
  const Skill skill = ToSkill(lesson.index);
  // An effect that names no skill teaches nothing, and the book is not marked as known.
  if (skill == Skill::None) return {};
  if (!player.CanTrainSkill(skill)) return WhyBookCannotTeach(player, skill, content);
  // Marked only after the check above, and before the gain, so the same title cannot raise the
  // skill twice.
  player.AddKnownName(book.name);
  player.ChangeSkill(skill, lesson.magnitude);
  return FormatText("Your %s skill has been increased by %u.", content.skills.GetName(skill),
                    lesson.magnitude);
}

std::string LearnSpell(SPlayer& player, const SItemType& book, const SEffect& lesson,
                       const GameContent& content) {
  // Marked at once, unlike a skill book: a spellbook whose spell is refused counts as read, and
  // reading it again gives no message.
  player.AddKnownName(book.name);
  const SSpell* spell = content.spells.FindByName(lesson.text);
  if (!spell) return {};
  if (!player.CanCastSpellByName(spell->name)) {
    return player.IsUndeadRace()
               ? "You can't learn Heal Magic spells, because you're undead."
               : "You can't learn Undead Magic spells, because you aren't undead.";
  }
  if (player.KnowsSpell(spell->name)) return "You already know this spell.";
  player.LearnSpell(spell->name);
  return FormatText("You learn the %s spell.", spell->displayName);
}

}  // namespace

// Puts an item on, or takes it off if it is worn. Nothing is changed until every test has passed,
// so a refusal or a request for a hand leaves the equipment as it was.
EquipResult ToggleEquipped(SPlayer& player, SItem& item, Threat threat, Wording wording) {
  const SItemType& type = *item.type;
  const bool worn = player.IsEquipped(item);
  // CanEquip is asked only for putting on, so a worn item can come off even if the player could no
  // longer equip it.
  if (!worn && !player.CanEquip(item)) return {};
  if (std::string refusal = EquipRefusal(item, threat); !refusal.empty()) {
    return {Outcome::Refused, refusal};
  }
  const bool brief = wording == Wording::Brief;
  const std::string oneItem = DescribeItemCount(type, 1);
  if (worn) {
    player.ClearEquipmentSlot(item);
    return {Outcome::Changed, FormatText(brief ? "Removed: %s." : "You have removed %s.", oneItem)};
  }
  const std::optional<Hand> hand = ChooseHand(player, type);
  // Both places are taken. The caller has to find out which hand is meant, and can then use
  // WieldInHand.
  if (!hand) return {Outcome::NeedsHand};
  // Comes before the new item is set, so that a bow and a shield are never worn together.
  FreeHandsFor(player, item);
  player.SetEquipmentSlot(item, *hand);
  const Verb& verb = VerbFor(type);
  return {Outcome::Changed, brief ? FormatText("%s: %s.", verb.heading, type.displayName)
                                  : FormatText("You have %s %s.", verb.past, oneItem)};
}

// Makes no checks of its own. ToggleEquipped has made them by the time it answers NeedsHand.
std::string WieldInHand(SPlayer& player, SItem& item, Hand hand) {
  player.SetEquipmentSlot(item, hand);
  return FormatText("You have wielded %s in your %s hand.", DescribeItemCount(*item.type, 1),
                    hand == Hand::First ? "right" : "left");
}

// Tells what using an item would open, or why it can't be used now. It changes nothing.
ItemUse GetItemUse(const SItemType& type, Threat threat) {
  using enum ItemUse::Kind;
  // Spellbooks are known by their magic type, so they are picked out before the switch on the
  // category.
  if (type.Is(MagicType::Spellbook)) {
    return CheckUse(type, threat, Read, "read spellbooks", "read this spellbook");
  }
  switch (type.category) {
    case ItemCategory::Book: return GetBookUse(type, threat);
    case ItemCategory::Alchemy: return CheckUse(type, threat, Brew, "mix potions", "use this item");
    case ItemCategory::Repair:
      return CheckUse(type, threat, Repair, "repair items", "use this item");
    // The empty deed lets ingredients and potions be used under immediate threat.
    case ItemCategory::Ingredient: return CheckUse(type, threat, None, {}, "eat this ingredient");
    case ItemCategory::Potion: return CheckUse(type, threat, None, {}, "quaff this potion");
    default: return {};
  }
}

std::string LearnFromReading(SPlayer& player, const SItemType& type, const GameContent& content) {
  // A title teaches once: any copy of a book already known returns no message.
  if (player.KnowsName(type.name)) return {};
  // Only the first effect counts as the lesson.
  const SEffect* lesson = type.effects ? type.effects->GetFirst() : nullptr;
  if (type.Is(BookType::Book)) {
    if (lesson) return LearnSkill(player, type, *lesson, content);
    // A plain book has nothing to teach, but is still remembered as read.
    player.AddKnownName(type.name);
  }
  return lesson && type.Is(MagicType::Spellbook) ? LearnSpell(player, type, *lesson, content) : "";
}

// Empty up to the capacity, then one of two warnings. With a capacity of 100, 101 to 150 is too
// much and 151 is way too much.
std::string_view GetLoadWarning(int weight, int capacity) {
  if (weight <= capacity) return {};
  // Multiplied before it is halved, so an odd capacity loses less: 101 gives 151, where halving
  // first would give 150.
  return weight > 3 * capacity / 2 ? "You carry way too much - you can't move."
                                   : "You carry too much - your attack capabilities are decreased.";
}
