/*
 * Tells the player in a queued message, then adds a reported crime of 5 to the player's record.
 */
#include "world/people_protection.h"

#include "data/player/player.h"
#include "world/world_context.h"

namespace {

constexpr int kAssaultCrime = 5;

}  // namespace

void ReportAssault(const WorldContext& world) {
  world.messages.QueueMessage("You've tried to attack peaceful people!",
                              MessageBoxQueue::kUsualSound);
  world.player.AddCrime(kAssaultCrime, Report::Yes);
}
