#include "screens/character/sheet/main_tab.h"

#include <utility>

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "screens/character/sheet/sheet_styles.h"
#include "ui/controls/gradient_ctrl.h"
#include "ui/dialog.h"

namespace {

using RowIds = MainTab::RowIds;

constexpr RowIds kRaceRow{142, 143};
constexpr RowIds kExperienceRow{365, 366};
constexpr RowIds kLevelRow{367, 368};
constexpr RowIds kFameRow{378, 380};
constexpr RowIds kCrimeRow{381, 382};
constexpr RowIds kDamageRow{389, 390};
constexpr RowIds kArmorClassRow{391, 392};
constexpr RowIds kHitPointsRow{393, 394};
constexpr RowIds kSpellPointsRow{395, 410};
constexpr RowIds kOutfitRow{396, 397};
constexpr RowIds kPointsRow{398, 399};
constexpr int kFameBarId = 379;
constexpr int kSeparatorId = 400;
constexpr int kResistancesHeadingId = 401;
constexpr int kUndoId = 411;
constexpr int kAttributesHeadingId = 563;

struct AttributeLine {
  RowIds ids;
  int plusId;
  std::string_view label;
  std::string_view shortLabel;
};

// In the order of Attribute.
constexpr AttributeLine kAttributeLines[] = {{{369, 370}, 373, "Strength:", "Str:"},
                                             {{371, 372}, 374, "Dexterity:", "Dex:"},
                                             {{375, 376}, 377, "Endurance:", "End:"},
                                             {{383, 384}, 385, "Intelligence:", "Int:"},
                                             {{386, 387}, 388, "Personality:", "Per:"}};

struct ResistanceLine {
  RowIds ids;
  std::string_view label;
  Stat (SPlayer::*get)() const;
};

constexpr ResistanceLine kResistanceLines[] = {
    {{402, 403}, "Magic:", &SPlayer::GetMagicResistance},
    {{404, 405}, "Poison:", &SPlayer::GetPoisonResistance},
    {{406, 407}, "Paralysis:", &SPlayer::GetParalysisResistance},
    {{408, 409}, "Diseases:", &SPlayer::GetDiseasesResistance}};

constexpr TextStyle kLabelText = kBodyText.In(Colour{0xBEC8D2}).Right();
constexpr SGradientCtrl::Scale kFameScale{.low = {Colour{0x5064FA}, -100},
                                          .middle = {Colour{0xBEDCE6}, 0},
                                          .high = {Colour{0x64DC64}, 100},
                                          .marker = Colour{0x0000A0}};
constexpr char kNarrowBlank = '\x0B';

// A lowered maximum can leave the player with more than it.
std::string PoolText(int current, const Stat& maximum) {
  return NumberGlyphs(FormatText("%u/", current), current > maximum.value) + StatText(maximum);
}

}  // namespace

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
  FillValues();
}

void MainTab::CommitRaises() {
  raises_.Commit();
  undo_.Hide();
}

void MainTab::AddRow(const RowIds& ids, std::string_view label, std::string_view value) {
  screen_.AddLabel(ids.label, label, kLabelText);
  screen_.AddLabel(ids.value, ToNumberGlyphs(std::string(value)));
}

void MainTab::PlaceRow(const RowIds& ids, std::string_view label, STextCtrl& value) {
  screen_.AddLabel(ids.label, label, kLabelText);
  screen_.Place(value, ids.value).Setup({});
}

void MainTab::AddStanding() {
  AddRow(kRaceRow, "Race:", player_.GetRaceName());
  AddRow(kLevelRow, "Level:", std::to_string(player_.GetLevel()));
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
    const AttributeLine& line = kAttributeLines[i];
    PlaceRow(line.ids, screen_.Ui().IsTinyScreen() ? line.shortLabel : line.label,
             attributes_[i].value);
    screen_.Place(attributes_[i].plus, line.plusId).SetupPicture(kPlusButton);
    screen_.On(line.plusId, Click::Confirm, [this, attribute = kAllAttributes[i]] {
      raises_.Raise(attribute);
      FillValues();
      return onRaise_();
    });
  }
  AddPointsLabel(screen_, kPointsRow.label);
  screen_.Place(points_, kPointsRow.value).Setup({}, kBodyText.Right());
  PlaceUndoButton(screen_, undo_, kUndoId, [this] {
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
    return FormatText("%u, xp: %s (next lvl: %s)", player_.GetLevel(), xp, next);
  }
  return FormatText(ui.IsSmallScreen() ? "%s (next lvl: %s)" : "%s (next level: %s)", xp, next);
}

std::string MainTab::OutfitText() const {
  if (screen_.Ui().IsTinyScreen()) return std::to_string(player_.GetOutfitValue());
  return FormatText("%s (%d)", player_.GetOutfitWord(), player_.GetOutfitValue());
}

void MainTab::FillValues() {
  for (int i = 0; i < kAttributeCount; ++i) {
    const Stat stat = player_.GetAttributeParts(kAllAttributes[i]);
    attributes_[i].value.SetText(StatText(stat) + kNarrowBlank +
                                 ToNumberGlyphs(FormatText("(%u)", stat.base)));
    attributes_[i].plus.SetVisible(HasRaiseFor(player_, kAllAttributes[i]));
  }
  points_.SetText(ToNumberGlyphs(std::to_string(player_.GetAttributes().GetPoints())));
  undo_.SetVisible(raises_.Any());
  for (size_t i = 0; i < kResistanceCount; ++i) {
    resistances_[i].SetText(StatText((player_.*kResistanceLines[i].get)(), "%d%%"));
  }
  const DamageRange damage = player_.GetDamageRange();
  damage_.SetText(ToNumberGlyphs(FormatText("%u-%u", damage.min, damage.max)));
  armorClass_.SetText(StatText(player_.GetArmorClassEx()));
  hitPoints_.SetText(PoolText(player_.GetHp(), player_.GetMaxHpEx()));
  spellPoints_.SetText(PoolText(player_.GetMana(), player_.GetMaxManaEx()));
}
