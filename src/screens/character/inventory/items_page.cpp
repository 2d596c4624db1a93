/*
 * Fills the item page and keeps its controls in step with two choices: which list the grid shows,
 * and whether the description covers the equipment. SetContainer has to come before Build, which
 * enables the take and drop buttons by whether there is a container. From then on a new filter or
 * list goes through UpdateItemLists, which refills the grid, then updates the filter buttons, the
 * use button and the description. The filter and the wish for the description are kept in the
 * view_ that the page was given, while showsContainer_ is the page's own.
 */
#include "screens/character/inventory/items_page.h"

#include <string>
#include <utility>

#include "core/layouts/control_ids.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "ui/dialog.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kGridId = ItemsControls::kGrid;
constexpr int kButtonsEdgeId = ItemsControls::kEdge[1];
constexpr int kTakeId = ItemsControls::kTake;
constexpr int kDropId = ItemsControls::kDrop;
constexpr int kEquipmentId = ItemsControls::kEquipment;
constexpr int kUseId = ItemsControls::kUse;
// The other filter buttons are reached by adding the filter's number to this id, so the ids have
// to follow one another without a gap.
constexpr int kFirstFilterId = ItemsControls::kFilter[0];
constexpr int kNextPageId = ItemsControls::kNext;
constexpr int kPreviousPageId = ItemsControls::kPrevious;
constexpr int kShowEquipmentId = ItemsControls::kShowEquipment;
constexpr int kInfoId = ItemsControls::kInfo;
constexpr int kShowInfoId = ItemsControls::kShowInfo;
constexpr int kInfoUpId = ItemsControls::kUp;
constexpr int kInfoDownId = ItemsControls::kDown;
constexpr int kInfoEdgeId = ItemsControls::kEdge[3];
constexpr int kGridEdgeId = ItemsControls::kEdge[4];

constexpr ButtonId kTakeButton{Pictures::kTakeButton};
constexpr ButtonId kDropButton{Pictures::kDropButton};
constexpr ButtonId kShowInfoButton{Pictures::kDetailsButton};
constexpr ButtonId kShowEquipmentButton{Pictures::kFigureButton};
constexpr ButtonId kBrewButton{Pictures::kMortarButton};
constexpr ButtonId kReadBookButton{Pictures::kOpenBookButton};
constexpr ButtonId kReadLetterButton{Pictures::kLetterButton};
constexpr ButtonId kHammerButton{Pictures::kHammerButton};

constexpr ButtonId kFirstFilterButton{Pictures::kFilterButtons};
constexpr PictureId kFirstDisabledFilter{Pictures::kDisabledFilters};
// The pictures for magic come before those for potions.
constexpr std::array<int, kItemFilterCount> kFilterPictures{0, 1, 2, 3, 4, 5, 7, 6, 8};

constexpr ArrowStyle kInfoArrows{.previous = ButtonId{Pictures::kArrowUpButton},
                                 .next = ButtonId{Pictures::kArrowDownButton},
                                 .hiddenOnSinglePage = true};

SItemsCtrl::Geometry GridGeometry(ScreenType screen) {
  switch (screen) {
    case ScreenType::Square: return {kThinFrame, {40, 44}, 4, 5};
    case ScreenType::Portrait: return {kSmallFrame, {40, 40}, 6, 4};
    case ScreenType::Landscape: return {kSmallFrame, {50, 50}, 4, 5};
    default: return {kThinFrame, {40, 40}, 5, 2};
  }
}

// The large title and the gap below it need room, so a small screen has neither. With the
// description open it also cuts the margin from 2 to 1. The tiny screen drops the top offset
// whatever the margin is.
STitleTextCtrl::Style InfoStyle(const UiContext& ui, bool showsInfo) {
  const bool small = ui.IsSmallScreen();
  const int margin = small && showsInfo ? 1 : 2;
  return {.titleFont = showsInfo && !small ? FontSlot::Large : FontSlot::Normal,
          .margin = margin,
          .topOffset = ui.IsTinyScreen() ? 0 : margin,
          .titleGap = !small};
}

// Chooses the picture alone. Whether and how an item can be used is decided by GetItemUse when the
// button is pressed, so a new kind of usable item needs an entry in both.
std::optional<ButtonId> UseButtonFor(const SItemType& type) {
  if (type.Is(BookType::Book) || type.Is(MagicType::Spellbook)) return kReadBookButton;
  if (type.Is(BookType::Letter) || type.Is(BookType::Map)) return kReadLetterButton;
  if (type.Is(ItemCategory::Alchemy)) return kBrewButton;
  if (type.Is(ItemCategory::Repair)) return kHammerButton;
  return std::nullopt;
}

}  // namespace

