/*
 * Opens the dialogs that lie over the view or come from using an item: resting, maps, lock
 * picking, alchemy, repair and reading. Each function starts a game, prepares the player or the
 * world, and then goes through the same taps, keys and answers as a player would. The item cases
 * meet in Use, which gives the item and checks that the expected layout has opened.
 */
#include <initializer_list>
#include <string_view>

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_components.h"
#include "game/widgets/items_ctrl.h"
#include "support/sample_content.h"
#include "support/screen_cases.h"

namespace {

constexpr int kMapId = MapControls::kMap;
constexpr int kShowWorldId = MapControls::kWorld;
constexpr int kGridId = ItemsControls::kGrid;
constexpr int kWholeNight = 7600;

SItem& Give(GameDriver& game, std::string_view type, int count = 1) {
  return *game.Player().ReportItemsReceived(type, count);
}

// Looks the item up again by its type, since the grid has to select one that is in the inventory.
// The portrait must be tapped first, because the grid is a control of the screen that this opens.
// The check for null stops this function before the layout is read.
void Use(GameDriver& game, std::string_view type, Layout opens) {
  const SItem& first = *game.Player().GetInventory().FindByType(Give(game, type).type);
  game.Tap(GamePanel::kPortraitId);
  static_cast<SItemsCtrl*>(game.Control(kGridId))->SelectItem(first);
  game.Press(Key::Use);
  ASSERT_NE(game.Screen().SubDialog(), nullptr);
  EXPECT_EQ(game.Screen().SubDialog()->LayoutId(), opens);
}

void RestInTheRain(GameDriver& game) {
  game.StartGame();
  game.Game().weather.SetRainIntensity(300);
  // The question is only queued here, so the game has to settle before there is anything to
  // answer.
  game.Game().resting.QueueRestQuestion();
  game.Settle();
  game.Answer("Yes");
  game.Wait(kWholeNight);
}

// This has the longest report.
void RestAtInnPoisoned(GameDriver& game) {
  game.StartGame();
  // The dialog is given the address of this host, so it must be the one stored in the content and
  // not a local copy.
  SNpc& host = game.Game().content.people.Insert(Named<SNpc>("host"));
  host.displayName = "Mother Wilhelmina";
  game.Player().AddEffect(EffectSourceType::Ailment, {}, 1, 0, EffectKind::Poison);
  game.Game().dialogs.rest.Open(&host);
  game.Game().prompts.Show(game.Game().dialogs.rest, GameMode::Resting);
  game.Wait(kWholeNight);
}

void OpenMap(GameDriver& game) {
  game.StartGame();
  game.Play(Key::Forward, 4);
  // Messages met on the way are put away before the map button is tapped.
  game.DismissMessages();
  game.Tap(GamePanel::kMapId);
}

void OpenWorldMap(GameDriver& game) {
  OpenMap(game);
  game.Tap(kShowWorldId);
  game.TapAt(game.Control(kMapId)->GetRect().Centre() + Point{10, -10});
}

void PickLock(GameDriver& game) {
  game.StartAt("base_cellarlock");
  Give(game, "base_key_lockpickfine", 2);
  game.Play(Key::Use);
  game.Answer("Pick");
}

void Brew(GameDriver& game) {
  game.StartGame();
  // Takes away whatever is in the first place until there is nothing left, so that only the
  // ingredients given below can be chosen.
  SItemContainer& pack = game.Player().GetInventory();
  while (const SItem* item = pack.GetAt(0)) game.Player().RemoveFromInventory(*item);
  game.Player().ChangeSkill(Skill::Alchemy, 60);
  Give(game, "base_alc_criminivulgaris", 12);
  Give(game, "base_alc_powerberries", 3);
  Give(game, "base_alc_bone");
  Use(game, "base_alc_mortarfine", Layout::Alchemy);
  // Slot 1 is moved on once, slot 2 twice and slot 3 three times, so that they do not all stop at
  // the same step.
  for (const int slot : {1, 2, 2, 3, 3, 3}) game.Tap(AlchemyControls::kNext[slot]);
}

void Repair(GameDriver& game) {
  game.StartGame();
  // Three weapons at three degrees of wear make nine items to repair.
  for (const char* type : {"base_weap_shortswordfine", "base_weap_axe", "base_weap_mace"}) {
    for (const int wear : {50, 500, 950}) Give(game, type).Wear(wear);
  }
  Use(game, "base_repair_hammermaster", Layout::HammerRepair);
}

ScreenCase Reading(const char* name, const char* type, Layout layout = Layout::Book) {
  return {name, [type, layout](GameDriver& game) {
            game.StartGame();
            Use(game, type, layout);
          }};
}

// The box that tells of the spell learnt is put away, to show the page beneath.
void ReadSpellbook(GameDriver& game) {
  game.StartGame();
  Use(game, "base_spbookcurelightwounds", Layout::Book);
  game.TapText("Ok");
}

}  // namespace

SCREEN_CASES(OverTheView, {"rest", RestInTheRain}, {"rest_at_inn", RestAtInnPoisoned},
             {"local_map", OpenMap}, {"world_map", OpenWorldMap}, {"lock_picking", PickLock});

// The tiny screen has no room for the title and the prompts of alchemy.
SCREEN_CASES(ItemUse, {"alchemy", Brew, {476, 492, 493, 494}}, {"hammer_repair", Repair},
             Reading("book", "base_book_history"),
             Reading("letter", "base_letter_surveyor", Layout::Letter),
             Reading("lesson", "base_book_fencing"), {"spellbook_page", ReadSpellbook});
