/*
 * Shows the player's quests as a list with a mark for each state, a description beside it and four
 * filters. Build places the controls and ends in ShowQuests, which also runs on each choice of a
 * filter and makes the rows anew. A row carries the quest's name as its key, and Describe uses
 * that to find the text in the game content. The chosen filter is kept in the shared view, so a
 * later Build starts with it.
 */
#include "screens/character/inventory/journal_page.h"

#include <string_view>
#include <utility>
#include <vector>

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "ui/controls/topic_button_ctrl.h"
#include "ui/dialog.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kHeadingId = JournalControls::kHeading;
constexpr int kDescriptionLabelId = JournalControls::kLabel;
constexpr int kShowLabelId = JournalControls::kShow;
// The buttons for the other three filters take the ids right after this one.
constexpr int kFirstFilterId = JournalControls::kAll;
constexpr int kBackgroundId = JournalControls::kBook;
constexpr DescribedList::Ids kListIds{JournalControls::kFrame[1],    JournalControls::kBox[0],
                                      JournalControls::kPrevious[0], JournalControls::kFrame[2],
                                      JournalControls::kBox[1],      JournalControls::kPrevious[1]};

// In the order of QuestFilter.
constexpr std::string_view kFilterCaptions[] = {"All", "Active", "Solved", "Failed"};

// In the order of their pictures.
enum class QuestMark { Solved, Failed, Active };
constexpr PictureId kFirstQuestMark{Pictures::kQuestMarks};
// Has to agree with the number of values in QuestMark, as a mark's value is used as its place
// among the pictures.
constexpr int kQuestMarkCount = 3;
constexpr int kMarkColumnWidth = 20;

constexpr TextStyle kPageText{FontSlot::Normal, Colour{0x293052}, Colour{0x5A8A87}};
constexpr Colour kLabelColour{0x151C20};
constexpr Colour kFilterColour{0x2D2D2D};
constexpr Colour kChosenFilterColour{0x96F0FF};
constexpr DescribedList::Look kListLook{
    .rows = {FontSlot::Normal, Colour{0xAAAAB4}, Colour{0x00141E}},
    .title = Colour{0xE6F0FF},
    .body = Colour{0xAAB4BE},
    .textBackground = Colour{0x000A14},
    .arrows = kUpDownArrows};

// Solved is tested first, so a quest that is both solved and failed counts as solved.
QuestMark MarkOf(const SPlayerQuest& quest) {
  if (quest.IsSolved()) return QuestMark::Solved;
  return quest.IsFailed() ? QuestMark::Failed : QuestMark::Active;
}

bool Passes(QuestMark mark, QuestFilter filter) {
  switch (filter) {
    case QuestFilter::Active: return mark == QuestMark::Active;
    case QuestFilter::Solved: return mark == QuestMark::Solved;
    case QuestFilter::Failed: return mark == QuestMark::Failed;
    // Takes in the filter for all quests, which lets each mark through.
    default: return true;
  }
}

}  // namespace

// The list and the filter buttons have to be in place before ShowQuests, which selects a button
// and sets the rows.
void JournalPage::Build() {
  SDialog& screen = parts_.screen;
  screen.AddPanel(kBackgroundId, kBookPanel, Transparency::SeeThrough);
  screen.AddLabel(kHeadingId, "Quests", kPageText.Large());
  screen.AddLabel(kDescriptionLabelId, "Description:", kPageText.In(kLabelColour));
  quests_.Place(screen, kListIds, kListLook,
                [this](const SDialogListItem& row) { return Describe(row); });
  quests_.List().SetPictureColumn(kMarkColumnWidth, kFirstQuestMark, kQuestMarkCount);
  AddFilters();
  ShowQuests(parts_.view.questFilter);
}

void JournalPage::AddFilters() {
  SDialog& screen = parts_.screen;
  screen.AddLabel(kShowLabelId, "Show:", kPageText);
  filters_.Begin(
      screen, [this](int filter) { ShowQuests(static_cast<QuestFilter>(filter)); }, Click::Confirm);
  for (int filter = 0; const std::string_view caption : kFilterCaptions) {
    auto& button = screen.Add<STopicButtonCtrl>(kFirstFilterId + filter);
    // The count goes up only after the id above has used it. "Solved" is at 2, so its button has
    // the id kFirstFilterId + 2 and hands 2 to ShowQuests as a QuestFilter; the captions must
    // therefore keep the order of that enum.
    filters_.Add(button.Setup(caption, kPageText.In(kFilterColour), kChosenFilterColour), filter++);
  }
}

void JournalPage::ShowQuests(QuestFilter filter) {
  parts_.view.questFilter = filter;
  filters_.Select(static_cast<int>(filter));
  std::vector<SDialogListItem> rows;
  for (const SPlayerQuest& held : parts_.context.player.GetQuests()) {
    const SQuest* quest = parts_.context.content.quests.FindByName(held.name);
    const QuestMark mark = MarkOf(held);
    // A quest that the player holds but the content does not know has no title to show, so it gets
    // no row.
    if (!quest || !Passes(mark, filter)) continue;
    rows.push_back(
        {.text = quest->title, .key = held.name.GetText(), .mark = static_cast<int>(mark)});
  }
  quests_.SetRows(std::move(rows));
}

// Looks the quest up again by the row's key, and answers an empty description if it is not found.
Description JournalPage::Describe(const SDialogListItem& row) const {
  const SQuest* quest = parts_.context.content.quests.FindByName(row.key);
  return quest ? Description{quest->title, quest->description} : Description{};
}
