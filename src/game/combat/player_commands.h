#pragma once

class ActionList;
class Attacks;
class Casts;
class EventQueue;
class GameClock;
class MonsterRounds;
class Motion;
class NearbyMonsters;
class Prompts;
class Resting;
class SpellCasting;
class SquareWindow;
struct GameContext;
struct GameDialogs;
struct SItem;
struct SSpell;

// The command buttons beside the view: what each checks, and what it starts.
class PlayerCommands {
 public:
  PlayerCommands(const GameContext& context, Motion& motion, GameClock& clock, EventQueue& events,
                 Prompts& prompts, GameDialogs& dialogs, Resting& resting, SquareWindow& window,
                 NearbyMonsters& nearby, MonsterRounds& rounds, ActionList& actions,
                 SpellCasting& casting, Attacks& attacks, Casts& casts)
      : context_(context),
        motion_(motion),
        clock_(clock),
        events_(events),
        prompts_(prompts),
        dialogs_(dialogs),
        resting_(resting),
        window_(window),
        nearby_(nearby),
        rounds_(rounds),
        actions_(actions),
        casting_(casting),
        attacks_(attacks),
        casts_(casts) {}

  // Something is pending that must finish before the player may act.
  bool IsBusy() const;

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

  const GameContext& context_;
  Motion& motion_;
  GameClock& clock_;
  EventQueue& events_;
  Prompts& prompts_;
  GameDialogs& dialogs_;
  Resting& resting_;
  SquareWindow& window_;
  NearbyMonsters& nearby_;
  MonsterRounds& rounds_;
  ActionList& actions_;
  SpellCasting& casting_;
  Attacks& attacks_;
  Casts& casts_;
};
