/*
 * Reads and writes animations through one symmetrical routine per type, and locks or unlocks the
 * pictures of all frames together.
 */
#include "data/scenery/anim.h"

#include "core/resources/resource_dir.h"

namespace {

constexpr uint8_t kAnimTag = 58;
constexpr int kVersionWithMusic = 112;

}  // namespace

void SAnimFrame::Serialize(SStream& stream) {
  stream.String(picture);
  stream.Value16(x);
  stream.Value16(y);
  stream.Value16(duration);
}

void SAnim::LockPictures(SResourceDir& resources) const {
  for (const SAnimFrame& frame : frames) resources.LockPicture(frame.picture);
}

void SAnim::UnlockPictures(SResourceDir& resources) const {
  for (const SAnimFrame& frame : frames) resources.UnlockPicture(frame.picture);
}

void SAnim::Serialize(SStream& stream, int version) {
  stream.Tag(kAnimTag);
  stream.Name(name);
  // Data from before version 112 has no such string, and reading one there would eat into the
  // frame list that follows.
  if (version >= kVersionWithMusic) stream.String(music);
  stream.List16(frames, [&](SAnimFrame& frame) { frame.Serialize(stream); });
}
