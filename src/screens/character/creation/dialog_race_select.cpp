/*
 * Fills a list with the playable races and redraws the portrait, story and ability texts whenever
 * another row is selected. Each row carries its race's number as data, and GetRace reads the
 * answer back from the selected row. The portraits go by row instead, so the order of the rows
 * matters for the pictures as well as for the names.
 */
#include "screens/character/creation/dialog_race_select.h"

#include <string>
#include <string_view>

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kListId = RaceChoiceControls::kList;
constexpr int kListBoxId = RaceChoiceControls::kBox;
constexpr int kPortraitId = RaceChoiceControls::kPortrait;
constexpr int kDescriptionId = RaceChoiceControls::kDescription;
constexpr int kFirstEffectsId = RaceChoiceControls::kEffects[0];
constexpr int kDividerId = RaceChoiceControls::kDivider;
constexpr int kSecondEffectsId = RaceChoiceControls::kEffects[1];

// In the order of kPlayerRaces, because Open pairs the two by index. The array takes its size from
// kPlayerRaces, but a changed order would go unnoticed and put names on the wrong races.
constexpr std::array<std::string_view, kPlayerRaces.size()> kRows{"Rasvim", "Etherim", "Seiry",
                                                                  "Derth", "Nogur"};
constexpr PictureId kFirstPortrait{Pictures::kRacePortraits};

}  // namespace

SDialogRaceSelect::SDialogRaceSelect(UiContext& ui, const GameContent& content)
    : SDialog(ui), content_(content), portraits_(ui.skin) {}

void SDialogRaceSelect::Open(Race race) {
  BeginFramedLayout(Layout::RaceChoice);
  AddTitle("Select a race", kTitleText);
  AddFrame(kDividerId, kSmallFrame, kLeftSide);
  AddBox(kListBoxId);
  Place(list_, kListId).Setup(kBodyText.On(kBlack)).SetNoFrame();
  On(kListId, Click::Select, [this] { ShowRace(); });
  Place(portrait_, kPortraitId);
  Place(description_, kDescriptionId).Setup({});
  Place(effects_.front(), kFirstEffectsId).Setup({});
  Place(effects_.back(), kSecondEffectsId).Setup({});
  AddOkCancel();

  list_.Clear();
  for (size_t row = 0; row < kRows.size(); ++row) {
    list_.AddRow({.text = std::string(kRows[row]), .data = static_cast<int>(kPlayerRaces[row])});
  }
  list_.Refresh();
  list_.SelectByData(static_cast<int>(race));
  // Called once the row is selected, since the race is read from the list.
  ShowRace();
}

void SDialogRaceSelect::ShowRace() {
  const SRace* race = content_.races.GetAt(GetRace());
  // Without a table entry, what was shown before stays.
  if (!race) return;
  portrait_.SetPicture(portraits_.Get(kFirstPortrait + list_.Selection()));
  description_.SetText(race->description);
  ShowAbility(race->abilityName);
  Invalidate();
}

// Splits the effects over two columns, the second taking the odd one. Five effects give the bounds
// 0 to 2 and 2 to 5. A name that matches no ability blanks both columns.
void SDialogRaceSelect::ShowAbility(std::string_view name) {
  std::string first;
  std::string second;
  if (const SAbility* ability = content_.abilities.FindByName(name)) {
    const int count = static_cast<int>(ability->effects.size());
    ability->AppendEffectTexts(content_, Ui().GetScreenType(), first, 0, count / 2);
    ability->AppendEffectTexts(content_, Ui().GetScreenType(), second, count / 2, count);
  }
  effects_.front().SetText(first);
  effects_.back().SetText(second);
}
