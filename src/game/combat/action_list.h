#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/combat/game_action.h"

// The actions that are running, in the order in which they began.
class ActionList {
 public:
  explicit ActionList(const ActionStage& stage) : stage_(stage) {}

  void Reset();

  template <typename Action, typename... Arguments>
  void Start(Arguments&&... arguments) {
    actions_.push_back(std::make_shared<Action>(stage_, std::forward<Arguments>(arguments)...));
  }

  // One step of each, those that begin on the way included.
  void RunPlayerAction();

  bool IsEmpty() const { return actions_.empty(); }
  int GetCount() const { return static_cast<int>(actions_.size()); }
  // The first guard against that side, or against any for PlayerView::kNoSide.
  std::optional<RaisedGuard> FindGuard(int side) const;

 private:
  ActionStage stage_;
  // Shared with the loop that steps them, because a step may lead to a Reset.
  std::vector<std::shared_ptr<SGameAction>> actions_;
};
