#include "game/combat/player_commands.h"

#include <optional>
#include <string_view>

#include "core/sound/sound_table.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/actors/monster_rounds.h"
#include "game/actors/nearby_monsters.h"
#include "game/combat/action_list.h"
#include "game/combat/attack_action.h"
#include "game/combat/cast_action.h"
#include "game/dialogs/game_dialogs.h"
#include "game/events/event_queue.h"
#include "game/events/prompts.h"
#include "game/game_context.h"
#include "game/motion/motion.h"
#include "game/time/game_clock.h"
#include "game/travel/resting.h"
#include "game/window/square_window.h"
#include "ui/skin/skin.h"
#include "world/map/map.h"

namespace {

bool MapHas(const SquareWindow& window, MapFlag flag) { return window.GetMap()->Has(flag); }

// Empty when nothing keeps the player from resting.
std::string_view ReasonNotToRest(const SquareWindow& window, const NearbyMonsters& nearby,
                                 const SPlayer& player) {
  if (MapHas(window, MapFlag::NoRest)) return "You cannot rest here.";
  if (nearby.MonstersAround()) return "There are monsters around - you cannot rest here.";
  if (player.GetPoison() != 0) return "You're poisoned - resting would be lethal.";
  if (player.HasFoodAndWater()) return {};
  return player.IsUndeadRace()
             ? "You need food and water to rest.\r"
               "As an undead, you can eat rotten food and drink even contaminated water."
             : "You need food and water to rest.\r"
               "Rotten food and contaminated water don't apply.";
}

}  // namespace

void PlayerCommands::CmdAttack() {
  if (IsBusy()) return;
  if (MapHas(window_, MapFlag::NoAttack)) {
    return events_.QueueMessage("Attack is forbidden on this map.");
  }
  attacks_.StartAttack();
  clock_.TickMinute();
}

void PlayerCommands::CmdMagic() {
  if (IsBusy()) return;
  if (MapHas(window_, MapFlag::NoMagic)) {
    return events_.QueueMessage("Magic is forbidden on this map.");
  }
  if (context_.player.HasMagicImmunity()) {
    return events_.QueueMessage("You have active magic immunity effect.");
  }
  context_.sounds.PlaySound("bsnd_bookopen");
  SDialogSpellbook& book = dialogs_.spellbook;
  book.Open();
  prompts_.Show(book, GameMode::Spellbook, [this, &book](int answer) {
    if (answer != SDialogSpellbook::kCast) return;
    if (const SSpell* spell = book.SelectedSpell()) return CastSpell(*spell);
    if (SItem* item = book.SelectedItem()) CastFromItem(*item);
  });
}

bool PlayerCommands::MayCast(const SSpell& spell) {
  if (!context_.player.IsParalyzed() || spell.delivery == SpellDelivery::Self) return true;
  events_.QueueMessage("You can cast spells only on yourself when you're paralyzed.");
  return false;
}

void PlayerCommands::CastSpell(const SSpell& spell) {
  if (!MayCast(spell)) return;
  SPlayer& player = context_.player;
  const int cost = spell.GetCost(player);
  if (player.GetMana() < cost) return events_.QueueMessage("You don't have enough mana.");
  player.ChangeMana(-cost);
  player.CountSkillUse(spell.GetSchoolSkill());
  casts_.StartSpellCast(spell);
  SpendTurn();
}

void PlayerCommands::CastFromItem(SItem& item) {
  const std::optional<SpellCast> cast = SpellOfItem(context_.content, item);
  if (!cast || !MayCast(cast->spell)) return;
  casts_.StartNamedSpellCast(item, *cast);
  SpendTurn();
}

void PlayerCommands::SpendTurn() {
  rounds_.UpdateActiveMonsters();
  clock_.TickMinute();
}

void PlayerCommands::CmdPotions() {
  if (IsBusy()) return;
  SDialogPotion& potions = dialogs_.potions;
  potions.Open();
  if (!potions.HasPotions()) return events_.QueueMessage("You don't have any potions.");
  context_.ui.skin.Play(Click::Confirm);
  prompts_.Show(potions, GameMode::Potions, [this, &potions](int answer) {
    if (answer != SDialogPotion::kDrink) return;
    if (SItem* potion = potions.SelectedPotion()) return DrinkPotion(*potion);
    rounds_.UpdateActiveMonsters();
  });
}

bool PlayerCommands::MayDrink(const SItem& potion) {
  if (!potion.HasPermanentAttribute() || !context_.player.HasTakenPermanentPotion()) return true;
  context_.ui.skin.Play(Click::Select);
  events_.QueueMessage(
      "You cannot drink more potions with permanent effects until your level advances.");
  return false;
}

void PlayerCommands::DrinkPotion(SItem& potion) {
  if (!MayDrink(potion)) return;
  if (potion.HasPermanentAttribute()) context_.player.NotePermanentPotion();
  context_.sounds.PlaySound("bsnd_drink");
  if (const SSpell* spell = context_.content.spells.FindByName(potion.type->auxText2)) {
    casting_.ShowOnPortrait(*spell);
  }
  context_.player.ApplyItemEffects(potion);
  context_.player.RemoveFromInventory(potion);
  rounds_.UpdateActiveMonsters();
}

void PlayerCommands::CmdRest() {
  if (IsBusy()) return;
  const std::string_view refusal = ReasonNotToRest(window_, nearby_, context_.player);
  if (!refusal.empty()) return events_.QueueMessage(refusal);
  resting_.QueueRestQuestion();
}

bool PlayerCommands::IsBusy() const {
  return motion_.IsMoving() || !prompts_.IsPlaying() || !actions_.IsEmpty() || !events_.IsEmpty() ||
         rounds_.IsBusy();
}
