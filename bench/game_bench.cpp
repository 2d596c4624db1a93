#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/app.h"
#include "app/entry.h"
#include "app/game_files.h"
#include "data/script/move_mode.h"
#include "game/game_components.h"
#include "game/roles/screen_roles.h"
#include "game/saved_games.h"
#include "game/time/weather.h"
#include "game/window/sky.h"
#include "graphics/renderer/rain.h"
#include "graphics/renderer/renderer.h"
#include "graphics/view/view_grid.h"
#include "looking_round.h"
#include "platform/handheld.h"
#include "platform/storage/home_folder.h"
#include "screens/character/creation/character_choices.h"
#include "support/frame_hashes.h"
#include "support/game_driver.h"
#include "support/headless_host.h"
#include "support/temp_folder.h"
#include "support/test_device.h"
#include "ui/dialogs/dialog_loading.h"
#include "ui/state_params.h"

// Each of these has to fit in a frame. The handheld's clock is virtual, so the pauses for silence
// cost nothing; writing to disk waits for the disk, which no frame can help.
namespace {

constexpr int kSlot = SavedGames::kFirstPlayerSlot;
constexpr std::array<std::string_view, 2> kPlacesInOtherMaps{"base_cellarlock", "base_at_inn"};

// The game as it is when the player has just begun.
GameDriver& StartedGame() {
  static GameDriver game;
  static const bool started = (game.StartGame(), true);
  benchmark::DoNotOptimize(started);
  return game;
}

// As the creation screen and the load screen leave it, for the game to start behind them.
void LeaveTheGame(benchmark::State& state, GameDriver& game) {
  state.PauseTiming();
  game.SwitchTo(StateCode::MainMenu);
  state.ResumeTiming();
}

void Fail(benchmark::State& state, std::string_view what) {
  state.SkipWithError(std::string(what).c_str());
}

// From the creation screen's OK to the first frame of the game.
void NewGame(benchmark::State& state) {
  GameDriver& game = StartedGame();
  SDialogLoading progress(game.Ui());
  progress.Open();
  for ([[maybe_unused]] auto iteration : state) {
    LeaveTheGame(state, game);
    if (!game.App().Saves().NewGame(CharacterChoices().Get(), progress).Ok()) {
      return Fail(state, "no new game");
    }
    game.SwitchTo(StateCode::Game, NewGameParams{});
    game.Frames(1);
  }
}

// The player is carried into another map and sees it.
void EnterMap(benchmark::State& state) {
  GameDriver& game = StartedGame();
  size_t next = 0;
  for ([[maybe_unused]] auto iteration : state) {
    game.Game().journeys.TeleportTo(kPlacesInOtherMaps[next++ % kPlacesInOtherMaps.size()],
                                    MoveMode::None);
    game.Frames(1);
  }
}

void Save(benchmark::State& state) {
  GameDriver& game = StartedGame();
  for ([[maybe_unused]] auto iteration : state) {
    if (!game.App().Saves().SaveGame(kSlot)) return Fail(state, "not saved");
  }
}

void Load(benchmark::State& state) {
  GameDriver& game = StartedGame();
  if (!game.App().Saves().SaveGame(kSlot)) return Fail(state, "not saved");
  SDialogLoading progress(game.Ui());
  progress.Open();
  for ([[maybe_unused]] auto iteration : state) {
    LeaveTheGame(state, game);
    if (!game.App().Saves().LoadSavedGame(kSlot, progress).Ok()) return Fail(state, "not loaded");
    game.SwitchTo(StateCode::Game);
    game.Frames(1);
  }
}

// A start as the desktop makes it: the home folder held, then the handheld and the game on it.
struct Launched {
  explicit Launched(const HandheldFolders& folders)
      : home(HomeFolder::Claim(folders.home, GameUseOfHome())),
        handheld(NamedDevice("tall"), folders, host, &home.value().Folder()),
        run(handheld) {}

