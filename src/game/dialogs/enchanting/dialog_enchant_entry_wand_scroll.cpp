#include "game/dialogs/enchanting/dialog_enchant_entry_wand_scroll.h"

#include <algorithm>
#include <cstdint>

#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"

namespace {

constexpr int kSpellsId = 215;
constexpr int kSpellsCaptionId = 236;
constexpr int kPageUpId = 241;
constexpr int kPageDownId = 242;
constexpr NumberField::Ids kChargesIds{
    .caption = 237, .box = 251, .number = 239, .lower = 244, .raise = 243};
constexpr NumberField::Ids kSkillIds{
    .caption = 238, .box = 252, .number = 240, .lower = 246, .raise = 245};
constexpr int kTenMoreId = 253;
constexpr int kTenLessId = 254;

constexpr int kMostCharges = 100;
constexpr int kHighestSkill = 100;

}  // namespace

void SDialogEnchantEntryWandScroll::Open(const SEffect& entry, int availableStorage,
                                         DescriptionMode mode) {
  BeginEditing(Layout::EnchantWandEntry, entry, availableStorage, mode);
  entry_.kind = EffectKind::CastSpell;
  entry_.useClass = UseClass::OnUse;
  entry_.magnitude = std::max<int16_t>(entry_.magnitude, 1);
  entry_.magnitudePerLevel = std::max<int16_t>(entry_.magnitudePerLevel, 1);

  AddLabel(kSpellsCaptionId, "Spells:");
  Place(spells_, kSpellsId).Setup(kBodyText.On(kBlack));
  spells_.PlaceArrows(kPageUpId, kPageDownId, kUpDownArrows).OnSelect([this] { OnSpellChosen(); });
  PlaceNumbers();
  On(kOkId, Click::Confirm, [this] { return Answer(entry_.text.empty() ? kCancelId : kOkId); });
  FillSpells();
}

void SDialogEnchantEntryWandScroll::PlaceNumbers() {
  charges_.Place(*this, kChargesIds, "Charges:", [this](int charges) {
    entry_.magnitude = static_cast<int16_t>(charges);
    ShowNeeded();
  });
  charges_.Set(entry_.magnitude, kMostCharges);
  charges_.SetVisible(mode_ == DescriptionMode::Wand);

  skill_.Place(*this, kSkillIds, "Skill:", [this](int skill) {
    entry_.magnitudePerLevel = static_cast<int16_t>(skill);
    ShowNeeded();
  });
  skill_.PlaceTens(*this, kTenLessId, kTenMoreId).Set(entry_.magnitudePerLevel, kHighestSkill);
}

void SDialogEnchantEntryWandScroll::FillSpells() {
  spells_.Clear();
  for (const SpellSchool school : kAllSpellSchools) {
    if (school == SpellSchool::MagicItems) continue;
    for (const SSpell* spell : context_.player.GetSpells(school)) {
      spells_.AddRow({.text = spell->displayName, .key = spell->name.GetText()});
    }
  }
  spells_.Refresh();
  spells_.SelectByText(entry_.text);
  OnSpellChosen();
}

void SDialogEnchantEntryWandScroll::OnSpellChosen() {
  entry_.text = spells_.GetRowKey();
  const SSpell* spell = context_.content.spells.FindByName(entry_.text);
  skill_.SetVisible(spell != nullptr && spell->IsSkillDependent());
  ShowNeeded();
}
