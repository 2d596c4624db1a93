/*
 * Sets up what the entry editors have in common and keeps the needed storage up to date.
 * BeginEditing must run before ShowNeeded, which reads the copied entry and the mode and writes to
 * the control placed there.
 */
#include "game/dialogs/enchanting/entry_editor.h"

#include <string>

#include "core/layouts/control_ids.h"
#include "core/text/number_text.h"
#include "game/game_context.h"

namespace {

// These ids are used with whichever layout BeginEditing is given, so a layout for an entry editor
// must use the same four ids.
constexpr int kNeededCaptionId = EnchantGearEntryControls::kNeededCaption;
constexpr int kNeededId = EnchantGearEntryControls::kNeeded;
constexpr int kAvailableCaptionId = EnchantGearEntryControls::kAvailableCaption;
constexpr int kAvailableId = EnchantGearEntryControls::kAvailable;

constexpr TextStyle kFigureText = kBodyText.In(kWhite);

}  // namespace

EntryEditor::EntryEditor(GameContext& context) : SDialog(context.ui), context_(context) {}

void EntryEditor::BeginEditing(Layout layout, const SEffect& entry, int availableStorage,
                               DescriptionMode mode) {
  entry_ = entry;
  mode_ = mode;
  BeginFramedLayout(layout);
  AddTitle("Enchant entry");
  AddLabel(kNeededCaptionId, "Needed enchant storage:");
  Place(needed_, kNeededId).SetStyle(kFigureText);
  AddLabel(kAvailableCaptionId, "Available enchant storage:");
  // Written once, as editing this entry does not change what is left. Needing more than this is
  // not refused here.
  AddLabel(kAvailableId, ToNumberGlyphs(std::to_string(availableStorage)), kFigureText);
  AddOkCancel();
}

void EntryEditor::ShowNeeded() {
  const int storage = entry_.GetEnchantCost(context_.content, mode_).storage;
  needed_.SetText(ToNumberGlyphs(std::to_string(storage)));
}
