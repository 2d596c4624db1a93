#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class SMap;
class SStream;
struct GameParts;

// Takes the player to a prison, and lets them out again, the worse for it.
class Jail {
 public:
  explicit Jail(GameParts& game) : game_(game) {}

  void Reset();
  void Serialize(SStream& stream);

  bool IsJailed() const { return jailed_; }
  void ClearJailed();
  // Without a name: the current map's prison. Failing that, one of a section nearby.
  void SendToJail(std::string_view mapName);
  // Each minute: the sentence is served once the player has paced the cell for long enough.
  void CheckTerm();

 private:
  bool TryPrisonOf(std::string_view mapName);
  void Announce(const SMap* town);
  void ServeSentence();

  GameParts& game_;
  bool jailed_ = false;
  int32_t arrivalMinute_ = 0;
  std::string jailName_;
};
