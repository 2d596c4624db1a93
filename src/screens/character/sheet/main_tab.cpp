/*
 * Shows the player's standing, fighting values, attributes and resistances, and lets attribute
 * points be spent and taken back. Build places all the controls and then calls FillValues, which
 * writes the values that a raise may change. A click on a plus or on Undo goes through `raises_`
 * to the player, then FillValues reads the player afresh, and `onRaise_` tells the owner. The
 * standing rows are written once for each Build.
 */
#include "screens/character/sheet/main_tab.h"

#include <utility>

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "screens/character/sheet/sheet_styles.h"
#include "ui/controls/gradient_ctrl.h"
#include "ui/dialog.h"

namespace {

using RowIds = MainTab::RowIds;

constexpr RowIds kRaceRow{SheetMainControls::kLabel[0], SheetMainControls::kValue[0]};
constexpr RowIds kExperienceRow{SheetMainControls::kLabel[1], SheetMainControls::kValue[1]};
constexpr RowIds kLevelRow{SheetMainControls::kLabel[2], SheetMainControls::kValue[2]};
constexpr RowIds kFameRow{SheetMainControls::kLabel[6], SheetMainControls::kValue[6]};
constexpr RowIds kCrimeRow{SheetMainControls::kLabel[7], SheetMainControls::kValue[7]};
constexpr RowIds kDamageRow{SheetMainControls::kLabel[10], SheetMainControls::kValue[10]};
constexpr RowIds kArmorClassRow{SheetMainControls::kLabel[11], SheetMainControls::kValue[11]};
constexpr RowIds kHitPointsRow{SheetMainControls::kLabel[12], SheetMainControls::kValue[12]};
// From here on the label and value indices part: this row pairs label 13 with value 19, and the
// later rows have a value index one below the label's, such as 14 with 13.
constexpr RowIds kSpellPointsRow{SheetMainControls::kLabel[13], SheetMainControls::kValue[19]};
constexpr RowIds kOutfitRow{SheetMainControls::kLabel[14], SheetMainControls::kValue[13]};
constexpr RowIds kPointsRow{SheetMainControls::kLabel[15], SheetMainControls::kValue[14]};
constexpr int kFameBarId = SheetMainControls::kBar;
constexpr int kSeparatorId = SheetMainControls::kEdge[3];
constexpr int kResistancesHeadingId = SheetMainControls::kHeading[0];
constexpr int kUndoId = SheetMainControls::kUndo;
constexpr int kAttributesHeadingId = SheetMainControls::kHeading[1];

struct AttributeLine {
  RowIds ids;
  int plusId;
  std::string_view label;
  std::string_view shortLabel;
};

// In the order of Attribute.
constexpr AttributeLine kAttributeLines[] = {
    {{SheetMainControls::kLabel[3], SheetMainControls::kValue[3]},
     SheetMainControls::kPlus[0],
     "Strength:",
     "Str:"},
    {{SheetMainControls::kLabel[4], SheetMainControls::kValue[4]},
     SheetMainControls::kPlus[1],
     "Dexterity:",
     "Dex:"},
    {{SheetMainControls::kLabel[5], SheetMainControls::kValue[5]},
     SheetMainControls::kPlus[2],
     "Endurance:",
     "End:"},
    {{SheetMainControls::kLabel[8], SheetMainControls::kValue[8]},
     SheetMainControls::kPlus[3],
     "Intelligence:",
     "Int:"},
    {{SheetMainControls::kLabel[9], SheetMainControls::kValue[9]},
     SheetMainControls::kPlus[4],
     "Personality:",
     "Per:"}};

// `get` points to the player's getter, so that one loop in FillValues can read all the
// resistances.
struct ResistanceLine {
  RowIds ids;
  std::string_view label;
  Stat (SPlayer::*get)() const;
};

// AddResistances and FillValues walk this table and `resistances_` by the same index up to
// kResistanceCount, so the count and the number of entries have to change together.
constexpr ResistanceLine kResistanceLines[] = {
    {{SheetMainControls::kLabel[16], SheetMainControls::kValue[15]},
     "Magic:",
     &SPlayer::GetMagicResistance},
    {{SheetMainControls::kLabel[17], SheetMainControls::kValue[16]},
     "Poison:",
     &SPlayer::GetPoisonResistance},
    {{SheetMainControls::kLabel[18], SheetMainControls::kValue[17]},
     "Paralysis:",
     &SPlayer::GetParalysisResistance},
    {{SheetMainControls::kLabel[19], SheetMainControls::kValue[18]},
     "Diseases:",
     &SPlayer::GetDiseasesResistance}};

constexpr TextStyle kLabelText = kBodyText.In(Colour{0xBEC8D2}).Right();
// Fame runs from -100 to 100 on the bar, with the middle colour at 0.
constexpr SGradientCtrl::Scale kFameScale{.low = {Colour{0x5064FA}, -100},
                                          .middle = {Colour{0xBEDCE6}, 0},
                                          .high = {Colour{0x64DC64}, 100},
                                          .marker = Colour{0x0000A0}};
constexpr char kNarrowBlank = '\x0B';

// A lowered maximum can leave the player with more than it.
std::string PoolText(int current, const Stat& maximum) {
  // The two halves choose their glyphs separately. With 50 points and a maximum of 40, "50/" is in
  // large glyphs because 50 > 40, while "40" is large only if the maximum itself is modified.
  return NumberGlyphs(FormatText("%u/", current), current > maximum.value) + StatText(maximum);
}

}  // namespace

