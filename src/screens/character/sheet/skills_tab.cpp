/*
 * Shows the primary and the other skills in rows and lets skill points be spent on them. AddRows
 * ties each row to a skill and its controls, and FillValues then refreshes all rows from the
 * player. A click on a plus goes to RaiseSkill, which either records the raise in `raises_` or
 * explains why it is refused.
 */
#include "screens/character/sheet/skills_tab.h"

#include <string>

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "screens/character/sheet/sheet_styles.h"
#include "ui/dialog.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kFirstLabelId = SheetSkillsControls::kLabel[0];  // Labels and values take turns.
constexpr int kPointsLabelId = SheetSkillsControls::kLabel[20];
constexpr int kPointsId = SheetSkillsControls::kValue[20];
constexpr int kFirstPlusId = SheetSkillsControls::kPlus[0];
constexpr int kUndoId = SheetSkillsControls::kUndo;
constexpr int kPrimaryHeadingId = SheetSkillsControls::kHeading[0];
constexpr int kOtherHeadingId = SheetSkillsControls::kHeading[1];

constexpr ButtonId kBlockedPlusButton{Pictures::kBlockedPlusButton};

}  // namespace

SkillsTab::SkillsTab(const InventoryParts& parts)
    : screen_(parts.screen),
      player_(parts.context.player),
      content_(parts.context.content),
      raises_(player_) {}

void SkillsTab::Build() {
  screen_.AddLabel(kPrimaryHeadingId, "Primary skills:", kBodyText.In(kWhite));
  AddRows(player_.GetSkills().GetMajorSkills(), 0, kBrass);
  screen_.AddLabel(kOtherHeadingId, "Other skills:", kBodyText.In(kWhite));
  // The other skills start at the row after the primary ones. Together the two lists have to fill
  // `rows_`, since FillValues walks the whole array.
  AddRows(player_.GetSkills().GetMinorSkills(), kPrimarySkillCount, kPaleColour);
  AddPointsLabel(screen_, kPointsLabelId);
  screen_.Place(points_, kPointsId).Setup({}, kBodyText.Right());
  PlaceUndoButton(screen_, undo_, kUndoId, [this] {
    raises_.Undo();
    FillValues();
  });
  FillValues();
}

void SkillsTab::CommitRaises() {
  raises_.Commit();
  undo_.Hide();
}

void SkillsTab::AddRows(std::span<const Skill> skills, int firstRow, Colour labelColour) {
  int index = firstRow;
  for (const Skill skill : skills) {
    Row& row = rows_[index];
    row.skill = skill;
    // Labels and values alternate, so a row takes two ids: row 3 has its label at the first id + 6
    // and its value at + 7. The plus ids run singly, so its plus is at + 3.
    const int labelId = kFirstLabelId + 2 * index;
    screen_.AddLabel(labelId, FormatText("%s:", NameOf(skill)), kBodyText.In(labelColour));
    screen_.Place(row.value, labelId + 1).Setup({});
    screen_.Place(row.plus, kFirstPlusId + index);
    // Captures the skill, not the row, so the handler doesn't depend on the loop's index.
    screen_.On(kFirstPlusId + index, Click::Confirm, [this, skill] { RaiseSkill(skill); });
    ++index;
  }
}

std::string_view SkillsTab::NameOf(Skill skill) const {
  const ScreenType screen = screen_.Ui().GetScreenType();
  const SSkill& record = *content_.skills.GetAt(skill);
  const bool narrow = screen == ScreenType::Portrait || screen == ScreenType::Small;
  return narrow ? record.shortName : record.mediumName;
}

void SkillsTab::RaiseSkill(Skill skill) {
  // FillValues hides the plus when HasRaiseFor fails, so a refusal after a click comes from
  // CanTrainSkill, the limit that the message explains.
  if (!raises_.Raise(skill)) {
    screen_.ShowMessageBox(ExplainSkillLimit(skill, content_), kAnswerOk,
                           [this](int /*answer*/) { screen_.PlayClick(Click::Select); });
  }
  FillValues();
}

void SkillsTab::FillValues() {
  for (Row& row : rows_) {
    const bool barred = row.skill == player_.GetBarredSkill();
    // A barred skill reads 0, whatever the player's own figures for it are.
    row.value.SetText(barred ? ToNumberGlyphsLarge("0")
                             : StatText(player_.GetSkillParts(row.skill)));
    // The picture and the visibility answer different questions. A skill that has points and
    // raises but is held back by its attribute shows the blocked plus, which can still be clicked
    // for the explanation.
    row.plus.SetupPicture(player_.CanTrainSkill(row.skill) ? kPlusButton : kBlockedPlusButton);
    row.plus.SetVisible(HasRaiseFor(player_, row.skill));
  }
  points_.SetText(ToNumberGlyphs(std::to_string(player_.GetSkills().GetPoints())));
  undo_.SetVisible(raises_.Any());
}
