/*
 * Runs the inventory and character screen as one state whose four pages share a single
 * InventoryView. Enter takes the parameters of the visit and hands the container to the items
 * page, then ShowPage builds the screen; a tab press changes view_.page and goes through ShowPage
 * again, so the frames, the tabs and the gold text are rebuilt along with the page. Raises made on
 * the sheet are committed before each rebuild and on both ways out. Close also settles what the
 * visit caused: the events of the map and a warning about the load.
 */
#include "screens/character/inventory/state_inventory.h"

#include <string_view>

#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/roles/screen_roles.h"
#include "screens/character/inventory/item_rules.h"
#include "ui/skin/interface_pictures.h"
#include "world/map/square.h"
#include "world/objects/map_object_type.h"

namespace {

constexpr int kGoldId = JournalControls::kGold;
constexpr int kPageEdgeId = JournalControls::kEdge[0];
constexpr int kGoldBoxId = JournalControls::kGoldBox;
constexpr int kExitsEdgeId = JournalControls::kEdge[1];
constexpr int kFirstTabId = JournalControls::kTab[0];
constexpr int kMainMenuId = JournalControls::kMenu;
constexpr int kCloseId = JournalControls::kClose;

constexpr ButtonId kFirstTabButton{Pictures::kTabButtons.wide, Pictures::kTabButtons.small,
                                   Pictures::kTabButtons.small, Pictures::kTabButtons.tiny};
constexpr ButtonId kMainMenuButton{Pictures::kMainMenuButton.wide, Pictures::kMainMenuButton.small,
                                   Pictures::kMainMenuButton.small, Pictures::kMainMenuButton.tiny};
// The tiny size takes its picture from a button of its own; the other sizes use the cancel
// button's.
constexpr ButtonId kCloseButton{Pictures::kCancelButton.wide, Pictures::kCancelButton.small,
                                Pictures::kCancelButton.small, Pictures::kTinyCloseButton.tiny};

}  // namespace

SStateInventory::SStateInventory(GameContext& context) : SState(context.ui), context_(context) {}

void SStateInventory::Enter(const StateParams& params) {
  SState::Enter(params);
  opened_ = ParamsAs<InventoryParams>();
  // Comes before ShowPage, which reads the view to pick the layout and the page.
  view_.StartVisit();
  // The container is passed on in every mode and may be null; only the flag depends on the mode.
  items_.SetContainer(opened_.container, opened_.mode == InventoryParams::Mode::Container);
  SetBackgroundBitmap(kStoneBackground);
  ShowPage();
}

// Lets go of the container, the map and the object of this visit, here and in the items page, so
// that no pointer to them outlasts it.
void SStateInventory::Leave() {
  opened_ = {};
  items_.SetContainer(nullptr, false);
  SState::Leave();
}

// Only the view is stored, not the parameters of the visit.
void SStateInventory::Serialize(SStream& stream, int /*version*/) { view_.Serialize(stream); }

Layout SStateInventory::PageLayout() const {
  switch (view_.page) {
    case InventoryPage::Sheet: return sheet_.TabLayout();
    case InventoryPage::Journal: return Layout::Journal;
    case InventoryPage::Spells: return Layout::SpellList;
    default: return Layout::Items;
  }
}

void SStateInventory::ShowPage() {
  // Raises still pending on the sheet are settled before anything is rebuilt, whichever page comes
  // next.
  sheet_.CommitRaises();
  BeginLayout(PageLayout());
  AddFrames();
  AddButtons();
  UpdateGoldText();
  switch (view_.page) {
    case InventoryPage::Items: return items_.Build();
    case InventoryPage::Sheet: return sheet_.Build();
    case InventoryPage::Journal: return journal_.Build();
    case InventoryPage::Spells: return spells_.Build();
  }
}