// `raises_` keeps a reference to the player and is built from `player_`, which therefore has to be
// declared before it.
MainTab::MainTab(const InventoryParts& parts, Action onRaise)
    : screen_(parts.screen),
      player_(parts.context.player),
      onRaise_(std::move(onRaise)),
      raises_(player_) {}

void MainTab::Build() {
  AddStanding();
  PlaceRow(kDamageRow, "Damage:", damage_);
  PlaceRow(kArmorClassRow, "Ac:", armorClass_);
  PlaceRow(kHitPointsRow, "Hp:", hitPoints_);
  PlaceRow(kSpellPointsRow, "Sp:", spellPoints_);
  screen_.AddFrame(kSeparatorId, kSmallFrame, kBottomSide);
  AddAttributes();
  AddResistances();
  // The value controls were set up empty, so they need this first filling, and only after every
  // one of them is placed.
  FillValues();
}

// Undo is hidden directly, as nothing here calls FillValues. The raised values themselves stay as
// they are.
void MainTab::CommitRaises() {
  raises_.Commit();
  undo_.Hide();
}

// For values that stay fixed until the next Build: the label is made here and no handle to it is
// kept.
void MainTab::AddRow(const RowIds& ids, std::string_view label, std::string_view value) {
  screen_.AddLabel(ids.label, label, kLabelText);
  screen_.AddLabel(ids.value, ToNumberGlyphs(std::string(value)));
}

// For values that change while the tab is open: the control is a member of the tab, starts empty
// and gets its text from FillValues.
void MainTab::PlaceRow(const RowIds& ids, std::string_view label, STextCtrl& value) {
  screen_.AddLabel(ids.label, label, kLabelText);
  screen_.Place(value, ids.value).Setup({});
}

void MainTab::AddStanding() {
  AddRow(kRaceRow, "Race:", player_.GetRaceName());
  AddRow(kLevelRow, "Level:", std::to_string(player_.GetLevel()));
  // The tiny screen puts the level at the head of this row, hence the other label; ExperienceText
  // makes the same choice for the value.
  AddRow(kExperienceRow, screen_.Ui().IsTinyScreen() ? "Level:" : "Xp:", ExperienceText());
  AddRow(kFameRow, "Fame:", player_.GetFameTitle());
  auto& fameBar = screen_.Add<SGradientCtrl>(kFameBarId);
  fameBar.Set(kFameScale);
  fameBar.SetValue(player_.GetFame());
  AddRow(kCrimeRow, "Crime:", FormatBigNumber(player_.GetCrime()));
  AddRow(kOutfitRow, "Outfit:", OutfitText());
}

