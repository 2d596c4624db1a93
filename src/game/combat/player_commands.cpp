#include "game/combat/player_commands.h"

#include <optional>
#include <string_view>

#include "core/sound/sound_table.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/actors/monster_rounds.h"
#include "game/actors/nearby_monsters.h"
#include "game/combat/attack_action.h"
#include "game/combat/cast_action.h"
#include "game/dialogs/game_dialogs.h"
#include "game/events/event_queue.h"
#include "game/events/prompts.h"
#include "game/game_parts.h"
#include "game/time/game_clock.h"
#include "game/travel/resting.h"
#include "game/window/square_window.h"
#include "ui/skin/skin.h"
#include "world/map/map.h"

namespace {

bool MapHas(const GameParts& game, MapFlag flag) { return game.window.GetMap()->Has(flag); }

// Empty when nothing keeps the player from resting.
std::string_view ReasonNotToRest(const GameParts& game) {
  if (MapHas(game, MapFlag::NoRest)) return "You cannot rest here.";
  if (game.nearby.MonstersAround()) return "There are monsters around - you cannot rest here.";
  if (game.player.GetPoison() != 0) return "You're poisoned - resting would be lethal.";
  if (game.player.HasFoodAndWater()) return {};
  return game.player.IsUndeadRace()
             ? "You need food and water to rest.\r"
               "As an undead, you can eat rotten food and drink even contaminated water."
             : "You need food and water to rest.\r"
               "Rotten food and contaminated water don't apply.";
}

}  // namespace

void PlayerCommands::CmdAttack() {
  if (game_.IsBusy()) return;
  if (MapHas(game_, MapFlag::NoAttack)) {
    return game_.events.QueueMessage("Attack is forbidden on this map.");
  }
  StartAttack(game_);
  game_.clock.TickMinute();
}

void PlayerCommands::CmdMagic() {
  if (game_.IsBusy()) return;
  if (MapHas(game_, MapFlag::NoMagic)) {
    return game_.events.QueueMessage("Magic is forbidden on this map.");
  }
  if (game_.player.HasMagicImmunity()) {
    return game_.events.QueueMessage("You have active magic immunity effect.");
  }
  game_.sounds.PlaySound("bsnd_bookopen");
  SDialogSpellbook& book = game_.dialogs.spellbook;
  book.Open();
  game_.prompts.Show(book, GameMode::Spellbook, [this, &book](int answer) {
    if (answer != SDialogSpellbook::kCast) return;
    if (const SSpell* spell = book.SelectedSpell()) return CastSpell(*spell);
    if (SItem* item = book.SelectedItem()) CastFromItem(*item);
  });
}

bool PlayerCommands::MayCast(const SSpell& spell) {
  if (!game_.player.IsParalyzed() || spell.delivery == SpellDelivery::Self) return true;
  game_.events.QueueMessage("You can cast spells only on yourself when you're paralyzed.");
  return false;
}

void PlayerCommands::CastSpell(const SSpell& spell) {
  if (!MayCast(spell)) return;
  SPlayer& player = game_.player;
  const int cost = spell.GetCost(player);
  if (player.GetMana() < cost) return game_.events.QueueMessage("You don't have enough mana.");
  player.ChangeMana(-cost);
  player.CountSkillUse(spell.GetSchoolSkill());
  StartSpellCast(game_, spell);
  SpendTurn();
}

void PlayerCommands::CastFromItem(SItem& item) {
  const std::optional<SpellCast> cast = SpellOfItem(game_.content, item);
  if (!cast || !MayCast(cast->spell)) return;
  StartNamedSpellCast(game_, item, *cast);
  SpendTurn();
}

void PlayerCommands::SpendTurn() {
  game_.rounds.UpdateActiveMonsters();
  game_.clock.TickMinute();
}

void PlayerCommands::CmdPotions() {
  if (game_.IsBusy()) return;
  SDialogPotion& potions = game_.dialogs.potions;
  potions.Open();
  if (!potions.HasPotions()) return game_.events.QueueMessage("You don't have any potions.");
  game_.ui.skin.Play(Click::Confirm);
  game_.prompts.Show(potions, GameMode::Potions, [this, &potions](int answer) {
    if (answer != SDialogPotion::kDrink) return;
    if (SItem* potion = potions.SelectedPotion()) return DrinkPotion(*potion);
    game_.rounds.UpdateActiveMonsters();
  });
}

bool PlayerCommands::MayDrink(const SItem& potion) {
  if (!potion.HasPermanentAttribute() || !game_.player.HasTakenPermanentPotion()) return true;
  game_.ui.skin.Play(Click::Select);
  game_.events.QueueMessage(
      "You cannot drink more potions with permanent effects until your level advances.");
  return false;
}

void PlayerCommands::DrinkPotion(SItem& potion) {
  if (!MayDrink(potion)) return;
  if (potion.HasPermanentAttribute()) game_.player.NotePermanentPotion();
  game_.sounds.PlaySound("bsnd_drink");
  if (const SSpell* spell = game_.content.spells.FindByName(potion.type->auxText2)) {
    game_.casting.ShowOnPortrait(*spell);
  }
  game_.player.ApplyItemEffects(potion);
  game_.player.RemoveFromInventory(potion);
  game_.rounds.UpdateActiveMonsters();
}

void PlayerCommands::CmdRest() {
  if (game_.IsBusy()) return;
  const std::string_view refusal = ReasonNotToRest(game_);
  if (!refusal.empty()) return game_.events.QueueMessage(refusal);
  game_.resting.QueueRestQuestion();
}