// The dialogs call back through a captured this, as do the handlers that Build registers, so the
// page must stay at one address for as long as they can run.
ItemsPage::ItemsPage(const InventoryParts& parts, Action onPackChanged)
    : context_(parts.context),
      screen_(parts.screen),
      view_(parts.view),
      onPackChanged_(std::move(onPackChanged)),
      grid_(parts.context),
      equipment_(parts.context),
      dialogs_(parts, [this] { AfterPackChange(); }) {}

// Without a container the pack is shown, whatever `shown` says. The grid is left empty here until
// Build or another call of UpdateItemLists fills it.
void ItemsPage::SetContainer(SItemContainer* container, bool shown) {
  container_ = container;
  showsContainer_ = container && shown;
  grid_.Clear();
}

// Relies on showsContainer_ being true only while container_ is set; the pointer is not tested
// here.
SItemContainer& ItemsPage::ShownItems() const {
  return showsContainer_ ? *container_ : context_.player.GetInventory();
}

// The order matters: LayOutView measures and hides controls that AddViewControls has placed, and
// UpdateItemLists needs the grid's geometry and the filter buttons.
void ItemsPage::Build() {
  AddFrames();
  screen_.Place(grid_, kGridId).Setup(GridGeometry(context_.ui.GetScreenType()));
  grid_.PlaceArrows(kPreviousPageId, kNextPageId, [this] { ShowSelectedItem(); });
  // No click is given here because OnItemActivated picks the sound for each outcome.
  screen_.On(kGridId, Click::None, [this] { OnItemActivated(); });
  AddViewControls();
  AddItemButtons();
  AddFilters();
  LayOutView();
  UpdateItemLists(Position::First);
}

void ItemsPage::AddFrames() {
  const bool tiny = context_.ui.IsTinyScreen();
  screen_.AddFrame(kInfoEdgeId, kOuterFrame, tiny ? kBottomSide : kLeftSide);
  screen_.AddFrame(kButtonsEdgeId, kOuterFrame, tiny ? kLeftSide : kBottomSide);
  screen_.AddFrame(kGridEdgeId, kOuterFrame, kLeftSide);
}

void ItemsPage::AddViewControls() {
  screen_.Place(equipment_, kEquipmentId).Setup();
  screen_.On(kEquipmentId, Click::Select, [this] { ShowEquippedItem(); });
  screen_.Place(info_, kInfoId);
  // A tap on the box brings back the item's text after a status message has replaced it.
  screen_.On(kInfoId, Click::None, [this] { ShowSelectedItem(); });

  const auto addSwitch = [this](SButtonCtrl& button, int id, ButtonId pictures, bool showsInfo) {
    screen_.Place(button, id).SetupPicture(pictures);
    // The handler runs long after addSwitch has returned, so it holds showsInfo by value.
    screen_.On(id, Click::Select, [this, showsInfo] {
      view_.showsInfo = showsInfo;
      LayOutView();
      ShowSelectedItem();
    });
  };
  addSwitch(showInfo_, kShowInfoId, kShowInfoButton, true);
  addSwitch(showEquipment_, kShowEquipmentId, kShowEquipmentButton, false);
}

// Take and drop each first turn to the list that they work on.
void ItemsPage::AddItemButtons() {
  screen_.AddButton(kTakeId, kTakeButton).SetEnabled(container_ != nullptr);
  // Both buttons leave the sound to what they call: ShowList plays a click, and a move plays the
  // sound of the item.
  screen_.On(kTakeId, Click::None, [this] { showsContainer_ ? TakeItem() : ShowList(true); });
  screen_.AddButton(kDropId, kDropButton).SetEnabled(container_ != nullptr);
  screen_.On(kDropId, Click::None, [this] { showsContainer_ ? ShowList(false) : DropItem(); });
  // Only a starting picture: UpdateUseButton changes it as soon as an item with its own picture is
  // selected.
  screen_.Place(use_, kUseId).SetupPicture(kBrewButton);
  screen_.On(kUseId, Click::Select, [this] { UseItem(); });
}

void ItemsPage::AddFilters() {
  filters_.Begin(
      screen_, [this](int filter) { SelectFilter(static_cast<ItemFilter>(filter)); },
      Click::Confirm);
  for (int filter = 0; filter < kItemFilterCount; ++filter) {
    SButtonCtrl& button = screen_.Place(filterButtons_[filter], kFirstFilterId + filter);
    // Only the picture is looked up in the table. Filter 6 gets picture 7 and filter 7 gets
    // picture 6, in both states, while the control id and the value given to the group stay 6 and
    // 7.
    button.SetupPicture(kFirstFilterButton + kFilterPictures[filter])
        .SetDisabledPicture(kFirstDisabledFilter + kFilterPictures[filter]);
    if (context_.ui.IsSmallScreen()) button.SetTransparent();
    filters_.Add(button, filter);
  }
}

