/*
 * Edits one effect for a piece of gear: when it works, its kind, its value and its target. The
 * working copy is entry_, and changes run down a chain. A new use class refills the kinds, a new
 * kind refits the value and refills the targets, and a new target or value ends in ShowNeeded.
 * Open sets the chain off once through FillKindList, after the controls are placed, so that entry_
 * agrees with the screen from the start.
 */
#include "game/dialogs/enchanting/dialog_enchant_entry_other.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/layouts/control_ids.h"
#include "data/magic/effect_kind_table.h"
#include "game/dialogs/enchanting/entry_rules.h"
#include "game/game_context.h"
#include "ui/controls/topic_button_ctrl.h"

namespace {

constexpr int kKindsCaptionId = EnchantGearEntryControls::kKindsCaption;
constexpr int kKindsId = EnchantGearEntryControls::kKinds;
constexpr int kKindsUpId = EnchantGearEntryControls::kUp[0];
constexpr int kKindsDownId = EnchantGearEntryControls::kDown[0];
constexpr NumberField::Ids kValueIds{.caption = EnchantGearEntryControls::kValueCaption,
                                     .box = EnchantGearEntryControls::kBox,
                                     .number = EnchantGearEntryControls::kValue,
                                     .lower = EnchantGearEntryControls::kSteps[1],
                                     .raise = EnchantGearEntryControls::kSteps[0]};
constexpr int kTenMoreId = EnchantGearEntryControls::kSteps[2];
constexpr int kTenLessId = EnchantGearEntryControls::kSteps[3];
constexpr int kTypeCaptionId = EnchantGearEntryControls::kTypeCaption;
constexpr int kConstantId = EnchantGearEntryControls::kConstant;
constexpr int kStrikeId = EnchantGearEntryControls::kStrike;
constexpr int kTargetsCaptionId = EnchantGearEntryControls::kTargetsCaption;
constexpr int kTargetsId = EnchantGearEntryControls::kTargets;
constexpr int kTargetsUpId = EnchantGearEntryControls::kUp[1];
constexpr int kTargetsDownId = EnchantGearEntryControls::kDown[1];

}  // namespace

void SDialogEnchantEntryOther::Open(const SEffect& entry, int availableStorage,
                                    DescriptionMode mode) {
  BeginEditing(Layout::EnchantGearEntry, entry, availableStorage, mode);
  // Just these two modes offer the choice between constant and strike. In the others the entry
  // keeps the use class it came with.
  if (mode == DescriptionMode::Weapon || mode == DescriptionMode::Staff) PlaceUseClasses();
  AddLabel(kKindsCaptionId, "Enchant types:");
  Place(kinds_, kKindsId).Setup(kBodyText.On(kBlack));
  kinds_.PlaceArrows(kKindsUpId, kKindsDownId, kUpDownArrows).OnSelect([this] { OnKindChosen(); });
  Place(targetsCaption_, kTargetsCaptionId).Setup("Enchant data:");
  Place(targets_, kTargetsId).Setup(kBodyText.On(kBlack));
  targets_.PlaceArrows(kTargetsUpId, kTargetsDownId, kUpDownArrows).OnSelect([this] {
    OnTargetChosen();
  });
  value_.Place(*this, kValueIds, "Value:", [this](int shown) { ChangeValue(shown); })
      .PlaceTens(*this, kTenLessId, kTenMoreId);
  FillKindList();
}

void SDialogEnchantEntryOther::PlaceUseClasses() {
  AddLabel(kTypeCaptionId, "Type:");
  useClasses_.Begin(*this, [this](int useClass) {
    // Stored before the refill, because FillKindList asks for the kinds that go with
    // entry_.useClass.
    entry_.useClass = static_cast<UseClass>(useClass);
    FillKindList();
  });
  useClasses_.Add(Add<STopicButtonCtrl>(kConstantId).Setup("Constant", kBodyText),
                  static_cast<int>(UseClass::Constant));
  useClasses_.Add(Add<STopicButtonCtrl>(kStrikeId).Setup("Strike", kBodyText),
                  static_cast<int>(UseClass::OnStrike));
  useClasses_.Select(static_cast<int>(entry_.useClass));
}

void SDialogEnchantEntryOther::FillKindList() {
  kinds_.Clear();
  for (const EffectKind kind : SEffectKindTable::GetKinds(mode_, entry_.useClass)) {
    kinds_.AddRow(
        {.text = std::string(SEffectKindTable::GetName(kind)), .data = static_cast<int>(kind)});
  }
  kinds_.Refresh();
  // The old kind may be missing from the new list. OnKindChosen then reads whichever row is
  // selected, so the entry follows the list.
  kinds_.SelectByData(static_cast<int>(entry_.kind));
  OnKindChosen();
}

// The value and the target carry over from the last kind as far as they fit the new one.
void SDialogEnchantEntryOther::OnKindChosen() {
  entry_.kind = static_cast<EffectKind>(kinds_.GetRowData());
  const EntryRule rule = EntryRule::Of(entry_.kind);
  // Converting to the shown value and back fits the old magnitude to the new kind's rule. The
  // field and the entry thus start from the same value, even where the field is then hidden.
  const int shown = rule.Shown(entry_.magnitude);
  entry_.magnitude = rule.Stored(shown);
  value_.Set(shown, rule.maximum);
  value_.SetVisible(rule.IsAdjustable());
  FillTargets();
  // Needed after each refill, as FillTargets only selects a row. It runs for hidden targets too,
  // so that the index and text of the last kind don't linger in the entry.
  OnTargetChosen();
}

void SDialogEnchantEntryOther::FillTargets() {
  const TargetKind kind = EntryRule::Of(entry_.kind).target;
  // The first row is the fallback when the old target isn't among the new ones.
  int selection = 0;
  targets_.Clear();
  for (const EnchantTarget& target : ListTargets(kind, context_.content)) {
    // Index and name must both match. The count is read before the row is added, so it is the
    // number this target's row is about to get.
    if (target.index == entry_.index && target.name == entry_.text) selection = targets_.RowCount();
    targets_.AddRow({.text = target.caption, .key = target.name, .data = target.index});
  }
  targets_.Refresh();
  targets_.SetSelection(selection);
  // The two arrows are controls of their own and have to be shown or hidden along with the list
  // and its caption.
  for (SCtrl* ctrl : std::initializer_list<SCtrl*>{
           &targetsCaption_, &targets_, &targets_.Arrows().Previous(), &targets_.Arrows().Next()}) {
    ctrl->SetVisible(kind != TargetKind::None);
  }
}

void SDialogEnchantEntryOther::OnTargetChosen() {
  // The entry keeps the index in eight bits, so a target's index must lie between 0 and 255; 300
  // would turn into 44.
  entry_.index = static_cast<uint8_t>(targets_.GetRowData());
  entry_.text = targets_.GetRowKey();
  ShowNeeded();
}

void SDialogEnchantEntryOther::ChangeValue(int shown) {
  // The field reports the value as shown, while the entry holds it as stored. The rule of the
  // present kind converts between them, so entry_.kind must be up to date.
  entry_.magnitude = EntryRule::Of(entry_.kind).Stored(shown);
  ShowNeeded();
}
