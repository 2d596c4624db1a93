/*
 * Lets the player edit the enchantments of one item and applies them together on OK. The working
 * list lives in enchantment_; FillList and ShowSums mirror it on the screen. Rows stand in the
 * order of its entries, so a row number serves as an entry's index. To change an entry, the dialog
 * takes it out, opens the editor that suits the item, and puts the outcome back when the editor
 * answers.
 */
#include "game/dialogs/enchanting/dialog_enchant.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/player/player.h"
#include "game/game_context.h"

namespace {

constexpr int kGoldId = EnchantControls::kGold;
constexpr int kStorageCaptionId = EnchantControls::kStorageCaption;
constexpr int kStorageId = EnchantControls::kStorage;
constexpr int kListCaptionId = EnchantControls::kCaption;
constexpr int kListId = EnchantControls::kList;
constexpr int kItemNameId = EnchantControls::kItem;
constexpr int kItemCaptionId = EnchantControls::kItemCaption;
constexpr int kAddId = EnchantControls::kButton[0];
constexpr int kModifyId = EnchantControls::kButton[1];
constexpr int kRemoveId = EnchantControls::kButton[2];
constexpr int kPriceCaptionId = EnchantControls::kPriceCaption;
constexpr int kPriceId = EnchantControls::kPrice;
constexpr int kGoldCaptionId = EnchantControls::kGoldCaption;
constexpr int kDividerId = EnchantControls::kDivider;
constexpr int kItemFrameId = EnchantControls::kBox;

constexpr CaptionStyle kEntryButtonCaption{kBodyText, kBodyText.In(kYellow)};

NameLength NameLengthFor(const UiContext& ui) {
  if (ui.IsTinyScreen()) return NameLength::Shortest;
  return ui.IsSmallScreen() ? NameLength::Short : NameLength::Full;
}

std::string MoneyText(int gold) { return ToNumberGlyphs(FormatBigNumber(gold) + kCoinGlyph); }

}  // namespace

SDialogEnchant::SDialogEnchant(GameContext& context) : SDialog(context.ui), context_(context) {}

void SDialogEnchant::Open(const SNpc* enchanter, SItem& item, int storageLimit) {
  // Replaces the working list of any earlier Open, so entries from a session that was given up are
  // gone. It has to come first, because the steps below ask it for the price, the storage and the
  // entries.
  enchantment_.emplace(context_.content, item, enchanter, storageLimit);
  Reset();
  BeginFramedLayout(Layout::Enchant, Placement::TopLeft);
  AddFrame(kDividerId, kSmallFrame, kLeftSide | kBottomSide);
  AddFrame(kItemFrameId);
  AddTitle("Enchant");
  AddLabel(kItemCaptionId, "Item:");
  AddLabel(kItemNameId, item.type->displayName, kBodyText.In(kWhite));
  AddLabel(kStorageCaptionId, "Available enchant storage:");
  Place(storage_, kStorageId).SetStyle(kBodyText);
  PlaceEntries();
  // ShowSums makes the same test, so it doesn't write to money controls that were never placed.
  if (enchantment_->IsPaidFor()) PlaceMoney();
  AddOkCancel();
  On(kOkId, Click::Confirm, [this] { return Apply(); });
  FillList();
}

void SDialogEnchant::PlaceEntries() {
  AddLabel(kListCaptionId, "Enchantments:");
  Place(list_, kListId).Setup(kBodyText.On(kBlack));
  const auto addButton = [this](int id, std::string_view caption, Action action) {
    Add<SButtonCtrl>(id).SetupText(kTextButtonBar, caption, kEntryButtonCaption);
    On(id, Click::Confirm, std::move(action));
  };
  addButton(kAddId, "Add", [this] { AddEntry(); });
  addButton(kModifyId, "Modify", [this] { ModifyEntry(); });
  addButton(kRemoveId, "Remove", [this] { RemoveEntry(); });
}

void SDialogEnchant::PlaceMoney() {
  AddLabel(kPriceCaptionId, "Price:", kBodyText.Right());
  Place(price_, kPriceId).SetStyle(kBodyText);
  AddLabel(kGoldCaptionId, "Your gold:", kBodyText.Right());
  Place(gold_, kGoldId).SetStyle(kBodyText);
}

