#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry/geometry.h"
#include "core/sound/sound_player.h"
#include "game/roles/screen_roles.h"
#include "script/square_update.h"

class GameClock;
class MonsterRounds;
class NearbyMonsters;
class SMapObjectType;
class SquareWindow;
class Weather;
struct GameContext;
struct PlayerPosition;
struct SquareLayer;
struct WorldContext;

// All that is heard without anybody doing anything: the loops of fires and fountains, the rain, the
// occasional bird or growl, and the music.
class Ambience final : public GameSound {
 public:
  Ambience(const GameContext& context, WorldContext& world, PlayerPosition& position,
           GameClock& clock, Weather& weather, SquareWindow& window, NearbyMonsters& nearby,
           MonsterRounds& rounds)
      : context_(context),
        world_(world),
        position_(position),
        clock_(clock),
        weather_(weather),
        window_(window),
        nearby_(nearby),
        rounds_(rounds) {}

  // Forgets the loops without stopping them. The music plays on.
  void Reset();

  // Starts everything anew for the player's square. It also counts a fight down.
  void UpdateSounds();
  void StopAmbientSounds(Music music) override;
  // Each frame: now and then plays a monster's voice, or the sound of something nearby.
  void TickVoices();

  // Plays, or resumes, the current screen's music.
  void ChooseMusic() override;
  void StopMusicStream() override;
  // What suits the place, the hour and the danger.
  std::string_view GameMusicName() const;

 private:
  struct SSoundLoop {
    const SSoundRes* sound = nullptr;
    int volume = 0;
    ChannelHandle channel = kNoSound;
  };
  enum class MusicState { Playing, Paused, Stopped };

  void ListenTo(Point at, const SquareLayer& layer, Storey storey);
  void OfferAmbientSound(const SMapObjectType* type, Point at);
  void StartAmbientLoop(std::string_view soundName, int volume);
  void StartRainSound();
  void PauseMusic();

  const GameContext& context_;
  WorldContext& world_;
  PlayerPosition& position_;
  GameClock& clock_;
  Weather& weather_;
  SquareWindow& window_;
  NearbyMonsters& nearby_;
  MonsterRounds& rounds_;
  std::vector<SSoundLoop> soundLoops_;
  ChannelHandle rainChannel_ = kNoSound;

  const SMapObjectType* ambientType_ = nullptr;
  Point ambientSquare_;
  uint32_t lastVoiceSecond_ = 0;

  std::string musicName_;
  ChannelHandle musicChannel_ = kNoChannel;
  MusicState musicState_ = MusicState::Stopped;
};
