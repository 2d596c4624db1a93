#include <benchmark/benchmark.h>

#include <string_view>

#include "counted_new.h"
#include "graphics/picture/blit.h"
#include "graphics/renderer/rain.h"
#include "looking_round.h"
#include "support/frame_hashes.h"
#include "support/sample_scenes.h"
#include "support/view_stage.h"

namespace {

// The yardstick for the frames: a plain copy of a picture as large as the view.
void BlitView(benchmark::State& state) {
  ViewStage stage;
  const Rect view = ViewStage::kView;
  const std::vector<uint8_t> record =
      PaintPicture(view.GetSize(), [](int x, int y) { return static_cast<Rgb565>((x ^ y) % 200); });
  for ([[maybe_unused]] auto iteration : state) {
    const SPictureData picture(record);
    BlitPicture(stage.grid.screen, view.Origin(), picture, picture.Bounds());
    benchmark::ClobberMemory();
  }
}

// Made-up scenes, for the renderer alone: the player looks all round, as often along an axis as
// between two. The starter world's own views are the "Frame/" benchmarks of the game.
void RenderFrames(benchmark::State& state, ViewStage& stage, std::string_view name) {
  size_t frame = 0;
  if (IsFirstHashedRun(name)) {
    for (; frame < kHashedFrames; ++frame) {
      stage.Look(17.5, 17.5, LookAngle(frame));
      stage.renderer.UpdateParticles(kFrameTime);
      stage.renderer.RenderFrame();
      RecordFrameHash(name, stage.grid.screen.Part(stage.grid.view));
    }
  }
  const long allocationsBefore = AllocationCount();
  for ([[maybe_unused]] auto iteration : state) {
    stage.Look(17.5, 17.5, LookAngle(frame++));
    stage.renderer.UpdateParticles(kFrameTime);
    stage.renderer.RenderFrame();
    benchmark::ClobberMemory();
  }
  // A frame allocates nothing.
  if (AllocationCount() != allocationsBefore) state.SkipWithError("a frame allocated memory");
}

void FrameOf(benchmark::State& state, std::string_view name, void (*build)(ViewStage&), int drops) {
  ViewStage stage;
  build(stage);
  stage.grid.showsRain = drops > 0;
  stage.renderer.SpawnParticles(drops, kSampleRain);
  RenderFrames(state, stage, name);
}

// The heaviest rain alone, on a view that nothing else touches: "Rain/Fall" moves the drops of a
// frame, "Rain/Draw" draws their streaks on both sides of the hands.
template <bool kMoves, bool kDraws>
void RainAlone(benchmark::State& state) {
  ViewStage stage;
  const SSurface view = stage.grid.screen.Part(ViewStage::kView);
  Rain rain(stage.dice);
  rain.Restart(Rain::kMostParticles, kSampleRain, view.Bounds().GetSize());
  for ([[maybe_unused]] auto iteration : state) {
    if (kMoves) rain.Update(kFrameTime, view.Bounds().GetSize());
    if (kDraws) {
      rain.Draw(view, Rain::Pass::BehindHands);
      rain.Draw(view, Rain::Pass::BeforeHands);
    }
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BlitView)->Name("Blit/View")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf, town, "sample town", BuildSampleTown, 0)
    ->Name("Sample/Town")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf, dungeon, "sample dungeon", BuildSampleDungeon, 0)
    ->Name("Sample/Dungeon")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf, rain, "sample town in rain", BuildSampleTown, Rain::kMostParticles)
    ->Name("Sample/Rain")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RainAlone<true, false>)->Name("Rain/Fall")->Unit(benchmark::kMicrosecond);
BENCHMARK(RainAlone<false, true>)->Name("Rain/Draw")->Unit(benchmark::kMicrosecond);
