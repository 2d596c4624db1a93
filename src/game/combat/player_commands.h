#pragma once

struct GameParts;
struct SItem;
struct SSpell;

// The command buttons beside the view: what each checks, and what it starts.
class PlayerCommands {
 public:
  explicit PlayerCommands(GameParts& game) : game_(game) {}

  // These do nothing while the screen is busy.
  void CmdAttack();
  void CmdMagic();
  void CmdPotions();
  void CmdRest();

  // What was chosen in the spellbook or among the potions.
  void CastSpell(const SSpell& spell);
  void CastFromItem(SItem& item);
  void DrinkPotion(SItem& potion);

 private:
  bool MayCast(const SSpell& spell);
  void SpendTurn();
  bool MayDrink(const SItem& potion);

  GameParts& game_;
};
