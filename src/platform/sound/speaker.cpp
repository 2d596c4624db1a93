/*
 * Mixes voices on a fixed set of channels into one mono stream. PlaySound and PlayMusic have a
 * voice made and put it on the first free channel of their group; the audio callback runs Mix,
 * which adds up the channels in blocks and clamps the result to 16 bits. The channels share the
 * speaker's lock_, under which voices are swapped and mixed. The channel list itself changes only
 * while no stream runs.
 */
#include "platform/sound/speaker.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/sound/music.h"
#include "platform/sound/sound.h"
#include "platform/system/sound_stream_manager.h"

namespace {

constexpr size_t kFramesAtATime = 256;

int ClampVolume(int volume) { return std::clamp(volume, 0, kFullVolume); }

int16_t Saturate(int32_t sum) {
  using Limits = std::numeric_limits<int16_t>;
  return static_cast<int16_t>(std::clamp<int32_t>(sum, Limits::min(), Limits::max()));
}

}  // namespace

void hssChannel::Stop() { Play(nullptr, 0, nullptr); }

bool hssChannel::IsBusy() const {
  const std::scoped_lock guard(lock_);
  return busy_;
}

// The old voice leaves with the argument, after the lock has been given back.
void hssChannel::Play(std::unique_ptr<Voice> voice, int volume, const hssSound* sound) {
  const std::scoped_lock guard(lock_);
  voice_.swap(voice);
  sound_ = sound;
  volume_ = ClampVolume(volume);
  busy_ = voice_ != nullptr;
  paused_ = false;
}

void hssChannel::SetPaused(bool paused) {
  const std::scoped_lock guard(lock_);
  paused_ = paused;
}

void hssChannel::MixInto(std::span<int32_t> sum, std::span<int16_t> scratch, int groupVolume) {
  if (!busy_ || paused_) return;
  const size_t count = voice_->Render(scratch);
  // A short render means that the voice has ended: 100 frames of 256 are still mixed, and the
  // channel becomes free.
  busy_ = count == scratch.size();
  for (size_t i = 0; i < count; ++i) {
    // A sample of 1000 at volume 32 in a group at 64 adds 500. Dividing last keeps the precision.
    sum[i] += scratch[i] * volume_ * groupVolume / (kFullVolume * kFullVolume);
  }
}

bool hssSpeaker::Open(int rate, int musicChannels, int soundChannels) {
  Close();
  stream_ = streams_.SndStreamCreate({.sampleRate = rate, .channels = 1},
                                     [this](std::span<int16_t> output) { Mix(output); });
  if (!stream_) return false;
  rate_ = rate;
  musicChannels_ = musicChannels;
  // Filled before the stream starts, since a growing vector moves the channels that Mix walks.
  for (int i = 0; i < musicChannels + soundChannels; ++i) channels_.emplace_back(lock_);
  streams_.SndStreamStart(*stream_);
  return true;
}

void hssSpeaker::Close() {
  if (!stream_) return;
  // The stream goes first, as its callback reads the channels. Pointers from GetChannel end with
  // the clear.
  streams_.SndStreamStop(*stream_);
  streams_.SndStreamDelete(*stream_);
  stream_.reset();
  channels_.clear();
  musicChannels_ = 0;
}

void hssSpeaker::SetSoundVolume(int volume) {
  const std::scoped_lock guard(lock_);
  soundVolume_ = ClampVolume(volume);
}

void hssSpeaker::SetMusicVolume(int volume) {
  const std::scoped_lock guard(lock_);
  musicVolume_ = ClampVolume(volume);
}

ChannelHandle hssSpeaker::PlaySound(const hssSound& sound) {
  if (!stream_) return kNoChannel;
  return PlayOn(SoundChannels(), sound.Start(rate_), sound.Volume(), &sound);
}

ChannelHandle hssSpeaker::PlayMusic(const hssMusic& music) {
  if (!stream_) return kNoChannel;
  return PlayOn(MusicChannels(), music.Start(rate_), kFullVolume, nullptr);
}

ChannelHandle hssSpeaker::PlayOn(std::span<hssChannel> channels, std::unique_ptr<Voice> voice,
                                 int volume, const hssSound* sound) {
  // Only the game's thread makes a channel busy and the mixer only frees one, so what is found
  // free stays free until Play.
  const auto free = std::ranges::find(channels, false, &hssChannel::IsBusy);
  if (!voice || free == channels.end()) return kNoChannel;
  free->Play(std::move(voice), volume, sound);
  // Counted over both groups: with 2 music channels, the first sound channel has handle 2.
  return static_cast<ChannelHandle>(&*free - channels_.data());
}

hssChannel* hssSpeaker::GetChannel(ChannelHandle handle) {
  return handle >= 0 && handle < std::ssize(channels_) ? &channels_[handle] : nullptr;
}

void hssSpeaker::StopSound(const hssSound& sound) {
  for (hssChannel& channel : SoundChannels()) {
    // sound_ stays after a voice has ended, so this also drops an ended voice that still refers to
    // the sound's bytes.
    if (channel.sound_ == &sound) channel.Stop();
  }
}

void hssSpeaker::ForEach(std::span<hssChannel> channels, void (hssChannel::*operation)()) {
  for (hssChannel& channel : channels) (channel.*operation)();
}

void hssSpeaker::SetStreamPaused(bool paused) {
  const std::scoped_lock guard(lock_);
  if (stream_) streams_.SndStreamPause(*stream_, paused);
}

void hssSpeaker::Mix(std::span<int16_t> output) {
  const std::scoped_lock guard(lock_);
  while (!output.empty()) {
    // The output itself serves each channel as scratch before the sum lands in it.
    const std::span<int16_t> frames = output.first(std::min(output.size(), kFramesAtATime));
    // Starts at zero for each block; 600 frames are mixed as 256, 256 and 88.
    std::array<int32_t, kFramesAtATime> sum{};
    for (hssChannel& channel : MusicChannels()) channel.MixInto(sum, frames, musicVolume_);
    for (hssChannel& channel : SoundChannels()) channel.MixInto(sum, frames, soundVolume_);
    std::ranges::transform(std::span(sum).first(frames.size()), frames.begin(), Saturate);
    output = output.subspan(frames.size());
  }
}