void SDialogEnchant::FillList() {
  list_.Clear();
  for (const SEffect& entry : enchantment_->Entries()) {
    list_.AddRow({.text = entry.Describe(context_.content, enchantment_->Mode(), entry.magnitude,
                                         NameLengthFor(Ui()))});
  }
  list_.Refresh();
  ShowSums();
}

void SDialogEnchant::ShowSums() {
  storage_.SetText(ToNumberGlyphs(
      FormatText("%d/%d", enchantment_->AvailableStorage(), enchantment_->StorageLimit())));
  if (!enchantment_->IsPaidFor()) return;
  price_.SetText(MoneyText(enchantment_->Price()));
  gold_.SetText(MoneyText(context_.player.GetMoney()));
}

EntryEditor* SDialogEnchant::FindEditor() {
  // The item's mode alone decides, so all entries of an item go to the same editor. The callers
  // take null to mean that there is nothing to edit.
  switch (enchantment_->Mode()) {
    case DescriptionMode::Wand:
    case DescriptionMode::Scroll: return &spellEditor_;
    case DescriptionMode::Armor:
    case DescriptionMode::Weapon:
    case DescriptionMode::Accessory:
    case DescriptionMode::Staff:
    case DescriptionMode::Missile:
    case DescriptionMode::Bow: return &gearEditor_;
    default: return nullptr;
  }
}

void SDialogEnchant::AddEntry() {
  if (const auto refusal = enchantment_->RefuseAnotherEntry()) return ShowMessageBox(*refusal);
  // The row count as position puts the new entry at the end. Without a previous entry, giving up
  // in the editor leaves the list as it was.
  if (EntryEditor* editor = FindEditor()) OpenEditor(*editor, std::nullopt, list_.RowCount());
}

void SDialogEnchant::ModifyEntry() {
  EntryEditor* editor = FindEditor();
  // Both tests come before Take, since an entry taken out with no editor to return it would be
  // lost.
  if (!editor || !list_.SelectedRow()) return;
  // Out of the list, so that the storage which it took is available to the editor.
  const SEffect entry = enchantment_->Take(list_.Selection());
  // Only the sums are renewed here. Refilling the list now could upset the selection, which the
  // next line still needs as the place to put the entry back.
  ShowSums();
  OpenEditor(*editor, entry, list_.Selection());
}

void SDialogEnchant::RemoveEntry() {
  if (!list_.SelectedRow()) return;
  enchantment_->Take(list_.Selection());
  FillList();
}

void SDialogEnchant::OpenEditor(EntryEditor& editor, const std::optional<SEffect>& previous,
                                int position) {
  const DescriptionMode mode = enchantment_->Mode();
  // The storage passed on includes what ModifyEntry has just freed: an entry that took 30 while 20
  // were left may use up to 50. A new entry starts from the preset for the mode.
  editor.Open(previous.value_or(SEffect::Preset(mode)), enchantment_->AvailableStorage(), mode);
  // The handler runs after this function has returned, so it holds copies of the previous entry
  // and the position. The editor is held by reference and must outlive the handler, as the two
  // member editors do.
  OpenSubDialog(editor, [this, &editor, previous, position](int answer) {
    // On any answer but OK, a changed entry goes back as it was and a new one vanishes. Taking
    // entry 2 out of five leaves four, and inserting at 2 restores the order.
    const std::optional<SEffect> kept = answer == kOkId ? editor.Entry() : previous;
    if (kept) enchantment_->Insert(*kept, position);
    FillList();
  });
}

StateCode SDialogEnchant::Apply() {
  // With no entries, OK just closes the dialog, without checks, payment or message.
  if (enchantment_->Entries().GetCount() == 0) return Answer(kOkId);
  // A refusal leaves the dialog open with its entries intact, so the player can change them and
  // try again.
  if (const auto refusal = enchantment_->Refuse(context_.player)) {
    ShowMessageBox(*refusal);
    return StateCode::Stay;
  }
  enchantment_->Apply(context_.player);
  ShowSums();
  std::string message = "The enchanting was successful.";
  if (enchantment_->IsPaidFor()) {
    message += FormatText("\rYou pay %s gold.", FormatBigNumber(enchantment_->Price()));
  }
  // The dialog stays open under the message and answers once that has been dismissed, hence the
  // Stay below.
  ShowMessageBox(message, kAnswerOk, [this](int /*answer*/) { return Answer(kOkId); });
  return StateCode::Stay;
}
