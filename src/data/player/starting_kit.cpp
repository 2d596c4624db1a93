/*
 * Equips a new character from fixed tables. GiveRaceKit hands out what the race starts with,
 * GiveProvisions draws food and drink at random, and GiveClassKit walks the kit rows for every
 * class and then for each major skill. IsGiven settles whether the player gets a row's item, and
 * onlyCarriedWith whether it is also worn. TakeBackSkillKit has no record of what was given but
 * works it out again from the same rows, so it must run before the major skills change.
 */
#include "data/player/starting_kit.h"

#include <algorithm>
#include <array>
#include <map>

#include "data/items/item_type_table.h"
#include "data/player/player.h"

namespace {

// In the order of Race.
constexpr std::array<RaceStart, kRaceCount> kRaceStarts{{
    {},
    {"base_race_rasvim_book", "base_race_rasvim_start", 500, "2am", "base_startgamerasvim"},
    {"base_race_etherim_book", "base_race_etherim_start", 500, "3pm", "base_startgameetherim"},
    {"base_race_seiry_book", "base_race_seiry_start", 600, "1130pm", "base_startgameseiry"},
    {"base_race_derth_book", "base_race_derth_start", 500, "3pm", "base_startgamederth"},
    {"base_race_nogur_book", "base_race_nogur_start", 500, "3pm", "base_startgamenogur"},
}};

// A pair of skills, None standing for fewer. It applies to a class that has either.
using EitherSkill = std::array<Skill, 2>;

// One item that comes with a major skill, or with None to every class.
struct KitItem {
  Skill skill;
  std::string_view item;
  EquipSlot slot = EquipSlot::None;
  // The item is still given when one of these is a major skill, but it stays unworn: with both
  // LightArmor and HeavyArmor the player receives two mails and puts on the scale one.
  EitherSkill onlyCarriedWith{};  // These skills have a better use for the slot.
  // Drops the row altogether if either is a major skill, as the small wooden shield gives way to
  // Block's round one.
  EitherSkill notGivenWith{};
  // With LightWeapon and DualWield both major, this condition lets a short sword into the off
  // hand. The other short sword and the dirk are ruled out by notGivenWith, and the weapon slot
  // gets a cudgel.
  Skill onlyGivenWith = Skill::None;
  std::string_view spell;
};

constexpr auto kKitItems = std::to_array<KitItem>({
    {Skill::None, "base_boots_fur", EquipSlot::Boots},
    {.skill = Skill::None,
     .item = "base_shield_smallwooden",
     .slot = EquipSlot::OffHand,
     .notGivenWith = {Skill::Block, Skill::DualWield}},
    {.skill = Skill::Block,
     .item = "base_shield_woodenround",
     .slot = EquipSlot::OffHand,
     .onlyCarriedWith = {Skill::DualWield, Skill::Accuracy}},
    {.skill = Skill::LightWeapon,
     .item = "base_weap_shortswordcheap",
     .slot = EquipSlot::OffHand,
     .onlyGivenWith = Skill::DualWield},
    {.skill = Skill::LightWeapon,
     .item = "base_weap_shortswordcheap",
     .slot = EquipSlot::Weapon,
     .onlyCarriedWith = {Skill::HeavyWeapon},
     .notGivenWith = {Skill::DualWield}},
    {Skill::HeavyWeapon, "base_weap_greatcudgel2", EquipSlot::Weapon},
    {.skill = Skill::DualWield,
     .item = "base_weap_dirkcheap",
     .slot = EquipSlot::OffHand,
     .notGivenWith = {Skill::LightWeapon}},
    {.skill = Skill::DualWield,
     .item = "base_weap_greatcudgel2",
     .slot = EquipSlot::Weapon,
     .notGivenWith = {Skill::HeavyWeapon}},
    {.skill = Skill::LightArmor,
     .item = "base_mail_frayedleather",
     .slot = EquipSlot::Body,
     .onlyCarriedWith = {Skill::HeavyArmor}},
    {Skill::HeavyArmor, "base_mail_scalecheap", EquipSlot::Body},
    {.skill = Skill::Accuracy,
     .item = "base_weap_shortbowcheap",
     .slot = EquipSlot::Weapon,
     .onlyCarriedWith = {Skill::DualWield}},
    {Skill::Accuracy, "base_quiver_cheap", EquipSlot::Quiver},
    {.skill = Skill::HealMagic,
     .item = "base_spbookcurelightwounds",
     .spell = "base_spellcurelightwounds"},
    {.skill = Skill::ProtectionMagic,
     .item = "base_spbookstoneskin",
     .spell = "base_spellstoneskin"},
    {.skill = Skill::AttackMagic,
     .item = "base_spbookburninghand",
     .spell = "base_spellburninghand"},
    {.skill = Skill::MindMagic, .item = "base_spbookcurse", .spell = "base_spellcurse"},
    {.skill = Skill::UndeadMagic,
     .item = "base_spbookdrainhealth",
     .spell = "base_spelldrainhealth"},
    {.skill = Skill::EnvironmentMagic, .item = "base_spbookfeather", .spell = "base_spellfeather"},
    {Skill::Repair, "base_repair_hammerapprentice"},
    {Skill::Repair, "base_repair_hammerapprentice"},
    {Skill::Mercantile, "base_money_100"},
    {Skill::Mercantile, "base_gem_amethyst"},
    {Skill::Alchemy, "base_alc_mortarbeginner"},
    {Skill::Alchemy, "base_alc_alkieberries"},
    {Skill::Alchemy, "base_alc_criminivulgaris"},
    {Skill::Alchemy, "base_alc_ladyslipper"},
    {Skill::Alchemy, "base_alc_moonshinemushies"},
    {Skill::Alchemy, "base_alc_powerberries"},
    {Skill::Alchemy, "base_alc_purplefairyring"},
    {Skill::Persuade, "base_money_100"},
    {Skill::Lockpick, "base_key_lockpickbeginner"},
    {Skill::Disarm, "base_scrdisarm"},
    {Skill::Stealth, "base_robe_clothcape", EquipSlot::Cloak},
});

// A later choice for a slot replaces an earlier one.
using Outfit = std::map<EquipSlot, SItem*>;

// Whether the row is given to a player of these major skills when its skill's items are.
bool IsGiven(const KitItem& row, const SPlayer& player) {
  const auto isMajor = [&](Skill other) { return player.GetSkills().IsMajor(other); };
  // None fills the unused places of a pair and is not a major skill, so an empty pair rules out
  // nothing.
  if (std::ranges::any_of(row.notGivenWith, isMajor)) return false;
  return row.onlyGivenWith == Skill::None || isMajor(row.onlyGivenWith);
}

// Whether every player gets the row, whatever the major skills.
bool IsGivenToAll(const KitItem& row) {
  // A row for Skill::None can still depend on the major skills, as the small wooden shield does.
  // Of the whole table, only the fur boots pass this test.
  constexpr EitherSkill kNone{};
  return row.skill == Skill::None && row.notGivenWith == kNone && row.onlyGivenWith == Skill::None;
}

void GiveItemsOf(Skill skill, SPlayer& player, Outfit& outfit) {
  const auto isMajor = [&](Skill other) { return player.GetSkills().IsMajor(other); };
  for (const KitItem& row : kKitItems) {
    if (row.skill != skill || !IsGiven(row, player)) continue;
    SItem* item = player.ReportItemsReceived(row.item, 1);
    player.LearnSpell(row.spell);
    if (item && row.slot != EquipSlot::None && std::ranges::none_of(row.onlyCarriedWith, isMajor)) {
      // Items are only noted here; GiveClassKit puts them on once all are known. Two major skills
      // that claim the same slot are settled by their order: with Accuracy chosen after
      // LightWeapon, the bow replaces the short sword.
      outfit[row.slot] = item;
    }
  }
}

// The loot class from which the provisions are drawn, and whether a type suits the player's race.
constexpr int kProvisionClass = 1;
bool SuitsAsProvision(const SPlayer& player, const SItemType& type) {
  // Undead players are offered only rotten provisions, the others only those that are not rotten.
  return type.Has(ItemFlag::Rotten) == player.IsUndeadRace();
}

}  // namespace

