/*
 * Shows the spellbook at three places, the potions and the recall dialog. The lists are filled
 * from the game's own content, so new spells, scrolls, wands or potions change what these screens
 * show.
 */
#include "core/layouts/control_ids.h"
#include "game/panel/game_panel.h"
#include "support/screen_cases.h"
#include "support/training_ground.h"

namespace {

// The world's own spells and potions are listed, for their names must fit.

void OpenSpellbook(GameDriver& game, int pagesOn) {
  game.StartGame();
  for (const SSpell& spell : game.Game().content.spells) game.Player().LearnSpell(spell.name);
  for (const SItemType& type : game.Game().content.itemTypes.types) {
    if (type.IsScroll() || type.IsWand()) game.Player().AddItems(type, 1);
  }
  game.Press(Key::Spell);
  // Each turn to the right goes one step on, so the cases with 2, 4 and 6 differ only in how far
  // they turn.
  game.Play(Key::TurnRight, pagesOn);
}

void OpenPotions(GameDriver& game) {
  game.StartGame();
  for (const SItemType& type : game.Game().content.itemTypes.types) {
    if (type.Is(ItemCategory::Potion)) game.Player().AddItems(type, 2);
  }
  game.Tap(GamePanel::kPotionsId);
}

void OpenRecall(GameDriver& game) {
  constexpr int kOk = MarkRecallControls::kOk;
  TrainingGround ground(game);
  // Mark comes first, so that there is a position to recall. Only its dialog is accepted; the one
  // for Recall stays open to be shown.
  for (const EffectKind kind : {EffectKind::Mark, EffectKind::Recall}) {
    const char* name = kind == EffectKind::Mark ? "Mark" : "Recall";
    ground.Learn(name, SpellDelivery::Self, SpellEffect(kind));
    ground.Cast(name);
    game.Settle();
    if (kind == EffectKind::Mark) game.Tap(kOk);
    game.DismissMessages();
  }
  EXPECT_TRUE(game.Shows("Recall a position"));
}

}  // namespace

SCREEN_CASES(Magic, {"spellbook", [](GameDriver& game) { OpenSpellbook(game, 2); }},
             {"spellbook_barred", [](GameDriver& game) { OpenSpellbook(game, 4); }},
             {"spellbook_items", [](GameDriver& game) { OpenSpellbook(game, 6); }},
             {"potions", OpenPotions}, {"recall", OpenRecall});
