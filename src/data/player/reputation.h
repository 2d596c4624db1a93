#pragma once

#include <cstdint>
#include <string_view>

class SStream;

// What the world thinks of the player: fame from -1000 to 1000, and 0 to 1000 crime points.
class Reputation {
 public:
  int GetFame() const { return fame_; }
  std::string_view GetFameTitle() const;
  int GetCrime() const { return crime_; }
  // In gold.
  int GetFine() const;

  void ChangeFame(int delta);
  void ChangeCrime(int delta);

  void Serialize(SStream& stream);

 private:
  int16_t fame_ = 0;
  int32_t crime_ = 0;
};
