#pragma once

#include "game/game_context.h"
#include "world/database/world_db_set.h"

class SDialogLoading;

// Fills the application's tables from the world databases, and empties them again.
class WorldLoader {
 public:
  explicit WorldLoader(const GameServices& services) : services_(services) {}

  // Empties the tables and closes the worlds. No screen may point into them any more.
  void ResetTables();
  // Leaves nothing loaded but what the main menu needs.
  void LoadMusicOnly();
  // False while nothing but the music is there.
  bool AreWorldsLoaded() const;

  // These step the dialog as they go. The two passes follow LoadAll, in this order.
  [[nodiscard]] WorldLoadResult LoadAll(SDialogLoading& progress);
  void PrepareLoadedTables(SDialogLoading& progress);
  void LinkLoadedTables(SDialogLoading& progress);

 private:
  GameServices services_;
};
