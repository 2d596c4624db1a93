#pragma once

struct GameParts;

// A night's sleep in the field.
class Resting {
 public:
  explicit Resting(GameParts& game) : game_(game) {}

  // Asks whether to rest, in its turn among the events. The caller has made sure that it may be.
  void QueueRestQuestion();

 private:
  void Rest();

  GameParts& game_;
};
