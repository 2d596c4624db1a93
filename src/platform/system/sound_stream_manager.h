#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/host.h"

enum class SoundStreamRef : uint32_t {};

// Sound output: each stream asks its call-back for samples, on the host's audio thread.
class SoundStreamManager {
 public:
  explicit SoundStreamManager(Host& host) : host_(host) {}

  // The stream starts out stopped. Nothing when the host has no sound.
  std::optional<SoundStreamRef> SndStreamCreate(SoundFormat format, SoundCallback callback);
  SysError SndStreamStart(SoundStreamRef stream);
  // A paused stream plays silence. This never waits, so it is safe under the call-back's lock.
  SysError SndStreamPause(SoundStreamRef stream, bool pause);
  // These two wait for a running call-back: do not hold its lock.
  SysError SndStreamStop(SoundStreamRef stream);
  SysError SndStreamDelete(SoundStreamRef stream);

 private:
  struct Stream {
    std::atomic<bool> paused = false;
    std::unique_ptr<AudioOutput> output;  // Last, so that it stops before the flag goes.
  };

  SysError SetRunning(SoundStreamRef stream, bool running);

  Host& host_;
  std::map<SoundStreamRef, Stream> streams_;
  uint32_t lastRef_ = 0;
};
