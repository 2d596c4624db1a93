#pragma once

#include <optional>
#include <string>

class SPlayer;
struct GameContent;
struct SNpc;

// What a trainer has to say about the next lesson.
struct TrainingOffer {
  std::string verdict;
  // After bargaining. Nothing when the lesson is not to be had at any price.
  std::optional<int> cost = std::nullopt;
};

TrainingOffer GetTrainingOffer(const SNpc& trainer, const SPlayer& player,
                               const GameContent& content);
