/*
 * Shows each page of the inventory for a player who owns something of every kind that the pages
 * list. OpenInventory builds that player, opens the screen and then taps a list of ids, which
 * leads to the page wanted. Page wraps this into a screen case, so the cases differ only in name,
 * taps and optional controls. The first case taps nothing and shows the page that opens by itself.
 */
#include <string>
#include <vector>

#include "core/layouts/control_ids.h"
#include "game/game_components.h"
#include "support/sample_items.h"
#include "support/screen_cases.h"

namespace {

constexpr int kShowEquipmentId = ItemsControls::kShowEquipment;
constexpr int kSheetTabId = ItemsControls::kTab[1];
constexpr int kJournalTabId = ItemsControls::kTab[2];
constexpr int kSpellsTabId = ItemsControls::kTab[3];

void GiveEquipment(GameContent& content, SPlayer& player) {
  // The subtype is a template parameter because weapons, armor and accessories each have an enum
  // of their own. The values are set on the type before an item of it is made and put on.
  const auto wear = [&](std::string_view name, std::string_view look, ItemCategory category,
                        auto subtype) {
    SItemType& type = AddSampleItem(content, name, look, category, subtype);
    type.minDamage = 12;
    type.maxDamage = 24;
    type.armorClass = 4;
    type.outfit = 9;
    player.SetEquipmentSlot(*player.AddItems(type, 1));
  };
  wear("Rune-graven long sword", "longsword_rune", ItemCategory::Weapon, WeaponType::LongSword);
  wear("Kite shield", "shield_kite", ItemCategory::HeavyArmor, ArmorType::Shield);
  wear("Iron helm", "helm_iron", ItemCategory::HeavyArmor, ArmorType::Helm);
  wear("Chain mail", "mail_chain", ItemCategory::HeavyArmor, ArmorType::Body);
  wear("Belt", "belt", ItemCategory::LightArmor, ArmorType::Belt);
  wear("Boots", "boots_leather", ItemCategory::LightArmor, ArmorType::Boots);
  wear("Ruby ring", "ring_ruby", ItemCategory::Accessory, AccessoryType::Ring);
  // Four potions and six ingredients are added to the seven things worn. The look serves as the
  // type's name too, so each look must be different.
  for (const char* look : {"potion_heal", "potion_mana", "potion_cure", "potion_elixir"}) {
    player.AddItems(AddSampleItem(content, look, look, ItemCategory::Potion), 12);
  }
  for (const char* look : {"herb", "root", "feather", "bone", "berries_red", "flower_gorse"}) {
    player.AddItems(AddSampleItem(content, look, look, ItemCategory::Ingredient), 2);
  }
}

void GiveHistory(GameContent& content, SPlayer& player) {
  constexpr std::string_view kTale =
      "The keeper of the mill has not been seen since the thaw. His sister asks you to look for "
      "him along the river, and to bring back his lantern if there is nothing else to bring.";
  // Each quest goes into the content before the player gets it by its title. The first keeps the
  // state it starts with, the second is solved and the third failed, so the journal has one of
  // each.
  for (const char* title : {"The Miller's Lantern", "Rats in the Cellar", "A Debt Unpaid"}) {
    content.quests.Insert(SQuest{SName(title), title, std::string(kTale)});
    player.AddQuest(title);
  }
  player.SetQuestState("Rats in the Cellar", QuestOutcome::Solved);
  player.SetQuestState("A Debt Unpaid", QuestOutcome::Failed);

  content.spells.Insert({.name = SName("mend"),
                         .displayName = "Mend Wounds",
                         .description = "Closes cuts and draws out venom.",
                         .cost = 12,
                         .effects = {{EffectKind::CurePoison}},
                         .school = SpellSchool::Heal});
  player.LearnSpell("mend");

  // The ability and the disease share this one effect, since the pages need only something to
  // list. As with the quests, both are defined in the content before the player gains them by
  // name.
  const SEffect strength{.kind = EffectKind::FortifyAttribute, .magnitude = 5, .index = 1};
  content.abilities.Insert(SAbility{SName("ox"), "Strength of the Ox", {strength}});
  player.GainAbility("ox");
  content.diseases.Insert(SDisease{SName("ague"), "Marsh Ague", {strength}});
  player.Infect("ague");
  player.AddEffect(EffectSourceType::Ailment, {}, 2, 9, EffectKind::Poison);
}

// With the longest texts that the pages have to hold.
void OpenInventory(GameDriver& game, const std::vector<int>& taps) {
  game.StartGame();
  // Everything the player owns is set up before the switch, so the screen opens with it in place.
  // The taps come last and in order, because a later id may belong to a page that an earlier tap
  // opens.
  SPlayer& player = game.Player();
  GiveEquipment(game.Game().content, player);
  GiveHistory(game.Game().content, player);
  player.AddXp(9000);
  player.AddMoney(9000);
  player.ChangeFame(55);
  SetAttribute(player, Attribute::Strength, 100);
  SetAttribute(player, Attribute::Intelligence, 100);
  game.SwitchTo(StateCode::Inventory, InventoryParams{});
  for (const int id : taps) game.Tap(id);
}

ScreenCase Page(std::string name, std::vector<int> taps, std::vector<int> optionalIds = {}) {
  // The separators that some screens do without.
  optionalIds.insert(optionalIds.end(),
                     {ItemsControls::kEdge[2], ItemsControls::kEdge[3], ItemsControls::kEdge[4]});
  // The case runs after this function has returned, so the lambda owns its list of taps. It only
  // reads the list, which stays whole if the case is opened again.
  return {std::move(name),
          [taps = std::move(taps)](GameDriver& game) { OpenInventory(game, taps); },
          std::move(optionalIds)};
}

}  // namespace

// The taps read as a path: "sheet_skills" opens the sheet, then its skills, then presses the first
// plus there. The last list names controls that may be missing, in addition to the separators that
// Page adds.
SCREEN_CASES(Inventory, Page("items", {}), Page("equipment", {kShowEquipmentId}),
             Page("journal", {kJournalTabId}, {JournalControls::kLabel, JournalControls::kShow}),
             Page("spell_list", {kSpellsTabId}, {SpellsControls::kLabel}),
             Page("sheet_main", {kSheetTabId, SheetMainControls::kPlus[0]},
                  {SheetMainControls::kLabel[2], SheetMainControls::kValue[2],
                   SheetMainControls::kHeading[0], SheetMainControls::kHeading[1]}),
             Page("sheet_skills",
                  {kSheetTabId, SheetMainControls::kSkills, SheetSkillsControls::kPlus[0]},
                  {SheetSkillsControls::kName, SheetSkillsControls::kHeading[0],
                   SheetSkillsControls::kHeading[1]}),
             Page("sheet_abilities", {kSheetTabId, SheetMainControls::kAbilities},
                  {SheetAbilitiesControls::kName}),
             Page("sheet_diseases", {kSheetTabId, SheetMainControls::kDiseases},
                  {SheetDiseasesControls::kName}),
             Page("sheet_effects",
                  {kSheetTabId, SheetMainControls::kEffects, SheetEffectsControls::kAll},
                  {SheetEffectsControls::kName}));