const RaceStart& GetRaceStart(Race race) {
  // An invalid race takes Creature's row, so it cannot index past the table.
  return kRaceStarts[static_cast<size_t>(IsValid(race) ? race : Race::Creature)];
}

void GiveRaceKit(SPlayer& player) {
  const RaceStart& start = GetRaceStart(player.GetRace());
  player.ReportItemsReceived(start.book, 1);
  player.ReportItemsReceived(start.keepsake, 1);
  player.ReportItemsReceived(player.IsUndeadRace() ? "base_punholysmall" : "base_phealsmall", 2);
  player.ReportItemsReceived("base_pmanasmall", 1);
}

void GiveProvisions(SPlayer& player, const SItemTypeTable& itemTypes, SRandom& random) {
  const auto suits = [&](const SItemType& type) { return SuitsAsProvision(player, type); };

  // Wanting only what can come up is what ends the drawing.
  bool wantsFood = false;
  bool wantsDrink = false;
  for (const SItemType* type : itemTypes.GetTickets(kProvisionClass, ItemCategory::Comestible)) {
    if (suits(*type)) (type->Is(ComestibleType::Food) ? wantsFood : wantsDrink) = true;
  }

  while (wantsFood || wantsDrink) {
    const SItemType& type =
        *itemTypes.RandomOfClassAndCategory(kProvisionClass, ItemCategory::Comestible, random);
    const bool isFood = type.Is(ComestibleType::Food);
    // Enough food turns away more food, but enough drink turns away only water. While food is
    // still wanted, any other suitable drink that comes up is added, four portions each time.
    const bool hasEnough = isFood ? !wantsFood : type.Is(ComestibleType::Water) && !wantsDrink;
    if (hasEnough || !suits(type)) continue;
    player.AddItems(type, kProvisionPortions);
    (isFood ? wantsFood : wantsDrink) = false;
  }
}

