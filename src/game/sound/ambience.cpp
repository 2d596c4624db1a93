/*
 * Plays the rain, the loops of nearby objects, occasional voices and the music. UpdateSounds drops
 * the old loops and rebuilds them from the squares around the player, and picks at most one
 * ambient sound, which TickVoices later plays or passes over for a monster's voice. The music
 * follows the current screen's MusicName; for the game screen that name comes from GameMusicName
 * here.
 */
#include "game/sound/ambience.h"

#include <algorithm>

#include "core/clock/clock.h"
#include "core/random/random.h"
#include "core/sound/sound_table.h"
#include "game/actors/monster_rounds.h"
#include "game/actors/nearby_monsters.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/time/game_clock.h"
#include "game/time/weather.h"
#include "game/window/square_window.h"
#include "game/window/window_area.h"
#include "ui/state.h"
#include "ui/state_switcher.h"
#include "world/objects/map_object_type.h"

namespace {

constexpr int kEarshot = 7;
constexpr uint32_t kSecondsBetweenVoices = 10;
// How much softer than other sounds from its square a loop is.
constexpr int kGroundLoopDamping = 5;
constexpr int kUpperLoopDamping = 6;

bool TossCoin(SRandom& random) { return random.Next(100) > 50; }

bool HasSound(const SMapObjectType* type) { return type && !type->soundNames[0].empty(); }

}  // namespace

// The music fields stay untouched, so ChooseMusic still knows which piece is playing and does not
// start it again.
void Ambience::Reset() {
  soundLoops_.clear();
  rainChannel_ = kNoSound;
  ambientType_ = nullptr;
  lastVoiceSecond_ = 0;
}

void Ambience::UpdateSounds() {
  StopAmbientSounds(Music::PlaysOn);
  StartRainSound();
  // The fight counter comes before the music, because GameMusicName asks the rounds whether a
  // fight is on.
  rounds_.UpdateFightCounter();
  ChooseMusic();

  ambientType_ = nullptr;
  for (const Point at : WindowArea::Around(position_.square, kEarshot)) {
    if (const SMapSquare* square = window_.GetSquare(at)) {
      ListenTo(at, *square, Storey::Ground);
      OfferAmbientSound(square->objectType, at);
    }
    if (const SMapSquare2* upper = window_.GetSquareExtra(at)) {
      ListenTo(at, *upper, Storey::Upper);
    }
  }
}

void Ambience::StopAmbientSounds(Music music) {
  context_.soundPlayer.StopSoundChannel(rainChannel_);
  rainChannel_ = kNoSound;
  if (music == Music::Pauses) PauseMusic();
  for (const SSoundLoop& loop : soundLoops_) context_.soundPlayer.StopSoundChannel(loop.channel);
  soundLoops_.clear();
}

void Ambience::ListenTo(Point at, const SquareLayer& layer, Storey storey) {
  const bool ground = storey == Storey::Ground;
  const auto listen = [&](const SMapObjectType& type, int instanceId) {
    const SoundSource source{world_, window_.GetObjectAt(at, instanceId), layer};
    const int damping = ground ? kGroundLoopDamping : kUpperLoopDamping;
    // The floor of 1 keeps a distant loop from dropping to nothing: a distance volume of 4, less 5
    // for the ground, is -1 and becomes 1.
    StartAmbientLoop(ground ? type.GetLoopSound(source) : type.GetLoopSound2(source),
                     std::max(position_.DistanceVolume(at) - damping, 1));
  };

  // A stair has no sound of its own, but its torches have.
  if (HasSound(layer.objectType) || (ground && IsKind(layer.objectType, ObjectKind::Stair))) {
    listen(*layer.objectType, layer.objectObjectId);
  }
  if (!IsKind(layer.objectType, ObjectKind::Wall)) return;
  for (size_t side = 0; side < kSideCount; ++side) {
    if (HasSound(layer.sideType[side])) listen(*layer.sideType[side], layer.sideObjectId[side]);
  }
}

void Ambience::OfferAmbientSound(const SMapObjectType* type, Point at) {
  if (!IsKind(type, ObjectKind::AmbientSound) || !HasSound(type)) return;
  // For this kind, x0 says whether it sounds by day and y0 whether it sounds by night.
  const bool awake = (clock_.Now().IsDay() ? type->x0 : type->y0) != 0;
  // The first awake sound is taken outright; a later one replaces it on a toss.
  if (!awake || (ambientType_ && !TossCoin(context_.random))) return;
  ambientType_ = type;
  ambientSquare_ = at;
}

// Squares with the same sound at the same volume share one loop, so equal torches do not pile up.
// The same sound at another volume gets a loop of its own, and a name that finds no sound starts
// nothing.
void Ambience::StartAmbientLoop(std::string_view soundName, int volume) {
  SSoundRes* sound = context_.sounds.FindByName(soundName);
  const auto isSame = [&](const SSoundLoop& loop) {
    return loop.sound == sound && loop.volume == volume;
  };
  if (!sound || std::ranges::any_of(soundLoops_, isSame)) return;
  soundLoops_.push_back({sound, volume, context_.sounds.PlayLoopRecord(sound, volume)});
}

void Ambience::StartRainSound() {
  if (!weather_.IsRaining()) return;
  const bool heavy = weather_.GetRainIntensity() >= RainDrift::kHeavy;
  rainChannel_ = context_.sounds.PlayLoop(heavy ? "bsnd_rainheavy" : "bsnd_rain");
}

void Ambience::TickVoices() {
  const bool hasVoice = nearby_.HasVoice();
  const uint32_t second = context_.ui.clock.GetSeconds();
  // The comparison is strict: after a voice at second 100, the next can come at 111.
  if ((!hasVoice && !ambientType_) || second - lastVoiceSecond_ <= kSecondsBetweenVoices) return;
  lastVoiceSecond_ = second;

  if (hasVoice && (!ambientType_ || TossCoin(context_.random))) {
    nearby_.PlayVoice();
  } else {
    // ambientType_ is set here: without a voice the early return has seen to it, and with one the
    // toss is made only when it is set.
    context_.sounds.PlaySound(ambientType_->soundNames[0],
                              position_.DistanceVolume(ambientSquare_));
  }
}

std::string_view Ambience::GameMusicName() const {
  if (rounds_.IsFighting()) return "bmus_fight";
  if (!window_.IsSurface()) return "bmus_dungeon";
  return clock_.Now().IsDay() ? "bmus_surfaceday" : "bmus_surfacenight";
}

void Ambience::ChooseMusic() {
  const SState* screen = context_.ui.states.CurrentState();
  if (!screen) return;
  if (screen->MusicName() != musicName_ || musicState_ == MusicState::Stopped) {
    StopMusicStream();
    musicName_ = screen->MusicName();
    musicChannel_ = context_.sounds.PlayMusicByName(musicName_);
  } else if (musicState_ == MusicState::Paused) {
    context_.soundPlayer.ResumeChannel(musicChannel_);
  }
  musicState_ = MusicState::Playing;
}

void Ambience::PauseMusic() {
  // Pausing only from Playing keeps Stopped as it is; otherwise ChooseMusic would resume a channel
  // that is gone instead of starting the piece.
  if (musicState_ != MusicState::Playing) return;
  musicState_ = MusicState::Paused;
  context_.soundPlayer.PauseChannel(musicChannel_);
}

void Ambience::StopMusicStream() {
  musicState_ = MusicState::Stopped;
  context_.soundPlayer.StopMusicChannel(musicChannel_);
  musicChannel_ = kNoChannel;
}
