#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

struct Handheld;
class StackBlock;

// What all of the game's databases share: the handheld, the numbering of the feature memory that
// holds records read from a memory card, and what the terminal has been told of them.
class Storage {
 public:
  // `stack` is the block that the game runs on, if it has one.
  explicit Storage(Handheld& handheld, const StackBlock* stack = nullptr)
      : handheld_(handheld), stack_(stack) {}

  Handheld& Device() const { return handheld_; }

  // The next number that is not in use; nothing when all are.
  std::optional<uint16_t> TakeFeatureNumber();

  // Tells the player, then looks for damage that running out of memory may have done.
  void ReportStorageFull(uint32_t requiredBytes) const;

  // Tells the host the line for the terminal, unless it has been told it before: the worlds are
  // opened again for each game.
  void NoteOnce(std::string line);

 private:
  static constexpr uint16_t kFirstFeatureNumber = 100;

  Handheld& handheld_;
  const StackBlock* stack_;
  uint16_t nextFeatureNumber_ = kFirstFeatureNumber;
  std::set<std::string> noted_;
};
