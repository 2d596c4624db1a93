#pragma once

class ActionList;
class CommandActions;
class EventQueue;
class MonsterRounds;
class MoveUnderWay;
class NearbyMonsters;
class Prompts;
class Resting;
class SquareWindow;
struct GameContext;

// The command buttons beside the view: what each checks before it starts what it stands for.
class PlayerCommands {
 public:
  PlayerCommands(const GameContext& context, const MoveUnderWay& motion, EventQueue& events,
                 Prompts& prompts, Resting& resting, SquareWindow& window, NearbyMonsters& nearby,
                 MonsterRounds& rounds, ActionList& actions, CommandActions& started)
      : context_(context),
        motion_(motion),
        events_(events),
        prompts_(prompts),
        resting_(resting),
        window_(window),
        nearby_(nearby),
        rounds_(rounds),
        actions_(actions),
        started_(started) {}

  // Something is pending that must finish before the player may act.
  bool IsBusy() const;

  // These do nothing while the screen is busy.
  void CmdAttack();
  void CmdMagic();
  void CmdPotions();
  void CmdRest();

 private:
  const GameContext& context_;
  const MoveUnderWay& motion_;
  EventQueue& events_;
  Prompts& prompts_;
  Resting& resting_;
  SquareWindow& window_;
  NearbyMonsters& nearby_;
  MonsterRounds& rounds_;
  ActionList& actions_;
  CommandActions& started_;
};
