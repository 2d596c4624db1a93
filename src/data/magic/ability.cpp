/*
 * Turns an ability's effects into text through DescribeTraits, whole or one page at a time, and
 * streams its record.
 */
#include "data/magic/ability.h"

#include <algorithm>

namespace {

constexpr uint8_t kAbilityTag = 11;

}  // namespace

std::string SAbility::Describe(const GameContent& content) const {
  return DescribeTraits(content, effects, DescriptionMode::Ability);
}

void SAbility::AppendEffectTexts(const GameContent& content, ScreenType screenType,
                                 std::string& out, int first, int end) const {
  const int stop = std::clamp(end, 0, static_cast<int>(effects.size()));
  // Clamping to stop keeps the span within the list: with 5 effects, 3 and 9 give the last two,
  // and a first beyond the end gives none.
  const int start = std::clamp(first, 0, stop);
  out += DescribeTraits(content, std::span(effects).subspan(start, stop - start),
                        DescriptionMode::Ability,
                        screenType == ScreenType::Small ? NameLength::Shortest : NameLength::Full);
}

void SAbility::Serialize(SStream& stream, int version) {
  stream.Tag(kAbilityTag);
  stream.Name(name);
  stream.String(displayName);
  SerializeEffects(stream, version, effects);
}
