/*
 * Turns a disease's effects into text through DescribeTraits, and streams its record in one field
 * order for reading and writing.
 */
#include "data/magic/disease.h"

namespace {

constexpr uint8_t kDiseaseTag = 13;

}  // namespace

std::string SDisease::Describe(const GameContent& content) const {
  return DescribeTraits(content, effects, DescriptionMode::Disease);
}

void SDisease::Serialize(SStream& stream, int version) {
  stream.Tag(kDiseaseTag);
  stream.Name(name);
  stream.String(displayName);
  stream.Value8(severity);
  SerializeEffects(stream, version, effects);
}
