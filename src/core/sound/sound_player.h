#pragma once

#include <cstdint>

#include "platform/sound/speaker.h"

class SClock;
class SMusicBankRes;
class SMusicRes;
class SSoundRes;
struct SPreferences;

// Sounds are played at a level from 0 to this.
inline constexpr int kLoudestLevel = 10;
// The system ticks in which the sound that is already mixed plays out.
inline constexpr uint32_t kSilenceTicks = 10;

// What a request for a sound that does not exist answers. Any handle at or below it is no sound's.
inline constexpr ChannelHandle kNoSound = 0;

// The game's sound manager: it owns the speaker and applies the player's volumes. Without a sound
// device every request fails and the game plays on in silence.
class SSoundPlayer {
 public:
  SSoundPlayer(SoundStreamManager& streams, SPreferences& preferences, SClock& clock);

  // Opens the speaker at the preferences' volumes.
  void Init();
  void Close();
  bool IsOpen() const { return open_; }

  // Each from 0 to 10. They are stored in the preferences, but those are not saved.
  void SetVolumes(int soundVolume, int musicVolume);
  void SetMuted(bool muted);

  // The sound must be loaded.
  ChannelHandle PlaySound(SSoundRes& sound, int level = kLoudestLevel);
  ChannelHandle PlayLoop(SSoundRes& sound, int level = kLoudestLevel);
  // Replaces the music with this song, which loops. kNoChannel when it cannot be played.
  ChannelHandle PlayMusic(const SMusicRes& song, const SMusicBankRes& bank);

  void StopSounds() { speaker_.StopSounds(); }
  void StopMusic() { speaker_.StopMusic(); }
  // kNoSound is also the number of the first music channel, so this leaves it alone.
  void StopSoundChannel(ChannelHandle handle);
  void StopMusicChannel(ChannelHandle handle);
  void PauseChannel(ChannelHandle handle);
  void ResumeChannel(ChannelHandle handle);

  // For pausing all sounds, all music or the whole stream.
  hssSpeaker& Speaker() { return speaker_; }

 private:
  ChannelHandle Play(SSoundRes& sound, int level, bool loop);

  hssSpeaker speaker_;
  SPreferences& preferences_;
  SClock& clock_;
  bool open_ = false;
};
