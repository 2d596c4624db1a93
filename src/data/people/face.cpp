/*
 * Reads or writes one face; before version 11 selectable is skipped and keeps its value.
 */
#include "data/people/face.h"

namespace {

constexpr uint8_t kFaceTag = 38;
constexpr int kVersionWithSelectable = 11;

}  // namespace

void SFace::Serialize(SStream& stream, int version) {
  stream.Tag(kFaceTag);
  stream.Name(name);
  if (version >= kVersionWithSelectable) stream.Value8(selectable);
}
