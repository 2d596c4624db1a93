#pragma once

#include <memory>

class SMap;
struct GameParts;
struct SItem;
struct SSpell;

// The command buttons beside the view: what each checks, and what it starts.
class PlayerCommands {
 public:
  explicit PlayerCommands(GameParts& game);
  ~PlayerCommands();

  // These do nothing while the screen is busy.
  void CmdAttack();
  void CmdMagic();
  void CmdPotions();
  void CmdRest();

  // What was chosen in the spellbook or among the potions.
  void CastSpell(const SSpell& spell);
  void CastFromItem(SItem& item);
  void DrinkPotion(SItem& potion);

  // Tells the object of the script engine's context that its items have changed.
  void RunItemEvents(SMap& map);

 private:
  struct Dialogs;

  bool MayCast(const SSpell& spell);
  void SpendTurn();

  GameParts& game_;
  std::unique_ptr<Dialogs> dialogs_;
};