void MainTab::AddAttributes() {
  screen_.AddLabel(kAttributesHeadingId, "Attributes:");
  for (int i = 0; i < kAttributeCount; ++i) {
    // The same index picks the line here, the control in `attributes_` and the id in
    // kAllAttributes, so all three have to keep one order. If they differed, a plus would raise
    // another attribute than the one beside it.
    const AttributeLine& line = kAttributeLines[i];
    PlaceRow(line.ids, screen_.Ui().IsTinyScreen() ? line.shortLabel : line.label,
             attributes_[i].value);
    screen_.Place(attributes_[i].plus, line.plusId).SetupPicture(kPlusButton);
    // The attribute is captured by value, because the handler runs after the loop has ended.
    screen_.On(line.plusId, Click::Confirm, [this, attribute = kAllAttributes[i]] {
      raises_.Raise(attribute);
      // All values are read again, not just the raised attribute's: the points left, the other
      // plus buttons and Undo depend on the raise as well.
      FillValues();
      return onRaise_();
    });
  }
  AddPointsLabel(screen_, kPointsRow.label);
  screen_.Place(points_, kPointsRow.value).Setup({}, kBodyText.Right());
  PlaceUndoButton(screen_, undo_, kUndoId, [this] {
    // Takes back every raise since the last commit at once, not just the latest.
    raises_.Undo();
    FillValues();
    return onRaise_();
  });
}

void MainTab::AddResistances() {
  screen_.AddLabel(kResistancesHeadingId, "Resistances:");
  for (size_t i = 0; i < kResistanceCount; ++i) {
    PlaceRow(kResistanceLines[i].ids, kResistanceLines[i].label, resistances_[i]);
  }
}

// The tiny screen has no row for the level.
std::string MainTab::ExperienceText() const {
  const std::string xp = FormatBigNumber(player_.GetXp());
  const std::string next = FormatBigNumber(player_.GetNextLevelXp());
  const UiContext& ui = screen_.Ui();
  if (ui.IsTinyScreen()) {
    // A level 5 player reads "5, xp: " and then the two amounts.
    return FormatText("%u, xp: %s (next lvl: %s)", player_.GetLevel(), xp, next);
  }
  return FormatText(ui.IsSmallScreen() ? "%s (next lvl: %s)" : "%s (next level: %s)", xp, next);
}

std::string MainTab::OutfitText() const {
  if (screen_.Ui().IsTinyScreen()) return std::to_string(player_.GetOutfitValue());
  // The word comes first and the number follows in brackets; the tiny screen keeps the number
  // alone.
  return FormatText("%s (%d)", player_.GetOutfitWord(), player_.GetOutfitValue());
}

// Reads everything from the player and keeps no copy, so it can be called after any change, but
// only once Build has placed the controls.
void MainTab::FillValues() {
  for (int i = 0; i < kAttributeCount; ++i) {
    const Stat stat = player_.GetAttributeParts(kAllAttributes[i]);
    // Shows the present value and then the base. A value of 45 on a base of 40 gives "45", the
    // blank and "(40)"; only the first number can be in large glyphs, and the blank is added after
    // the conversion to glyphs.
    attributes_[i].value.SetText(StatText(stat) + kNarrowBlank +
                                 ToNumberGlyphs(FormatText("(%u)", stat.base)));
    // Spending the last point hides every plus, and an attribute with no raises left loses its own
    // even while points remain.
    attributes_[i].plus.SetVisible(HasRaiseFor(player_, kAllAttributes[i]));
  }
  points_.SetText(ToNumberGlyphs(std::to_string(player_.GetAttributes().GetPoints())));
  // `raises_` is not cleared by Build, so Undo is still offered when the same tab object is built
  // again.
  undo_.SetVisible(raises_.Any());
  for (size_t i = 0; i < kResistanceCount; ++i) {
    // The doubled percent sign is an escape: a resistance of 25 reads "25%".
    resistances_[i].SetText(StatText((player_.*kResistanceLines[i].get)(), "%d%%"));
  }
  const DamageRange damage = player_.GetDamageRange();
  damage_.SetText(ToNumberGlyphs(FormatText("%u-%u", damage.min, damage.max)));
  armorClass_.SetText(StatText(player_.GetArmorClassEx()));
  hitPoints_.SetText(PoolText(player_.GetHp(), player_.GetMaxHpEx()));
  spellPoints_.SetText(PoolText(player_.GetMana(), player_.GetMaxManaEx()));
}