void TakeBackSkillKit(SPlayer& player) {
  const SkillSet& skills = player.GetSkills();
  for (const KitItem& row : kKitItems) {
    const bool given = row.skill == Skill::None || skills.IsMajor(row.skill);
    // Repeats the tests by which the rows were given. An item with two rows, such as the repair
    // hammer, is taken back once for each, and the small wooden shield goes too, since it hangs on
    // the skills.
    if (!given || IsGivenToAll(row) || !IsGiven(row, player)) continue;
    player.ReportItemsLost(row.item, 1);
    if (!row.spell.empty()) player.ForgetSpell(row.spell);
  }
}

ProvisionChoices GetProvisionChoices(const SPlayer& player, const SItemTypeTable& itemTypes) {
  ProvisionChoices choices;
  for (const SItemType* type : itemTypes.GetTickets(kProvisionClass, ItemCategory::Comestible)) {
    if (!SuitsAsProvision(player, *type)) continue;
    std::vector<const SItemType*>& kind =
        type->Is(ComestibleType::Food) ? choices.food : choices.drink;
    // The tickets can name a type more than once, so it is looked up before it is added. The
    // choices hold pointers to the types, not copies.
    if (std::ranges::find(kind, type) == kind.end()) kind.push_back(type);
  }
  return choices;
}

void GiveClassKit(SPlayer& player) {
  Outfit outfit;
  // Skill::None goes first, so that an item of a major skill can take a slot from one given
  // without regard to class.
  GiveItemsOf(Skill::None, player, outfit);
  for (const Skill skill : player.GetSkills().GetMajorSkills()) GiveItemsOf(skill, player, outfit);
  for (const auto& [slot, item] : outfit) {
    player.SetEquipmentSlot(*item, slot == EquipSlot::OffHand ? Hand::Second : Hand::First);
  }
}
