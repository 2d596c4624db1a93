/*
 * Turns script commands aimed at the player into calls on the player, the moves and the jail.
 * ExecPlayerCommand offers the call to each handler in turn; a handler switches on the opcode and
 * either acts, giving a result where the command has one, or leaves the call untouched. The
 * handlers share no state besides the objects passed in, and arguments are read by position.
 */
#include "script/commands/player_commands.h"

#include "data/player/player.h"
#include "data/script/command_call.h"
#include "script/roles/player_moves.h"

namespace {

// Numbers are passed on just as the script gave them, negative ones too, so any limits on hit
// points or mana have to be kept by SPlayer.
void ExecVitalsCommand(SPlayer& player, CommandCall& call) {
  switch (call.opcode) {
    case Opcode::GetHp: return call.Return(player.GetHp());
    case Opcode::GetMaxHp: return call.Return(player.GetMaxHp());
    case Opcode::SetHp: return player.SetHp(call.Number(0), Report::Yes);
    case Opcode::AddHp: return player.ChangeHp(call.Number(0), Report::Yes);
    case Opcode::SetFullHp: return player.RestoreHp(Report::Yes);
    // What scripts call Sp is what SPlayer calls mana; the Sp commands from here on all read or
    // change that one value.
    case Opcode::GetSp: return call.Return(player.GetMana());
    case Opcode::GetMaxSp: return call.Return(player.GetMaxMana());
    case Opcode::SetSp: return player.SetMana(call.Number(0), Report::Yes);
    case Opcode::AddSp: return player.ChangeMana(call.Number(0), Report::Yes);
    case Opcode::SetFullSp: return player.RestoreMana(Report::Yes);
    case Opcode::IsParalyzed: return call.Return(player.IsParalyzed());
    // Passes on what GetPoison gives, unlike the plain tests beside it. In a script condition any
    // number other than 0 holds.
    case Opcode::IsPoisoned: return call.Return(player.GetPoison());
    case Opcode::IsCursed: return call.Return(player.IsCursed());
    case Opcode::IsDiseased: return call.Return(player.HasDisease(call.Text(0)));
    case Opcode::InfectDisease: return player.Infect(call.Text(0), Report::Yes);
    case Opcode::CureDisease: return player.Cure(call.Text(0), Report::Yes);
    default: break;
  }
}

void ExecGrowthCommand(SPlayer& player, CommandCall& call) {
  switch (call.opcode) {
    case Opcode::GetLevel: return call.Return(player.GetLevel());
    case Opcode::AddXp: return player.AddXp(call.Number(0), Report::Yes);
    case Opcode::RemoveXp:
      // The second argument decides whether the loss can be made good: 0 takes the experience for
      // good, and any other number, such as 1 or -1, makes it restorable, for RestoreSavedXp to
      // give back later.
      return player.LoseXp(call.Number(0), Report::Yes,
                           call.Number(1) != 0 ? XpLoss::Restorable : XpLoss::ForGood);
    // The result is the amount itself, not just yes or no, cut to what an int32_t can hold: an
    // amount of 3,000,000,000 would be given as 2,147,483,647 instead of wrapping to a negative
    // number that still looks like a valid answer.
    case Opcode::HasSavedXp: return call.Return(SaturateTo<int32_t>(player.GetRestorableXp()));
    case Opcode::RestoreSavedXp: return player.RestoreXp(Report::Yes);
    case Opcode::GetAttributeValue: return call.Return(player.GetAttributeByName(call.Text(0)));
    case Opcode::AddAttributeValue:
      // The number is a change and not a new value, and it comes after the name: with "x" and 2,
      // the attribute named "x" is to change by 2. AddSkillValue reads its arguments in the same
      // way.
      return player.ChangeAttributeByName(call.Text(0), call.Number(1), Report::Yes);
    case Opcode::GetSkillValue: return call.Return(player.GetSkillByName(call.Text(0)));
    case Opcode::AddSkillValue:
      return player.ChangeSkillByName(call.Text(0), call.Number(1), Report::Yes);
    case Opcode::GetHighestSkill: return call.ReturnText(player.GetHighestSkillName(call.Text(0)));
    case Opcode::HasAbility: return call.Return(player.HasAbility(call.Text(0)));
    case Opcode::AddAbility: return player.GainAbility(call.Text(0), Report::Yes);
    case Opcode::RemoveAbility: return player.LoseAbility(call.Text(0), Report::Yes);
    default: break;
  }
}

// Names go to the player as the script wrote them. Nothing is looked up here, so an unknown spell
// or quest is for SPlayer to deal with.
void ExecKnowledgeCommand(SPlayer& player, CommandCall& call) {
  switch (call.opcode) {
    case Opcode::KnowsSpell: return call.Return(player.KnowsSpell(call.Text(0)));
    case Opcode::AddSpell: return player.LearnSpell(call.Text(0), Report::Yes);
    case Opcode::RemoveSpell: return player.ForgetSpell(call.Text(0), Report::Yes);
    case Opcode::ExecuteSpell: return player.ExecuteSpell(call.Text(0), call.Number(1));
    case Opcode::HasQuest: return call.Return(player.HasQuest(call.Text(0)));
    case Opcode::IsQuestSolved: return call.Return(player.IsQuestSolved(call.Text(0)));
    case Opcode::IsQuestFailed: return call.Return(player.IsQuestFailed(call.Text(0)));
    case Opcode::AddQuest: return player.AddQuest(call.Text(0), Report::Yes);
    case Opcode::SolveQuest:
      // Solving and failing share one call and differ in the outcome alone, so a change to
      // SetQuestState touches both commands.
      return player.SetQuestState(call.Text(0), QuestOutcome::Solved, Report::Yes);
    case Opcode::FailQuest:
      return player.SetQuestState(call.Text(0), QuestOutcome::Failed, Report::Yes);
    case Opcode::RemoveQuest: return player.RemoveQuest(call.Text(0), Report::Yes);
    default: break;
  }
}

void ExecBelongingsCommand(SPlayer& player, CommandCall& call) {
  switch (call.opcode) {
    case Opcode::HasItem:
      // Asks for at least this many: a player with 3 passes for 3 and fails for 4. A count of 0
      // passes even when the player has none.
      return call.Return(player.CountItemsNamed(call.Text(0)) >= call.Number(1));
    case Opcode::FindItem:
      // Whatever this call may return is dropped, so the script gets no result from FindItem; the
      // same goes for ReceiveItem below.
      player.ReportItemsFound(call.Text(0), call.Number(1), Report::Yes);
      break;
    case Opcode::ReceiveItem:
      player.ReportItemsReceived(call.Text(0), call.Number(1), Report::Yes);
      break;
    case Opcode::RemoveItem:
      return player.ReportItemsLost(call.Text(0), call.Number(1), Report::Yes);
    case Opcode::GetGold: return call.Return(player.GetMoney());
    // FindGold and ReceiveGold pass on the same amount and differ only in the source that goes
    // with it.
    case Opcode::FindGold: return player.AddMoney(call.Number(0), Report::Yes, MoneySource::Found);
    case Opcode::ReceiveGold:
      return player.AddMoney(call.Number(0), Report::Yes, MoneySource::Received);
    case Opcode::RemoveGold: return player.RemoveMoney(call.Number(0), Report::Yes);
    case Opcode::GetOutfit: return call.Return(player.GetOutfitValue());
    case Opcode::GetAc: return call.Return(player.GetArmorClass());
    default: break;
  }
}

void ExecStandingCommand(SPlayer& player, CommandCall& call) {
  switch (call.opcode) {
    // The race is given as text, while the other queries of this handler go through Return.
    case Opcode::GetRace: return call.ReturnText(player.GetRaceScriptName());
    case Opcode::IsUndead: return call.Return(player.IsUndeadRace());
    case Opcode::IsMale: return call.Return(player.IsMale());
    case Opcode::IsGood: return call.Return(player.IsGood());
    case Opcode::IsEvil: return call.Return(player.IsEvil());
    case Opcode::GetFame: return call.Return(player.GetFame());
    case Opcode::AddFame: return player.ChangeFame(call.Number(0), Report::Yes);
    case Opcode::GetCrime: return call.Return(player.GetCrime());
    case Opcode::AddCrime: return player.AddCrime(call.Number(0), Report::Yes);
    case Opcode::ClearCrime: return player.ClearCrime(Report::Yes);
    default: break;
  }
}

// Moves are handed over as requests. Nothing here waits for one or tells whether it worked, so a
// script gets no result from a move command and cannot branch on its success.
void ExecMoveCommand(PlayerMoves& moves, CommandCall& call) {
  switch (call.opcode) {
    case Opcode::GetPosX: return call.Return(moves.GetPlayerX());
    case Opcode::GetPosY: return call.Return(moves.GetPlayerY());
    // The same request as MoveMode makes, with the mode fixed at None instead of parsed from the
    // second text.
    case Opcode::Move: return moves.QueueMove(call.Text(0), MoveMode::None);
    case Opcode::MoveMode: return moves.QueueMove(call.Text(0), ParseMoveMode(call.Text(1)));
    case Opcode::MoveQuestion:
      return moves.QueueMoveQuestion(call.Text(0), call.Text(1), MoveMode::None, false);
    case Opcode::MoveQuestionMode:
      // The first two texts both go to the question, so the mode is the third text here, where
      // MoveMode has it second.
      return moves.QueueMoveQuestion(call.Text(0), call.Text(1), ParseMoveMode(call.Text(2)),
                                     false);
    case Opcode::MovePos: return moves.QueueMoveToPos(call.Number(0), call.Number(1));
    case Opcode::MoveBack: return moves.QueueMoveBack();
    case Opcode::Turn: return moves.QueueTurn(ParseDirection(call.Text(0)));
    case Opcode::MoveByShip: return moves.QueueShipTravel(call.Text(0), call.Text(1));
    default: break;
  }
}

void ExecJailCommand(PlayerJail& jail, CommandCall& call) {
  switch (call.opcode) {
    case Opcode::MoveToJail: return jail.QueueJail(call.Text(0));
    // The one jail command that gives a result.
    case Opcode::IsInJail: return call.Return(jail.IsJailed());
    case Opcode::ClearJail: return jail.ClearJailed();
    default: break;
  }
}

}  // namespace

// A command belongs to one group at most; the others let it pass.
void ExecPlayerCommand(SPlayer& player, PlayerMoves& moves, PlayerJail& jail, CommandCall& call) {
  // No handler tells whether it took the command, so all of them run each time. An opcode listed
  // in two of them would be carried out twice, which is why a new command must go into one handler
  // only.
  ExecVitalsCommand(player, call);
  ExecGrowthCommand(player, call);
  ExecKnowledgeCommand(player, call);
  ExecBelongingsCommand(player, call);
  ExecStandingCommand(player, call);
  ExecMoveCommand(moves, call);
  ExecJailCommand(jail, call);
}
