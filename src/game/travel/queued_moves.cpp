/*
 * Turns requests to move the player into events that run later, in their turn; TeleportTo alone
 * goes straight through. Each event owns copies of its strings, because the caller's views may be
 * gone by the time it runs. The move itself is left to travel_, motion_ or ship_, and a question
 * goes through boxes_ first.
 */
#include "game/travel/queued_moves.h"

#include "core/text/text.h"
#include "game/events/event_queue.h"
#include "game/events/game_boxes.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/roles/player_steps.h"
#include "game/travel/ship_passage.h"
#include "game/travel/travel.h"
#include "game/window/square_window.h"
#include "world/database/world_db.h"
#include "world/database/world_db_set.h"

namespace {

constexpr int kWorldPrefixLength = 5;

}  // namespace

int QueuedMoves::GetPlayerX() const {
  // Counted from the current map's corner: square 130 with the corner at 100 gives 30.
  return position_.square.x - SquareWindow::CornerOf(window_.GetMap()).x;
}

int QueuedMoves::GetPlayerY() const {
  return position_.square.y - SquareWindow::CornerOf(window_.GetMap()).y;
}

void QueuedMoves::TeleportTo(std::string_view target, MoveMode mode) {
  travel_.TeleportTo(target, mode);
}

bool QueuedMoves::IsOfCurrentWorld(std::string_view target) const {
  const SWorldDb* world = context_.worlds.GetCurrentWorld();
  // Only the first five characters count, whatever their case, and without a current world nothing
  // matches.
  return world && CompareTextNoCaseN(target, world->GetKeyPrefix(), kWorldPrefixLength) == 0;
}

void QueuedMoves::QueueMove(std::string_view target, MoveMode mode) {
  // Checked on asking, not when the event runs; a foreign target is dropped without a word.
  if (!IsOfCurrentWorld(target)) return;
  events_.Queue([this, name = std::string(target), mode] { travel_.TeleportTo(name, mode); });
}

void QueuedMoves::QueueMoveQuestion(std::string_view target, std::string_view question,
                                    MoveMode mode, bool stepBackOnNo) {
  if (!IsOfCurrentWorld(target)) return;
  events_.Queue([this, name = std::string(target), text = std::string(question), mode,
                 stepBackOnNo] { AskMoveQuestion(name, text, mode, stepBackOnNo); });
}

void QueuedMoves::AskMoveQuestion(const std::string& target, std::string_view question,
                                  MoveMode mode, bool stepBackOnNo) {
  // Captures copies, as the answer may come after this call has returned.
  const auto onAnswer = [this, target, mode, stepBackOnNo](int answer) {
    // Anything but yes counts as no.
    if (answer != kAnswerYes) {
      if (stepBackOnNo) motion_.StepBack();
    } else if (mode == MoveMode::None) {
      travel_.TeleportTo(target, MoveMode::None);
    } else {
      travel_.BeginTransition(target, mode);
    }
  };
  boxes_.Ask(question, kAnswerYesNo, GameMode::MoveQuestion, onAnswer);
}

void QueuedMoves::QueueMoveToPos(int x, int y) {
  events_.Queue([this, x, y] { travel_.SetPositionEvent({x, y}); });
}

void QueuedMoves::QueueMoveBack() {
  events_.Queue([this] { motion_.StepBack(); });
}

void QueuedMoves::QueueTurn(int facing) {
  events_.Queue([this, facing] { motion_.TurnTo(facing); });
}

void QueuedMoves::QueueShipTravel(std::string_view target, std::string_view text) {
  // No world is checked here; the target goes on as given.
  events_.Queue([this, name = std::string(target), words = std::string(text)] {
    ship_.OpenShipTravel(name, words);
  });
}
