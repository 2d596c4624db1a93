#pragma once

#include <string_view>
#include <vector>

#include "data/magic/effect_kind.h"

// The names of the effect kinds, and which kinds an effect may have in each setting. It is built
// in and never changes.
class SEffectKindTable {
 public:
  // Empty for a number that is no kind.
  static std::string_view GetName(EffectKind kind);

  // The kinds that the mode allows, in the order in which they are offered.
  static std::vector<EffectKind> GetKinds(DescriptionMode mode);
  // Only those of them that act in the given way.
  static std::vector<EffectKind> GetKinds(DescriptionMode mode, UseClass useClass);
  // How the kind acts in the mode; None when the mode does not allow it.
  static UseClass GetUseClass(DescriptionMode mode, EffectKind kind);
};
