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

struct RowIds {
  int name;
  int type;
  int enabledBox;
  int disabledBox;
  int remove;
};

constexpr RowIds kRowIds[] = {
    {AdditionalWorldsControls::kName[1], AdditionalWorldsControls::kType[1],
     AdditionalWorldsControls::kEnabled[0], AdditionalWorldsControls::kDisabled[0],
     AdditionalWorldsControls::kDelete[1]},
    {AdditionalWorldsControls::kName[2], AdditionalWorldsControls::kType[2],
     AdditionalWorldsControls::kEnabled[1], AdditionalWorldsControls::kDisabled[1],
     AdditionalWorldsControls::kDelete[2]},
    {AdditionalWorldsControls::kName[3], AdditionalWorldsControls::kType[3],
     AdditionalWorldsControls::kEnabled[2], AdditionalWorldsControls::kDisabled[2],
     AdditionalWorldsControls::kDelete[3]},
    {AdditionalWorldsControls::kName[4], AdditionalWorldsControls::kType[4],
     AdditionalWorldsControls::kEnabled[3], AdditionalWorldsControls::kDisabled[3],
     AdditionalWorldsControls::kDelete[4]},
    {AdditionalWorldsControls::kName[5], AdditionalWorldsControls::kType[5],
     AdditionalWorldsControls::kEnabled[4], AdditionalWorldsControls::kDisabled[4],
     AdditionalWorldsControls::kDelete[5]},
    {AdditionalWorldsControls::kName[6], AdditionalWorldsControls::kType[6],
     AdditionalWorldsControls::kEnabled[5], AdditionalWorldsControls::kDisabled[5],
     AdditionalWorldsControls::kDelete[6]},
    {AdditionalWorldsControls::kName[7], AdditionalWorldsControls::kType[7],
     AdditionalWorldsControls::kEnabled[6], AdditionalWorldsControls::kDisabled[6],
     AdditionalWorldsControls::kDelete[7]},
    {AdditionalWorldsControls::kName[8], AdditionalWorldsControls::kType[8],
     AdditionalWorldsControls::kEnabled[7], AdditionalWorldsControls::kDisabled[7],
     AdditionalWorldsControls::kDelete[8]},
    {AdditionalWorldsControls::kName[9], AdditionalWorldsControls::kType[9],
     AdditionalWorldsControls::kEnabled[8], AdditionalWorldsControls::kDisabled[8],
     AdditionalWorldsControls::kDelete[9]},
    {AdditionalWorldsControls::kName[10], AdditionalWorldsControls::kType[10],
     AdditionalWorldsControls::kEnabled[9], AdditionalWorldsControls::kDisabled[9],
     AdditionalWorldsControls::kDelete[10]},
};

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
