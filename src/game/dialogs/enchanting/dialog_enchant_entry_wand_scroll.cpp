/*
 * Builds the editor for a wand's or scroll's entry and writes what the player picks straight into
 * the working copy `entry_`. Open fixes the kind and the use, places the controls and fills the
 * spell list last, since the selection made there decides whether the skill field shows. From then
 * on a click on a spell or a number changes the copy and refreshes the needed storage through
 * ShowNeeded.
 */
#include "game/dialogs/enchanting/dialog_enchant_entry_wand_scroll.h"

#include <algorithm>
#include <cstdint>

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"

namespace {

constexpr int kSpellsId = EnchantWandEntryControls::kSpells;
constexpr int kSpellsCaptionId = EnchantWandEntryControls::kCaption;
constexpr int kPageUpId = EnchantWandEntryControls::kUp;
constexpr int kPageDownId = EnchantWandEntryControls::kDown;
constexpr NumberField::Ids kChargesIds{.caption = EnchantWandEntryControls::kChargesCaption,
                                       .box = EnchantWandEntryControls::kBox[0],
                                       .number = EnchantWandEntryControls::kCharges,
                                       .lower = EnchantWandEntryControls::kSteps[1],
                                       .raise = EnchantWandEntryControls::kSteps[0]};
constexpr NumberField::Ids kSkillIds{.caption = EnchantWandEntryControls::kSkillCaption,
                                     .box = EnchantWandEntryControls::kBox[1],
                                     .number = EnchantWandEntryControls::kSkill,
                                     .lower = EnchantWandEntryControls::kSteps[3],
                                     .raise = EnchantWandEntryControls::kSteps[2]};
constexpr int kTenMoreId = EnchantWandEntryControls::kSteps[4];
constexpr int kTenLessId = EnchantWandEntryControls::kSteps[5];

constexpr int kMostCharges = 100;
constexpr int kHighestSkill = 100;

}  // namespace

void SDialogEnchantEntryWandScroll::Open(const SEffect& entry, int availableStorage,
                                         DescriptionMode mode) {
  BeginEditing(Layout::EnchantWandEntry, entry, availableStorage, mode);
  entry_.kind = EffectKind::CastSpell;
  entry_.useClass = UseClass::OnUse;
  // Both numbers start at 1 because the fields count from 1 and call their handlers only after a
  // click. A 0 left in the entry would stay there until the player touched the arrows.
  entry_.magnitude = std::max<int16_t>(entry_.magnitude, 1);
  entry_.magnitudePerLevel = std::max<int16_t>(entry_.magnitudePerLevel, 1);

  AddLabel(kSpellsCaptionId, "Spells:");
  Place(spells_, kSpellsId).Setup(kBodyText.On(kBlack));
  spells_.PlaceArrows(kPageUpId, kPageDownId, kUpDownArrows).OnSelect([this] { OnSpellChosen(); });
  PlaceNumbers();
  // With no spell name in the entry, OK answers like Cancel, so the entry without a spell is
  // discarded.
  On(kOkId, Click::Confirm, [this] { return Answer(entry_.text.empty() ? kCancelId : kOkId); });
  FillSpells();
}

void SDialogEnchantEntryWandScroll::PlaceNumbers() {
  charges_.Place(*this, kChargesIds, "Charges:", [this](int charges) {
    entry_.magnitude = static_cast<int16_t>(charges);
    ShowNeeded();
  });
  // Set runs for a scroll as well, though its field is then hidden. A scroll's magnitude therefore
  // stays as Open left it, at 1 or more.
  charges_.Set(entry_.magnitude, kMostCharges);
  charges_.SetVisible(mode_ == DescriptionMode::Wand);

  skill_.Place(*this, kSkillIds, "Skill:", [this](int skill) {
    entry_.magnitudePerLevel = static_cast<int16_t>(skill);
    ShowNeeded();
  });
  skill_.PlaceTens(*this, kTenLessId, kTenMoreId).Set(entry_.magnitudePerLevel, kHighestSkill);
}

// A row shows the display name but carries the script name as its key. The key is what goes into
// `entry_.text` and what the spell lookup needs.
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
  // Handles the opening selection like a click, so that the entry, the skill field and the needed
  // storage agree with the list from the start.
  OnSpellChosen();
}

void SDialogEnchantEntryWandScroll::OnSpellChosen() {
  entry_.text = spells_.GetRowKey();
  const SSpell* spell = context_.content.spells.FindByName(entry_.text);
  // The lookup gives null when the key names no spell, and the skill field is then hidden. Hiding
  // it does not reset `entry_.magnitudePerLevel`, which keeps its last number.
  skill_.SetVisible(spell != nullptr && spell->IsSkillDependent());
  ShowNeeded();
}
