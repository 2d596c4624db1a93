#pragma once

class Attacks;
class Casts;
class GameClock;
class MonsterRounds;
class Prompts;
class SpellCasting;
struct GameContext;
struct GameDialogs;
struct SItem;
struct SSpell;

// What the command buttons start once their checks have passed: the attack, the spellbook and the
// casts chosen in it, and the potion chooser and the drink.
class CommandActions {
 public:
  CommandActions(const GameContext& context, GameClock& clock, Prompts& prompts,
                 GameDialogs& dialogs, MonsterRounds& rounds, Attacks& attacks, Casts& casts,
                 SpellCasting& casting)
      : context_(context),
        clock_(clock),
        prompts_(prompts),
        dialogs_(dialogs),
        rounds_(rounds),
        attacks_(attacks),
        casts_(casts),
        casting_(casting) {}

  // With the wielded weapon; it takes a minute.
  void Attack();
  void OpenSpellbook();
  // Unless the player carries none.
  void OfferPotions();

  // What was chosen in the spellbook or among the potions.
  void CastSpell(const SSpell& spell);
  void CastFromItem(SItem& item);
  void DrinkPotion(SItem& potion);

 private:
  bool MayCast(const SSpell& spell);
  void SpendTurn();
  bool MayDrink(const SItem& potion);

  const GameContext& context_;
  GameClock& clock_;
  Prompts& prompts_;
  GameDialogs& dialogs_;
  MonsterRounds& rounds_;
  Attacks& attacks_;
  Casts& casts_;
  SpellCasting& casting_;
};
