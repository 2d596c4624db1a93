/*
 * Steps the running actions in the order of their start and removes each one that reports its end.
 */
#include "game/combat/action_list.h"

#include <cstddef>

#include "data/roles/player_view.h"
#include "game/motion/player_position.h"

void ActionList::Reset() {
  actions_.clear();
  stage_.position.jolt = {};
}

void ActionList::RunPlayerAction() {
  for (size_t next = 0; next < actions_.size();) {
    // The loop goes by index and holds its own share, since a step may start actions or empty the
    // list. Erasing by value then finds nothing.
    const std::shared_ptr<SGameAction> action = actions_[next];
    if (action->Step()) {
      std::erase(actions_, action);
    } else {
      ++next;
    }
  }
}

std::optional<RaisedGuard> ActionList::FindGuard(int side) const {
  for (const auto& action : actions_) {
    const std::optional<RaisedGuard> guard = action->AsGuard();
    if (guard && (side == PlayerView::kNoSide || guard->side == side)) return guard;
  }
  return std::nullopt;
}
