/*
 * Lets scripts query and change the map's fog, the weather and the sound around the player. Apart
 * from fog, each command is a single call whose answer, if it has one, goes back through Return.
 * For fog, ChangeFog finds the named map, stores the new values in it and sets up the sky again if
 * the player is there.
 */
#include <algorithm>
#include <cstddef>

#include "core/sound/sound_table.h"
#include "core/text/text.h"
#include "data/roles/player_surroundings.h"
#include "data/script/command_call.h"
#include "graphics/colour.h"
#include "script/commands/world_commands.h"
#include "script/roles/script_weather.h"
#include "script/roles/script_window.h"
#include "script/script_scope.h"
#include "world/database/world_db_set.h"
#include "world/world_context.h"

namespace {

// "RRGGBB"; a text of any other length is black.
Rgb565 ParseFogColour(std::string_view text) {
  constexpr size_t kDigits = 2;
  if (text.size() != 3 * kDigits) return kBlackPixel;
  // For "FF8000" the channels start at offsets 0, 2 and 4 and give 255, 128 and 0. The piece
  // passed on runs to the end of the text, so HexPairToByte must read just its first two digits.
  const auto channel = [&](size_t index) { return HexPairToByte(text.substr(index * kDigits)); };
  return Colour::FromRgb(channel(0), channel(1), channel(2)).ToRgb565();
}

// The open country takes its fog from the sky.
void ChangeFog(const ScriptScope& scope, const CommandCall& call) {
  SMap* map = scope.worlds.FindMap(call.Text(0));
  if (!map || map->IsSurface()) return;
  if (call.opcode == Opcode::ResetMapFog) {
    map->ResetFog();
  } else {
    // Clamped before the cast, for a bare cast to uint8_t would turn 256 into 0 and -1 into 255.
    map->viewRange = static_cast<uint8_t>(std::clamp<int>(call.Number(1), 0, SMap::kFullViewRange));
    map->skyType = ParseFogColour(call.Text(2));
  }
  // Any other map just keeps its new values.
  if (map == scope.CurrentMap()) scope.sky.SetUpSky();
}

}  // namespace

void ExecSurroundingsCommand(const ScriptScope& scope, CommandCall& call) {
  switch (call.opcode) {
    case Opcode::IsCurrentMap: return call.Return(scope.IsCurrentMap(call.Text(0)));
    case Opcode::IsCurrentWorld: return call.Return(scope.IsCurrentWorld(call.Text(0)));
    case Opcode::SetMapFog:
    case Opcode::ResetMapFog: return ChangeFog(scope, call);
    case Opcode::GetWeatherCloud: return call.Return(scope.weather.GetRainChance());
    case Opcode::SetWeatherCloud:
      return scope.weather.SetWeatherCloud(call.Text(0), call.Number(1));
    case Opcode::GetWeatherRain: return call.Return(scope.world.surroundings.GetRainIntensity());
    case Opcode::SetWeatherRain: return scope.weather.SetRainIntensity(call.Number(0));
    case Opcode::PlaySound: scope.world.sounds.PlaySound(call.Text(0), call.Number(1)); return;
    case Opcode::PlayMusic: scope.world.sounds.PlayMusicByName(call.Text(0)); return;
    default: return;
  }
}
