#pragma once

#include <string>
#include <string_view>

#include "game/arena.h"
#include "game/game_components.h"

// The arena, with short ways to give it scripts, named places and things on walls.
class PlayTest : public ArenaTest {
 protected:
  static constexpr Point kAhead{17, 16};
  static constexpr int kSouthSide = 2;

  // Runs it now, for the player. What it queues waits for the next frames.
  void RunScript(std::string_view source);
  void GiveScript(SResourceEx& instance, std::string_view source);

  SResourceEx& PutObject(ObjectKind kind, Point at);
  // On the south side of a new wall just ahead.
  SResourceEx& PutOnWallAhead(ObjectKind kind);
  // `onMap` is in that map's own squares.
  void AddPlace(std::string_view mapName, std::string_view name, Point onMap);

  Point Here() { return Game().position.square; }
  int Minutes() { return Game().clock.GetMinutes(); }
  // Counts the frames until the player may act or is asked something.
  int FramesUntilIdle();
};
