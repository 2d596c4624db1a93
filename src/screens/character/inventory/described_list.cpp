/*
 * Pairs a paged list with a text that describes its selected row. Place stores the callback that
 * makes the descriptions, so it has to come before SetRows, which calls it for the first row.
 */
#include "screens/character/inventory/described_list.h"

#include <utility>

#include "ui/dialog.h"

void DescribedList::Place(SDialog& dialog, const Ids& ids, const Look& look, Describe describe) {
  describe_ = std::move(describe);
  ArrowStyle arrows = look.arrows;
  arrows.repeats = true;

  dialog.AddFrame(ids.listFrame);
  dialog.Place(list_, ids.list).Setup(look.rows);
  if (!look.outlinesRows) list_.SetNoFrame();
  // The next arrow takes the id after the previous one: with listArrows at 40, the two are 40 and
  // 41.
  list_.PlaceArrows(ids.listArrows, ids.listArrows + 1, arrows);
  list_.OnSelect([this] { ShowDescription(); });

  dialog.AddFrame(ids.textFrame);
  dialog.Place(text_, ids.text)
      .Setup(
          {.titleColour = look.title, .bodyColour = look.body, .background = look.textBackground});
  text_.PlaceArrows(ids.textArrows, ids.textArrows + 1, arrows);
}

void DescribedList::SetRows(std::vector<SDialogListItem> rows) {
  list_.Clear();
  for (SDialogListItem& row : rows) list_.AddRow(std::move(row));
  list_.Refresh();
  ShowDescription();
}

void DescribedList::ShowDescription() {
  const SDialogListItem* row = list_.SelectedRow();
  // An empty list has no selected row, and then the text is blanked without calling describe_.
  const Description description = row ? describe_(*row) : Description{};
  text_.SetText(description.title, description.body);
}
