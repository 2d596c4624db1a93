#pragma once

#include <memory>

#include "platform/host.h"

// The default audio device; null when there is none.
std::unique_ptr<AudioOutput> OpenSdlAudio(SoundFormat format, SoundCallback callback);