// The description spreads over the equipment; on the tiny screen the two share one place anyway.
void ItemsPage::LayOutView() {
  // Also true while the container is shown, even if the player last chose the equipment.
  const bool showsInfo = ShowsInfo();
  const bool tiny = context_.ui.IsTinyScreen();
  // Placed anew to start from the layout's own rectangle; otherwise the box would stay widened
  // once the equipment is back.
  screen_.Place(info_, kInfoId);
  if (showsInfo && !tiny) {
    const Rect& figure = equipment_.GetRect();
    // Left, top and right come from the equipment, the bottom from the box. With equipment from
    // (10, 20) to (110, 120) and a box that ends at 200, the description runs from (10, 20) to
    // (110, 200).
    info_.SetRect(Rect::FromEdges(figure.x, figure.y, figure.Right(), info_.GetRect().Bottom()));
  }
  info_.Setup(InfoStyle(context_.ui, showsInfo));
  info_.SetVisible(showsInfo || !tiny);
  if (showsInfo) {
    info_.PlaceArrows(kInfoUpId, kInfoDownId, kInfoArrows);
  } else {
    screen_.RemoveCtrl(info_.Arrows().Previous());
    screen_.RemoveCtrl(info_.Arrows().Next());
  }
  equipment_.SetVisible(!showsInfo);
  showInfo_.SetVisible(!showsInfo);
  showEquipment_.SetVisible(showsInfo);
}

// Kept holds on to the number of the cell, not to the item in it, so after a change in the list
// the same cell may hold another item. The number is read before Fill and set again after it.
void ItemsPage::UpdateItemLists(Position position) {
  const int selection = position == Position::Kept ? grid_.Selection() : 0;
  grid_.Fill(ShownItems(), {.filter = view_.itemFilter, .foreign = showsContainer_});
  grid_.Select(selection);
  UpdateFilterButtons();
  ShowSelectedItem();
  // A tap from before the refill must not pair with one after it, since the cell may now hold
  // something else.
  lastTap_.reset();
}

// By category alone: a spellbook does not enable the button for books.
void ItemsPage::UpdateFilterButtons() {
  // Sets the first element alone and leaves the rest false, so the first filter stays enabled even
  // when the list is empty.
  std::array<bool, kItemFilterCount> present{true};
  for (const SItem& item : ShownItems()) {
    present[static_cast<size_t>(FilterOf(item.type->category))] = true;
  }
  for (int filter = 0; filter < kItemFilterCount; ++filter) {
    filterButtons_[filter].SetEnabled(present[filter]);
  }
  filters_.Select(static_cast<int>(view_.itemFilter));
}

// For an item without a picture of its own the button keeps the last one.
void ItemsPage::UpdateUseButton() {
  // Items in the container have to be taken before the button offers to use them.
  const SItemSlotInfo* cell = showsContainer_ ? nullptr : grid_.SelectedCell();
  use_.SetVisible(cell != nullptr);
  if (!cell) return;
  if (const auto pictures = UseButtonFor(cell->Type())) use_.SetupPicture(*pictures);
}

void ItemsPage::ShowSelectedItem() {
  // Comes before the test for an empty selection, because the button has to be hidden in that case
  // too.
  UpdateUseButton();
  const SItemSlotInfo* cell = grid_.SelectedCell();
  if (!cell) {
    info_.ShowNothing();
    return;
  }
  const ItemReader reader{context_.content, context_.player, context_.ui.GetScreenType()};
  const std::string description =
      ShowsInfo() ? cell->Item().BuildDescription(reader, /*numbers=*/false) : "";
  info_.ShowItem(cell->Item(), context_.content, description);
}

void ItemsPage::SelectFilter(ItemFilter filter) {
  view_.itemFilter = filter;
  UpdateItemLists(Position::First);
}

// The layout comes first: turning to the container can open the description, and the refill then
// builds the text for the new layout.
void ItemsPage::ShowList(bool container) {
  showsContainer_ = container;
  LayOutView();
  UpdateItemLists(Position::First);
  screen_.PlayClick(Click::Confirm);
}

void ItemsPage::ShowEquippedItem() {
  const SItem* item = context_.player.GetEquipped(equipment_.TappedSlot());
  if (!item) return;
  // The filter has to change first, so that the grid holds the item when SelectItem looks for it.
  // SelectFilter has by then described the first cell, hence the second call of ShowSelectedItem.
  SelectFilter(FilterOf(item->type->category));
  grid_.SelectItem(*item);
  ShowSelectedItem();
}