// The tabs and the gold stand in a column on the wide screen, and in a row on the others.
void SStateInventory::AddFrames() {
  const ScreenType screen = Ui().GetScreenType();
  const bool wide = screen == ScreenType::Landscape;
  AddFrame(kOuterFrameId, kOuterFrame);
  AddBox(kGoldBoxId, kSmallFrame, wide ? kTopSide : kLeftSide);
  AddFrame(kExitsEdgeId, kSmallFrame, screen == ScreenType::Portrait ? kBottomSide : kLeftSide);
  AddFrame(kPageEdgeId, kOuterFrame, wide ? kLeftSide : kBottomSide);
  Place(gold_, kGoldId).Setup({}, kBodyText.On(kBlack).Centred().Middle());
}

void SStateInventory::AddButtons() {
  const auto showPage = [this](int page) {
    view_.page = static_cast<InventoryPage>(page);
    // Only a press of the Items tab resets the filter. ShowPage leaves it alone, so a rebuild from
    // elsewhere keeps it.
    if (view_.page == InventoryPage::Items) view_.itemFilter = ItemFilter::All;
    ShowPage();
  };
  pageTabs_.Begin(*this, showPage, Click::Confirm);
  for (int page = 0; page < kInventoryPageCount; ++page) {
    // Page numbers double as offsets: page 2 gets control kFirstTabId + 2 and button
    // kFirstTabButton + 2, so the ids and the pictures must follow the order of InventoryPage.
    pageTabs_.Add(AddButton(kFirstTabId + page, kFirstTabButton + page), page);
  }
  pageTabs_.Select(static_cast<int>(view_.page));

  AddButton(kMainMenuId, kMainMenuButton);
  On(kMainMenuId, Click::None, [this] { return OpenMainMenu(); });
  AddButton(kCloseId, kCloseButton, Key::Cancel);
  On(kCloseId, Click::None, [this] { return Close(); });
}

void SStateInventory::UpdateGoldText() {
  const SPlayer& player = context_.player;
  // Both formats must take the same four arguments in the same order. The column of the wide
  // screen spreads them over five lines, the row of the others over two.
  const std::string_view format = Ui().GetScreenType() == ScreenType::Landscape
                                      ? "Gold:\r%s%c\rPack:\r%s/\r%s"
                                      : "Gold: %s%c\rPack: %s/%s";
  gold_.SetText(ToNumberGlyphs(FormatText(format, FormatBigNumber(player.GetMoney()), kCoinGlyph,
                                          WeightText(player.GetInventoryWeight()),
                                          WeightText(player.GetCarryCapacity()))));
}

StateCode SStateInventory::OpenMainMenu() {
  sheet_.CommitRaises();
  context_.gameSound.StopAmbientSounds(Music::PlaysOn);
  // The button itself is set to Click::None, so the click is played here, once the ambient sounds
  // have been stopped.
  PlayClick(Click::Confirm);
  return SuspendFor(StateCode::MainMenu);
}

StateCode SStateInventory::Close() {
  sheet_.CommitRaises();
  context_.sounds.PlaySound("bsnd_bagclose");
  // Events need a container and a map, and besides them either an opened object or a scripted
  // floor. A container with a map but no object, on plain floor, runs none.
  if (opened_.container && opened_.map && (opened_.object || StandsOnScriptedFloor())) {
    context_.visits.RunItemEvents(*opened_.map);
  }
  const SPlayer& player = context_.player;
  const std::string_view warning =
      GetLoadWarning(player.GetInventoryWeight(), player.GetCarryCapacity());
  // The weight is read at the end of the visit, so it counts what was taken or put away. An empty
  // warning queues nothing.
  if (!warning.empty()) context_.messages.QueueMessage(warning);
  return StateCode::Back;
}

// Such a floor may answer to what is laid on it or taken from it.
bool SStateInventory::StandsOnScriptedFloor() const {
  // A square that cannot be found counts as plain floor, and so does texture decor whose
  // objectObjectId is zero.
  const SMapSquare* square = context_.place.GetSquare(context_.playerPosition.square);
  return square && IsKind(square->objectType, ObjectKind::TextureDecor) &&
         square->objectObjectId != 0;
}
