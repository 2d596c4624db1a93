/*
 * Turns the game's volume levels into the kit's and passes play, stop and pause requests to the
 * speaker. The player's volumes live in the preferences and apply to all sounds or all music,
 * while a sound's own level is set when it is played. Init opens the speaker before it sets the
 * volumes. Channels are addressed by handle, and a handle without a channel is ignored.
 */
#include "core/sound/sound_player.h"

#include <algorithm>

#include "core/clock/clock.h"
#include "core/preferences/preferences.h"
#include "core/sound/music_res.h"
#include "core/sound/sound_res.h"

namespace {

constexpr int kOutputRate = 44100;
constexpr int kMusicChannels = 3;
constexpr int kSoundChannels = 64;
constexpr uint32_t kTicksBetweenSongs = 10;

// Multiplies before dividing, since level / kLoudestLevel would be 0 for each level below 10.
// Level 0 gives 0 and level 10 gives kFullVolume.
int KitVolume(int level) { return level * kFullVolume / kLoudestLevel; }

}  // namespace

SSoundPlayer::SSoundPlayer(SoundStreamManager& streams, SPreferences& preferences, SClock& clock)
    : speaker_(streams), preferences_(preferences), clock_(clock) {}

void SSoundPlayer::Init() {
  // Set whatever Open achieves, so IsOpen tells that Init has run and not that a device was found.
  open_ = true;
  speaker_.Open(kOutputRate, kMusicChannels, kSoundChannels);
  SetMuted(false);
}

void SSoundPlayer::Close() {
  open_ = false;
  speaker_.Close();
}

void SSoundPlayer::SetVolumes(int soundVolume, int musicVolume) {
  preferences_.soundVolume = std::clamp(soundVolume, 0, kLoudestLevel);
  preferences_.musicVolume = std::clamp(musicVolume, 0, kLoudestLevel);
  speaker_.SetSoundVolume(KitVolume(preferences_.soundVolume));
  speaker_.SetMusicVolume(KitVolume(preferences_.musicVolume));
}

// Muting leaves the preferences alone, which is how unmuting can restore the volumes from them.
void SSoundPlayer::SetMuted(bool muted) {
  if (muted) {
    speaker_.SetSoundVolume(0);
    speaker_.SetMusicVolume(0);
  } else {
    SetVolumes(preferences_.soundVolume, preferences_.musicVolume);
  }
}

ChannelHandle SSoundPlayer::PlaySound(SSoundRes& sound, int level) {
  return Play(sound, level, false);
}

ChannelHandle SSoundPlayer::PlayLoop(SSoundRes& sound, int level) {
  return Play(sound, level, true);
}

ChannelHandle SSoundPlayer::Play(SSoundRes& sound, int level, bool loop) {
  if (level < 0 || level > kLoudestLevel || !sound.IsLoaded()) return kNoSound;
  return sound.Play(speaker_, KitVolume(level), loop);
}

ChannelHandle SSoundPlayer::PlayMusic(const SMusicRes& song, const SMusicBankRes& bank) {
  // The old music ends before the new song is loaded, so a song that fails to load leaves silence.
  speaker_.StopMusic();
  clock_.TaskDelay(kTicksBetweenSongs);
  hssMusic music;
  if (!music.Load(song.Module(), song.Patterns(), bank.Samples())) return kNoChannel;
  music.SetLoop(true);
  return speaker_.PlayMusic(music);
}

void SSoundPlayer::StopSoundChannel(ChannelHandle handle) {
  if (handle > kNoSound) StopMusicChannel(handle);
}

void SSoundPlayer::StopMusicChannel(ChannelHandle handle) {
  if (hssChannel* channel = speaker_.GetChannel(handle)) channel->Stop();
}

void SSoundPlayer::PauseChannel(ChannelHandle handle) {
  if (hssChannel* channel = speaker_.GetChannel(handle)) channel->Pause();
}

void SSoundPlayer::ResumeChannel(ChannelHandle handle) {
  if (hssChannel* channel = speaker_.GetChannel(handle)) channel->Resume();
}
