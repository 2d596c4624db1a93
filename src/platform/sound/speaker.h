#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/sound/voice.h"

class SoundStreamManager;
class hssMusic;
class hssSound;
enum class SoundStreamRef : uint32_t;

// Music channels are numbered from 0, and the sound channels follow them.
using ChannelHandle = int;
inline constexpr ChannelHandle kNoChannel = -1;

// One channel of the mixer. Once Stop has returned, the mixer no longer reads what it played.
class hssChannel {
 public:
  explicit hssChannel(std::mutex& lock) : lock_(lock) {}

  void Stop();
  // A paused channel keeps its position.
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  // Paused or not.
  bool IsBusy() const;

 private:
  friend class hssSpeaker;

  void Play(std::unique_ptr<Voice> voice, int volume, const hssSound* sound);
  void SetPaused(bool paused);
  // The caller holds the lock. `groupVolume` is that of all sounds or of all music.
  void MixInto(std::span<int32_t> sum, std::span<int16_t> scratch, int groupVolume);

  std::mutex& lock_;
  // Stays when it has ended, for the audio thread frees nothing.
  std::unique_ptr<Voice> voice_;
  const hssSound* sound_ = nullptr;
  int volume_ = 0;
  bool busy_ = false;
  bool paused_ = false;
};

// The mixer: sums its channels into one stream of 16-bit mono sound. It mixes on the audio thread;
// every operation here is for the game's thread.
class hssSpeaker {
 public:
  explicit hssSpeaker(SoundStreamManager& streams) : streams_(streams) {}
  hssSpeaker(const hssSpeaker&) = delete;
  hssSpeaker& operator=(const hssSpeaker&) = delete;
  ~hssSpeaker() { Close(); }

  // False when there is no sound device; nothing plays then.
  bool Open(int rate, int musicChannels, int soundChannels);
  void Close();

  void SetSoundVolume(int volume);
  void SetMusicVolume(int volume);

  // These take any free channel. kNoChannel when there is none, or nothing to play.
  ChannelHandle PlaySound(const hssSound& sound);
  ChannelHandle PlayMusic(const hssMusic& music);

  // Null for a handle that names none.
  hssChannel* GetChannel(ChannelHandle handle);

  // Stops every channel that plays this sound.
  void StopSound(const hssSound& sound);
  void StopSounds() { ForEach(SoundChannels(), &hssChannel::Stop); }
  void PauseSounds() { ForEach(SoundChannels(), &hssChannel::Pause); }
  void ResumeSounds() { ForEach(SoundChannels(), &hssChannel::Resume); }
  void StopMusic() { ForEach(MusicChannels(), &hssChannel::Stop); }
  void PauseMusic() { ForEach(MusicChannels(), &hssChannel::Pause); }
  void ResumeMusic() { ForEach(MusicChannels(), &hssChannel::Resume); }

  void PauseStream() { SetStreamPaused(true); }
  void ResumeStream() { SetStreamPaused(false); }

 private:
  static void ForEach(std::span<hssChannel> channels, void (hssChannel::*operation)());

  std::span<hssChannel> MusicChannels() { return std::span(channels_).first(musicChannels_); }
  std::span<hssChannel> SoundChannels() { return std::span(channels_).subspan(musicChannels_); }
  ChannelHandle PlayOn(std::span<hssChannel> channels, std::unique_ptr<Voice> voice, int volume,
                       const hssSound* sound);
  void SetStreamPaused(bool paused);
  void Mix(std::span<int16_t> output);

  SoundStreamManager& streams_;
  std::optional<SoundStreamRef> stream_;
  std::mutex lock_;
  std::vector<hssChannel> channels_;
  size_t musicChannels_ = 0;
  int rate_ = 0;
  int soundVolume_ = kFullVolume;
  int musicVolume_ = kFullVolume;
};
