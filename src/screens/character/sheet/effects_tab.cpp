/*
 * Lists the kinds of effect that act on the player, with the single effects of the chosen kind as
 * its description. The filter buttons and Build both go through SetEffectFilter, which stores the
 * filter in `parts_.view` and fills the list anew. LinesOf reads the filter from there, both to
 * choose the rows and to write a description.
 */
#include "screens/character/sheet/effects_tab.h"

#include <string_view>
#include <utility>
#include <vector>

#include "core/layouts/control_ids.h"
#include "core/text/number_text.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "screens/character/sheet/effect_lines.h"
#include "screens/character/sheet/sheet_styles.h"
#include "ui/dialog.h"

namespace {

constexpr int kHeadingId = SheetEffectsControls::kHeading;
constexpr int kShowLabelId = SheetEffectsControls::kShow;
constexpr DescribedList::Ids kListIds{
    SheetEffectsControls::kFrame[2],    SheetEffectsControls::kBox[1],
    SheetEffectsControls::kPrevious[0], SheetEffectsControls::kFrame[1],
    SheetEffectsControls::kBox[0],      SheetEffectsControls::kPrevious[1]};

struct FilterButton {
  int id;
  EffectFilter filter;
  std::string_view caption;
  std::string_view shortCaption;
};

constexpr FilterButton kFilterButtons[] = {
    {SheetEffectsControls::kDynamic, EffectFilter::Dynamic, "Dynamic only", "Dynamic"},
    {SheetEffectsControls::kConstant, EffectFilter::Constant, "Constant only", "Constant"},
    {SheetEffectsControls::kAll, EffectFilter::All, "All effects", "All"}};

}  // namespace

void EffectsTab::Build() {
  parts_.screen.AddLabel(kHeadingId, "Active effects:");
  // The description is worked out when the list asks for it, not when the rows are made, so it
  // follows the filter and the effects of that moment.
  list_.Place(parts_.screen, kListIds, SheetListLook(kLightGrey, kLightGrey),
              [this](const SDialogListItem& row) {
                // SetEffectFilter put the kind into `data` as a number; the two casts have to
                // agree.
                const auto kind = static_cast<PlayerEffectKind>(row.data);
                return SheetDescription(parts_.context.ui, row.text, ToNumberGlyphs(LinesOf(kind)));
              });
  AddFilters();
  // Comes last because it selects a button and fills the list, which must both be in place. It
  // also restores the filter kept in the view.
  SetEffectFilter(parts_.view.effectFilter);
}

void EffectsTab::AddFilters() {
  SDialog& screen = parts_.screen;
  const bool wide = screen.Ui().GetScreenType() == ScreenType::Landscape;
  screen.AddLabel(kShowLabelId, "Show:");
  filters_.Begin(
      screen, [this](int filter) { SetEffectFilter(static_cast<EffectFilter>(filter)); },
      Click::Confirm);
  for (const FilterButton& button : kFilterButtons) {
    filters_.Add(AddChoice(screen, button.id, wide ? button.caption : button.shortCaption),
                 static_cast<int>(button.filter));
  }
}

void EffectsTab::SetEffectFilter(EffectFilter filter) {
  // Has to be stored before the loop, since LinesOf takes the filter from the view and would
  // otherwise choose rows by the old one.
  parts_.view.effectFilter = filter;
  filters_.Select(static_cast<int>(filter));
  std::vector<SDialogListItem> rows;
  for (const PlayerEffectKind kind : kAllPlayerEffectKinds) {
    // A kind gets a row only if at least one of its effects passes the filter. With Constant
    // chosen, a kind that has only a 3-round effect is left out.
    if (LinesOf(kind).empty()) continue;
    rows.push_back(
        {.text = std::string(GetPlayerEffectKindName(kind)), .data = static_cast<int>(kind)});
  }
  list_.SetRows(std::move(rows));
}

std::string EffectsTab::LinesOf(PlayerEffectKind kind) const {
  const GameContext& context = parts_.context;
  return DescribeActiveEffects(context.player.GetEffects(), kind, parts_.view.effectFilter,
                               context.content);
}
