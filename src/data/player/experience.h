#pragma once

#include <cstdint>

class SStream;

// Whether lost experience can be won back with SPlayer::RestoreXp.
enum class XpLoss { ForGood, Restorable };

// Experience points and the level that they have earned. The level follows one step at a time and
// only when asked, for each step has consequences elsewhere.
class Experience {
 public:
  static constexpr int kLastLevel = 99;

  // The experience at which a level is reached. Past the last level it grows no more.
  static uint32_t GetThreshold(int level);

  int GetLevel() const { return level_; }
  uint32_t GetXp() const { return xp_; }
  uint32_t GetNextLevelXp() const { return nextLevelXp_; }
  uint32_t GetRestorableXp() const { return restorableXp_; }
  // False while the player is still making up for a loss: levels regained then bring nothing.
  bool IsAtPeak() const { return xp_ >= peakXp_; }

  void Add(int64_t amount);
  // These two answer the amount that moved.
  uint32_t Lose(uint32_t amount, XpLoss loss);
  uint32_t Restore();

  // Each takes one step if the experience calls for it, and says so.
  [[nodiscard]] bool TryLoseLevel();
  [[nodiscard]] bool TryGainLevel();

  void Serialize(SStream& stream);

 private:
  void SetLevel(int level);

  uint8_t level_ = 1;
  uint32_t xp_ = 0;
  uint32_t peakXp_ = 0;  // The most that was held before any loss.
  uint32_t restorableXp_ = 0;
  uint32_t nextLevelXp_ = GetThreshold(2);
};
