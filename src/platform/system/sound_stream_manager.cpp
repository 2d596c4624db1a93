/*
 * Gives out numbered sound streams, each pairing an output of the host with a pause flag. The
 * host's audio thread reads the flag at each request for samples, while the other calls look a
 * stream up by its number and reject an unknown one.
 */
#include "platform/system/sound_stream_manager.h"

#include <algorithm>
#include <utility>

std::optional<SoundStreamRef> SoundStreamManager::SndStreamCreate(SoundFormat format,
                                                                  SoundCallback callback) {
  const SoundStreamRef ref{++lastRef_};
  // The call-back keeps this reference. Entries of a std::map stay in place when others come or
  // go, so it holds until the stream itself is erased.
  Stream& stream = streams_[ref];
  stream.output =
      host_.OpenAudio(format, [&stream, fill = std::move(callback)](std::span<int16_t> samples) {
        if (stream.paused) {
          // The application's call-back is not asked while paused, so it does not advance.
          std::ranges::fill(samples, 0);
        } else {
          fill(samples);
        }
      });
  if (stream.output) return ref;
  streams_.erase(ref);
  return std::nullopt;
}

SysError SoundStreamManager::SndStreamStart(SoundStreamRef stream) {
  return SetRunning(stream, true);
}

SysError SoundStreamManager::SndStreamPause(SoundStreamRef stream, bool pause) {
  if (!streams_.contains(stream)) return SysError::InvalidParameter;
  streams_.at(stream).paused = pause;
  return SysError::None;
}

SysError SoundStreamManager::SndStreamStop(SoundStreamRef stream) {
  return SetRunning(stream, false);
}

SysError SoundStreamManager::SndStreamDelete(SoundStreamRef stream) {
  return streams_.erase(stream) > 0 ? SysError::None : SysError::InvalidParameter;
}

SysError SoundStreamManager::SetRunning(SoundStreamRef stream, bool running) {
  if (!streams_.contains(stream)) return SysError::InvalidParameter;
  streams_.at(stream).output->SetRunning(running);
  return SysError::None;
}
