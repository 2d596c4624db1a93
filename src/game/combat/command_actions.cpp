/*
 * Carries out the player's attack, cast and drink commands and charges their cost in mana, items
 * and time. The spellbook and the potion chooser are shown as prompts whose callbacks lead on to
 * CastSpell, CastFromItem or DrinkPotion. Each of these makes its checks before it changes
 * anything, so a refused choice costs nothing.
 */
#include "game/combat/command_actions.h"

#include <optional>

#include "core/sound/sound_table.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/actors/monster_rounds.h"
#include "game/combat/attack_action.h"
#include "game/combat/cast_action.h"
#include "game/combat/spell_casting.h"
#include "game/dialogs/game_dialogs.h"
#include "game/events/prompts.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "game/time/game_clock.h"
#include "ui/skin/skin.h"

void CommandActions::Attack() {
  attacks_.StartAttack();
  clock_.TickMinute();
}

void CommandActions::OpenSpellbook() {
  context_.sounds.PlaySound("bsnd_bookopen");
  SDialogSpellbook& book = dialogs_.spellbook;
  book.Open();
  // The callback keeps this and the dialog by reference, so both must live until the prompt is
  // answered. A selected spell takes precedence over a selected item.
  prompts_.Show(book, GameMode::Spellbook, [this, &book](int answer) {
    if (answer != SDialogSpellbook::kCast) return;
    if (const SSpell* spell = book.SelectedSpell()) return CastSpell(*spell);
    if (SItem* item = book.SelectedItem()) CastFromItem(*item);
  });
}

bool CommandActions::MayCast(const SSpell& spell) {
  if (!context_.player.IsParalyzed() || spell.delivery == SpellDelivery::Self) return true;
  context_.messages.QueueMessage("You can cast spells only on yourself when you're paralyzed.");
  return false;
}

void CommandActions::CastSpell(const SSpell& spell) {
  if (!MayCast(spell)) return;
  SPlayer& player = context_.player;
  const int cost = spell.GetCost(player);
  // Mana equal to the cost is enough: 12 mana pays for a cost of 12 and leaves 0.
  if (player.GetMana() < cost) return context_.messages.QueueMessage("You don't have enough mana.");
  player.ChangeMana(-cost);
  player.CountSkillUse(spell.GetSchoolSkill());
  casts_.StartSpellCast(spell);
  SpendTurn();
}

// Takes no mana and counts no skill use; the item pays later, when the action launches the spell.
void CommandActions::CastFromItem(SItem& item) {
  const std::optional<SpellCast> cast = SpellOfItem(context_.content, item);
  if (!cast || !MayCast(cast->spell)) return;
  casts_.StartNamedSpellCast(item, *cast);
  SpendTurn();
}

void CommandActions::SpendTurn() {
  rounds_.UpdateActiveMonsters();
  clock_.TickMinute();
}

void CommandActions::OfferPotions() {
  SDialogPotion& potions = dialogs_.potions;
  potions.Open();
  if (!potions.HasPotions()) return context_.messages.QueueMessage("You don't have any potions.");
  context_.ui.skin.Play(Click::Confirm);
  prompts_.Show(potions, GameMode::Potions, [this, &potions](int answer) {
    // Any other answer leaves without giving the monsters a round.
    if (answer != SDialogPotion::kDrink) return;
    if (SItem* potion = potions.SelectedPotion()) return DrinkPotion(*potion);
    rounds_.UpdateActiveMonsters();
  });
}

bool CommandActions::MayDrink(const SItem& potion) {
  if (!potion.HasPermanentAttribute() || !context_.player.HasTakenPermanentPotion()) return true;
  context_.ui.skin.Play(Click::Select);
  context_.messages.QueueMessage(
      "You cannot drink more potions with permanent effects until your level advances.");
  return false;
}

void CommandActions::DrinkPotion(SItem& potion) {
  if (!MayDrink(potion)) return;
  // Noted only after MayDrink has passed, because that check refuses the next such potion on the
  // strength of this note.
  if (potion.HasPermanentAttribute()) context_.player.NotePermanentPotion();
  context_.sounds.PlaySound("bsnd_drink");
  if (const SSpell* spell = context_.content.spells.FindByName(potion.type->auxText2)) {
    casting_.ShowOnPortrait(*spell);
  }
  // The effects are read from the potion, so they are applied before it leaves the inventory.
  context_.player.ApplyItemEffects(potion);
  context_.player.RemoveFromInventory(potion);
  rounds_.UpdateActiveMonsters();
}
