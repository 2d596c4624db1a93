/*
 * Shows the enchanting dialogs, reached through the enchanter or through the spell. The functions
 * build on one another: VisitEnchanter prepares the player and opens the choice of items, Choose
 * picks one, and the editing functions go on from there. A change to the first therefore affects
 * every case but the one that casts the spell.
 */
#include <string_view>

#include "core/layouts/control_ids.h"
#include "data/player/player.h"
#include "support/screen_cases.h"

namespace {

constexpr int kTenMoreSkillId = EnchantWandEntryControls::kSteps[4];
constexpr int kTenMoreValueId = EnchantGearEntryControls::kSteps[2];
constexpr int kNextTargetsId = EnchantGearEntryControls::kDown[1];
constexpr int kDescriptionId = EnchantItemChoiceControls::kDescription;

void VisitEnchanter(GameDriver& game) {
  game.StartAt("base_at_enchanter");
  SPlayer& player = game.Player();
  player.AddMoney(2500);
  // Spells and items are handed over before the talk begins, so that the dialog finds them when it
  // opens.
  for (const char* spell : {"base_spellspark", "base_spellfireball", "base_spellcurelightwounds",
                            "base_spelllightningbolt", "base_spelltownportal"}) {
    player.LearnSpell(spell);
  }
  player.ReportItemsFound("base_wand_frost", 1)->value = 3;
  for (const char* item : {"base_weap_longsword", "base_wand_empty", "base_scrblank"}) {
    player.ReportItemsFound(item, 1);
  }
  game.Play(Key::Use);
  game.Frames(2);
  game.TapText("Enchant");
}

void Choose(GameDriver& game, std::string_view item) {
  VisitEnchanter(game);
  // Steps through the items until the description begins with the wanted name. The limit of ten
  // ends the search even if no item matches.
  for (int row = 0; row < 10 && !game.TextOf(kDescriptionId).starts_with(item); ++row)
    game.Press(Key::Back);
  game.Tap(kOkId);
}

void LookAtWand(GameDriver& game) {
  VisitEnchanter(game);
  game.TapText("Wand of Frostbite");
}

void EditGear(GameDriver& game) {
  Choose(game, "Long sword");
  game.TapText("Add");
  game.Tap(kTenMoreValueId);
  game.Tap(kNextTargetsId);
}

void ListEntries(GameDriver& game) {
  EditGear(game);
  // Accepts the first entry and adds a second, so that the list has more than one to show.
  game.Tap(kOkId);
  game.TapText("Add");
  game.TapText("Strike");
  game.Tap(kOkId);
}

void EditWand(GameDriver& game) {
  Choose(game, "Empty wand");
  game.TapText("Add");
  game.Tap(kTenMoreSkillId);
}

void CastEnchant(GameDriver& game) {
  game.StartGame();
  game.Player().ExecuteSpell("base_spellenchant", 40);
  game.Settle();
  game.Press(Key::Back);
}

}  // namespace

SCREEN_CASES(Enchanting, {"enchantChoice", LookAtWand}, {"enchantSpell", CastEnchant},
             {"enchantBench", ListEntries}, {"enchantGear", EditGear}, {"enchantWand", EditWand},
             {"enchantRecharge", [](GameDriver& game) { Choose(game, "Wand of Frostbite"); }});
