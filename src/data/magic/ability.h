#pragma once

#include <string>
#include <vector>

#include "core/layouts/screen_type.h"
#include "core/names/name.h"
#include "data/magic/effect.h"
#include "data/tables/content_table.h"

class SPlayer;

// A lasting trait of the player, given by the race or by a script.
struct SAbility {
  SName name;
  std::string displayName;
  std::vector<SEffect> effects;

  // One line for each effect, the numbers in number glyphs.
  std::string Describe(const GameContent& content) const;
  // The same for one page, the effects first..end-1, with names that fit the screen.
  void AppendEffectTexts(const GameContent& content, ScreenType screenType, std::string& out,
                         int first, int end) const;
  // Gives the player the effects and teaches the spells.
  void Apply(SPlayer& player) const;

  void Serialize(SStream& stream, int version);
};

class SAbilityTable : public ContentTable<SAbility, SectionTag::Abilities> {};
