/*
 * Holds the state of one prison stay, whose term the clock checks through the Prison interface.
 * The objects it works with are kept as references and must outlive it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/roles/prison.h"
#include "script/roles/player_moves.h"

class EventQueue;
class GameClock;
class SMap;
class SStream;
class SquareWindow;
class Travel;
struct GameContext;

// Takes the player to a prison, and lets them out again, the worse for it.
class Jail final : public Prison, public PlayerJail {
 public:
  Jail(const GameContext& context, GameClock& clock, EventQueue& events, Travel& travel,
       SquareWindow& window)
      : context_(context), clock_(clock), events_(events), travel_(travel), window_(window) {}

  void Reset();
  void Serialize(SStream& stream);

  bool IsJailed() const override { return jailed_; }
  void ClearJailed() override;
  void SendToJail(std::string_view mapName) override;
  // In its turn among the events.
  void QueueJail(std::string_view mapName) override;
  void CheckTerm() override;

 private:
  // True once the player is on the way; false leaves the state untouched.
  bool TryPrisonOf(std::string_view mapName);
  void Announce(const SMap* town);
  void ServeSentence();

  const GameContext& context_;
  GameClock& clock_;
  EventQueue& events_;
  Travel& travel_;
  SquareWindow& window_;
  bool jailed_ = false;
  // In game minutes, taken as the journey begins; it counts only while jailed_ is set.
  int32_t arrivalMinute_ = 0;
  // The map's name plus _jail, the stem of the entry's and the exit's names.
  std::string jailName_;
};
