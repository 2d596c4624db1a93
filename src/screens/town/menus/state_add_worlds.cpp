#include "screens/town/menus/state_add_worlds.h"

#include <string_view>

namespace {

constexpr int kHelpId = 664;
constexpr int kEmptyId = 665;
constexpr int kPreviousId = 697;
constexpr int kNextId = 698;

struct ColumnHead {
  int id;
  std::string_view text;
};

constexpr ColumnHead kColumnHeads[] = {
    {139, "Name"}, {673, "Type"}, {681, "Enable"}, {689, "Delete"}};

struct RowIds {
  int name;
  int type;
  int enabledBox;
  int disabledBox;
  int remove;
};

constexpr RowIds kRowIds[] = {
    {666, 674, 682, 699, 690}, {667, 675, 683, 700, 691}, {668, 676, 684, 701, 692},
    {669, 677, 685, 702, 693}, {670, 678, 686, 703, 694}, {671, 679, 687, 704, 695},
    {672, 680, 688, 705, 696}, {706, 707, 708, 718, 709}, {710, 711, 712, 719, 713},
    {714, 715, 716, 720, 717},
};

constexpr int kRowsOnMiddleScreens = 7;
constexpr int kRowsOnTinyScreen = 6;

constexpr ButtonId kEnabledBox{4116, 4122};
constexpr ButtonId kDisabledBox{4118, 4124};
constexpr ButtonId kDeleteButton{4120, 4126};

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
    Place(rows_[i].name, kRowIds[i].name).Setup({}, kValueText);
    Place(rows_[i].type, kRowIds[i].type).Setup({}, kValueText);
    Place(rows_[i].enabledBox, kRowIds[i].enabledBox).SetupPicture(kEnabledBox);
    Place(rows_[i].disabledBox, kRowIds[i].disabledBox).SetupPicture(kDisabledBox);
    Place(rows_[i].remove, kRowIds[i].remove).SetupPicture(kDeleteButton);
  }
  if (WorldCount() < RowsPerPage()) return;
  arrows_.Place(*this, kPreviousId, kNextId,
                {.previous = kUpButton, .next = kDownButton, .click = Click::None},
                [this](int direction) { ShowPage(page_ + direction); });
}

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
    if (!world) continue;
    row.name.SetText(world->name);
    row.type.SetText(world->official ? "Official" : "3rd party");
  }
  arrows_.Update(page > 0, first + RowsPerPage() < WorldCount());
}