  HeadlessHost host;
  std::optional<HomeFolder> home;
  Handheld handheld;
  GameRun run;
};

// From nothing to the first frame of the splash screen: the home folder held and probed, the
// application, its main database, its fonts, layouts and pictures. Starting the process and
// opening the window come on top. A home that exists is the common start; the first one also
// makes the folder and syncs it into its parent.
void Launch(benchmark::State& state, bool firstStart) {
  std::optional<TempFolder> parent(std::in_place);
  HandheldFolders folders{.data = VALDRUNE_DATA_DIR, .home = parent->Path() / "home"};
  if (!firstStart) std::filesystem::create_directory(folders.home);
  std::optional<Launched> game;
  for ([[maybe_unused]] auto iteration : state) {
    // Ending the run, as the system would, is no part of starting.
    state.PauseTiming();
    game.reset();
    if (firstStart) {
      parent.emplace();
      folders.home = parent->Path() / "home";
    }
    state.ResumeTiming();
    game.emplace(folders);
    if (game->run.Start()) return Fail(state, "not started");
    benchmark::DoNotOptimize(game->run.App().States().IsCurrent(StateCode::Splash));
  }
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// What the game holds in play, without a window or a video driver: the worlds, the view and the
// screens, after a walk through two maps. "resident_MB" is the whole process, this program's own
// share with it, once what earlier benchmarks freed has gone back to the system; "heap_MB" is what
// is allocated and in use. The time means nothing.
void Resident(benchmark::State& state) {
  GameDriver& game = StartedGame();
  for ([[maybe_unused]] auto iteration : state) {
    for (const std::string_view place : kPlacesInOtherMaps) {
      game.GoTo(place);
      game.Play(Key::TurnLeft, 4);
    }
  }
  if (!game.IsAt(StateCode::Game)) return Fail(state, "not in play");
  malloc_trim(0);
  const struct mallinfo2 heap = mallinfo2();
  state.counters["resident_MB"] = ResidentMegabytes();
  state.counters["heap_MB"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
  state.SetLabel("headless game in play: VmRSS of the process, and its heap in use");
}

// The starter world's own views, drawn by the renderer alone as the player turns on the spot, as
// often along an axis as between two; "Blit/View" is their yardstick. The market by day, the crypt
// by its torches, and the market in the heaviest rain.
void FrameAt(benchmark::State& state, std::string_view place, int drops) {
  GameDriver& game = StartedGame();
  game.GoTo(place);
  GameComponents& components = game.Game();
  components.weather.SetRainIntensity(drops);
  components.sky.SetViewParams(true);
  game.Frames(2);
  if (!game.IsAt(StateCode::Game)) return Fail(state, "not in play");
  if (drops > 0 && !components.grid.showsRain) return Fail(state, "no rain under this sky");
  SRenderer& renderer = game.Ui().display.Renderer();
  size_t frame = 0;
  const std::string name = drops > 0 ? std::string(place) + " in rain" : std::string(place);
  if (IsFirstHashedRun(name)) {
    for (; frame < kHashedFrames; ++frame) {
      components.grid.cameraAngle = LookAngle(frame) * kViewDegree;
      renderer.UpdateParticles(kFrameTime);
      renderer.RenderFrame();
      RecordFrameHash(name, components.grid.screen.Part(components.grid.view));
    }
  }
  for ([[maybe_unused]] auto iteration : state) {
    components.grid.cameraAngle = LookAngle(frame++) * kViewDegree;
    renderer.UpdateParticles(kFrameTime);
    renderer.RenderFrame();
    benchmark::ClobberMemory();
  }
  components.weather.SetRainIntensity(0);
  components.sky.SetViewParams(true);
}

}  // namespace

BENCHMARK_CAPTURE(Launch, existing_home, false)
    ->Name("Launch/ExistingHome")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Launch, first_start, true)
    ->Name("Launch/FirstStart")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Resident)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NewGame)->Unit(benchmark::kMillisecond);
BENCHMARK(EnterMap)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameAt, town, "base_at_well", 0)
    ->Name("Frame/Town")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameAt, dungeon, "base_cryptentry", 0)
    ->Name("Frame/Dungeon")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameAt, rain, "base_at_well", Rain::kMostParticles)
    ->Name("Frame/Rain")
    ->Unit(benchmark::kMicrosecond);
