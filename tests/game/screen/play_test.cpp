/*
 * Turns short requests into scenes on the arena: scripts are compiled and run or filed, and
 * objects, walls and places are put on the live maps, with a rebuild after objects are placed.
 */
#include "game/screen/play_test.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "data/content.h"
#include "pack/script/script_compiler.h"
#include "script/script_engine.h"

namespace {

std::vector<uint8_t> Compiled(std::string_view source) {
  pack::CompiledScript script = pack::CompileScript(source);
  // The streamed part runs only when the expectation fails, so the reason is not read from an
  // absent mistake.
  EXPECT_FALSE(script.mistake) << script.mistake->reason;
  return std::move(script.code);
}

}  // namespace

void PlayTest::RunScript(std::string_view source) {
  Game().scripts.SetContextFromPlayer(Trigger::Use, OutputMode::Game);
  EXPECT_TRUE(Game().scripts.RunCode(Compiled(source)));
}

void PlayTest::GiveScript(SResourceEx& instance, std::string_view source) {
  // The instance and the stored script are tied by the instance's name.
  instance.scriptName = instance.name.GetText();
  Game().content.scripts.Insert(SScript{instance.name, Compiled(source)});
}

SResourceEx& PlayTest::PutObject(ObjectKind kind, Point at) {
  SResourceEx& instance = AddInstance(at);
  instance.Set(InstanceFlag::MapObject);
  Square(at).objectType = &NewType(kind, 4);
  Square(at).objectObjectId = instance.id;
  Rebuild();
  return instance;
}

SResourceEx& PlayTest::PutOnWallAhead(ObjectKind kind) {
  SResourceEx& instance = AddInstance(kAhead);
  instance.Set(InstanceFlag::MapObject);
  PutWall(kAhead);
  Square(kAhead).sideType[kSouthSide] = &NewType(kind, 2);
  Square(kAhead).sideObjectId[kSouthSide] = instance.id;
  Rebuild();
  return instance;
}

void PlayTest::AddPlace(std::string_view mapName, std::string_view name, Point onMap) {
  SMap& map = Map(mapName);
  // Takes the lowest free id from 1 up: with 1 and 2 in use, the place gets 3.
  uint8_t id = 1;
  while (map.FindObjectById(id)) ++id;
  map.AddObject({.name = SName(name),
                 .id = id,
                 .x = static_cast<uint8_t>(onMap.x),
                 .y = static_cast<uint8_t>(onMap.y)});
}

int PlayTest::FramesUntilIdle() {
  constexpr int kMostFrames = 200;
  int frames = 0;
  // The cap makes a queue that never empties return 200 instead of hanging the test.
  for (; frames < kMostFrames && Game().commands.IsBusy() && !Game().screen.SubDialog(); ++frames) {
    Frames(1);
  }
  return frames;
}
