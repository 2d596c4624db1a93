/*
 * Builds a read-only table of the installed additional worlds and turns its pages. Enter lays out
 * the title, help and OK button, then either a notice for an empty list or the table. AddTable
 * places the controls once, and ShowPage refills those same rows for each page. The worlds are
 * held by reference and read again whenever a page is shown, so the list must outlive the screen.
 */
#include "screens/town/menus/state_add_worlds.h"

#include "core/layouts/control_ids.h"
#include "ui/skin/interface_pictures.h"

#include <string_view>

namespace {

constexpr int kHelpId = AdditionalWorldsControls::kHelp;
constexpr int kEmptyId = AdditionalWorldsControls::kEmpty;
constexpr int kPreviousId = AdditionalWorldsControls::kPrevious;
constexpr int kNextId = AdditionalWorldsControls::kNext;

struct ColumnHead {
  int id;
  std::string_view text;
};

constexpr ColumnHead kColumnHeads[] = {{AdditionalWorldsControls::kName[0], "Name"},
                                       {AdditionalWorldsControls::kType[0], "Type"},
                                       {AdditionalWorldsControls::kEnable, "Enable"},
                                       {AdditionalWorldsControls::kDelete[0], "Delete"}};

// The control ids of one row. The enabled and disabled boxes are separate controls, of which
// ShowPage shows at most one.
struct RowIds {
  int name;
  int type;
  int enabledBox;
  int disabledBox;
  int remove;
};

// The table's rows, top to bottom. The layout's first name, type and delete ids are the column
// heads', so those of the rows count from 1, and their boxes from 0.
constexpr RowIds RowIdsOf(int row) {
  using Ids = AdditionalWorldsControls;
  // Row 0 takes kName[1] but kEnabled[0], and the last of ten rows takes kName[10] and
  // kEnabled[9].
  return {Ids::kName[row + 1], Ids::kType[row + 1], Ids::kEnabled[row], Ids::kDisabled[row],
          Ids::kDelete[row + 1]};
}

// Neither count may exceed kMostRows, since RowsPerPage bounds the loops that index rows_.
constexpr int kRowsOnMiddleScreens = 7;
constexpr int kRowsOnTinyScreen = 6;

constexpr ButtonId kEnabledBox{Pictures::kTickedBox};
constexpr ButtonId kDisabledBox{Pictures::kUntickedBox};
constexpr ButtonId kDeleteButton{Pictures::kDeleteBox};

}  // namespace

int SStateAddWorlds::RowsPerPage() const {
  if (Ui().GetScreenType() == ScreenType::Portrait) return kMostRows;
  return Ui().IsTinyScreen() ? kRowsOnTinyScreen : kRowsOnMiddleScreens;
}

void SStateAddWorlds::Enter(const StateParams& params) {
  SState::Enter(params);
  BeginLayout(Layout::AdditionalWorlds);
  SetBackgroundBitmap(kStoneBackground);
  AddTitle("Additional worlds");
  AddLabel(kHelpId,
           "Here you can enable, disable or physically delete the installed additional worlds.",
           kBodyText.Centred());
  AddButton(kOkId, kOkButton, Key::Use);
  On(kOkId, Click::Select, [] { return StateCode::Back; });
  if (worlds_.empty()) {
    AddLabel(kEmptyId, "No additional worlds are installed.", kBodyText.Large().Centred());
  } else {
    AddTable();
    ShowPage(0);
  }
}

void SStateAddWorlds::AddTable() {
  for (const ColumnHead& head : kColumnHeads) AddLabel(head.id, head.text, kBodyText.Centred());
  for (int i = 0; i < RowsPerPage(); ++i) {
    Place(rows_[i].name, RowIdsOf(i).name).Setup({}, kValueText);
    Place(rows_[i].type, RowIdsOf(i).type).Setup({}, kValueText);
    Place(rows_[i].enabledBox, RowIdsOf(i).enabledBox).SetupPicture(kEnabledBox);
    Place(rows_[i].disabledBox, RowIdsOf(i).disabledBox).SetupPicture(kDisabledBox);
    Place(rows_[i].remove, RowIdsOf(i).remove).SetupPicture(kDeleteButton);
  }
  if (WorldCount() < RowsPerPage()) return;
  arrows_.Place(*this, kPreviousId, kNextId,
                {.previous = kUpButton, .next = kDownButton, .click = Click::None},
                [this](int direction) { ShowPage(page_ + direction); });
}

// The page must exist; the arrow states set at the end keep it in range. With 16 worlds and 7
// rows, page 2 starts at world 14, fills rows 0 and 1 and hides the other five, and the next arrow
// is off because 14 + 7 is not below 16.
void SStateAddWorlds::ShowPage(int page) {
  page_ = page;
  const int first = page * RowsPerPage();
  for (int i = 0; i < RowsPerPage(); ++i) {
    const AdditionalWorld* world = first + i < WorldCount() ? &worlds_[first + i] : nullptr;
    Row& row = rows_[i];
    row.name.SetVisible(world != nullptr);
    row.type.SetVisible(world != nullptr);
    row.remove.SetVisible(world != nullptr);
    row.enabledBox.SetVisible(world && world->enabled);
    row.disabledBox.SetVisible(world && !world->enabled);
    // A hidden row keeps its old text until a world fills it again.
    if (!world) continue;
    row.name.SetText(world->name);
    row.type.SetText(world->official ? "Official" : "3rd party");
  }
  arrows_.Update(page > 0, first + RowsPerPage() < WorldCount());
}
