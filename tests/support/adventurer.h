#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>

#include "core/layouts/control_ids.h"
#include "screens/town/talk/state_dialog.h"
#include "screens/town/talk/talk_choices.h"
#include "support/game_driver.h"
#include "ui/dialogs/dialog_list.h"

class SItemsCtrl;
struct SMonster;

// Plays a running game as a person does who knows the island: walks to a named place by the
// shortest way that the eyes show, opening doors and cutting webs, fights what stands in the way,
// hunts, and goes through the errands of the town's screens. Only what the player sees is read:
// where things stand in the window of squares, and what the front dialog shows.
class Adventurer : public GameDriver {
 public:
  enum Direction { North, East, South, West };

  // The controls of the screens that the island is played on, by screen.
  static constexpr int kContinueId = SStateDialog::kContinueId;
  static constexpr int kConversationPageDownId = TalkChoices::kPageDownId;
  static constexpr int kTranscriptId = ConversationControls::kText;
  static constexpr int kListPageDownId = SDialogList::kPageDownId;
  // Creation.
  static constexpr int kFirstSkillSlotId = CreationControls::kSkill[0];
  static constexpr int kNextFaceId = CreationControls::kNext;
  static constexpr int kRenameBackspaceId = TextEntryControls::kBackspace;
  // The inventory and the character's pages.
  static constexpr int kGridId = ItemsControls::kGrid;
  static constexpr int kTakeId = ItemsControls::kTake;
  static constexpr int kUseItemId = ItemsControls::kUse;
  static constexpr int kNextItemsId = ItemsControls::kNext;
  static constexpr int kShowEquipmentId = ItemsControls::kShowEquipment;
  static constexpr int kShowInfoId = ItemsControls::kShowInfo;
  static constexpr int kSheetTabId = ItemsControls::kTab[1];
  static constexpr int kJournalTabId = ItemsControls::kTab[2];
  static constexpr int kSpellsTabId = ItemsControls::kTab[3];
  static constexpr int kInventoryMainMenuId = ItemsControls::kMenu;
  static constexpr int kInventoryCloseId = ItemsControls::kClose;
  static constexpr int kFailedQuestsId = JournalControls::kFilter[2];
  static constexpr int kChangeFaceId = SheetMainControls::kFace;
  static constexpr int kFaceSelectNextId = FaceChoiceControls::kNext;
  static constexpr int kMainPageId = SheetMainControls::kMain;
  static constexpr int kSkillsPageId = SheetMainControls::kSkills;
  static constexpr int kSheetTabIds[] = {kMainPageId, kSkillsPageId, SheetMainControls::kAbilities,
                                         SheetMainControls::kDiseases, SheetMainControls::kEffects};
  // The plus buttons of the main page, endurance first: it is never wasted.
  static constexpr int kAttributePlusIds[] = {
      SheetMainControls::kPlus[2], SheetMainControls::kPlus[0], SheetMainControls::kPlus[1],
      SheetMainControls::kPlus[3], SheetMainControls::kPlus[4]};
  static constexpr int kFirstSkillPlusId = SheetSkillsControls::kPlus[0];
  // Items in use, spells and the chart.
  static constexpr int kFirstIngredientTextId = AlchemyControls::kText[1];
  static constexpr int kFirstIngredientNextId = AlchemyControls::kNext[1];
  static constexpr int kSecondIngredientTextId = AlchemyControls::kText[2];
  static constexpr int kSecondIngredientNextId = AlchemyControls::kNext[2];
  static constexpr int kEnvironmentPageId = SpellsControls::kSchool[5];
  static constexpr int kMarkRecallOkId = MarkRecallControls::kOk;
  static constexpr int kShowWorldId = MapControls::kWorld;
  static constexpr int kMapCloseId = MapControls::kClose;
  // The town's services, the lock and the rest.
  static constexpr int kBuyId = ShopControls::kBuy;
  static constexpr int kSellId = ShopControls::kSell;
  static constexpr int kLeaveShopId = ShopControls::kLeave;
  static constexpr int kTrainId = TrainingControls::kTrain;
  static constexpr int kTrainingCloseId = TrainingControls::kClose;
  static constexpr int kSailId = ShipTravelControls::kTravel;
  static constexpr int kTryPickId = LockPickingControls::kTry;
  static constexpr int kRestDoneId = RestControls::kContinue;
  // Loading and saving.
  static constexpr int kSaveSlotActionId = LoadSaveControls::kAction;
  static constexpr int kFirstSaveFrameId = LoadSaveControls::kFrame[1];  // after the outer frame

  using GameDriver::GameDriver;

  // Where the player's eyes put a named thing, in the window of squares.
  std::optional<Point> Find(std::string_view name);
  // Where they put the nearest living person of that type.
  std::optional<Point> FindPerson(std::string_view type);
  // The first of the types of which a living person is in sight; else the first.
  std::string_view AnyPersonOf(std::initializer_list<std::string_view> types);
  Point Here();
  std::string MapTitle();
  bool IsAlive(std::string_view name);
  // On the death screen, or back at the main menu after it.
  bool Dead();

  void Face(int direction);
  // One step in that direction, opening a door on the way if there is one.
  void Step(int direction);
  // Walks to a named place and turns as given, striking down whatever creature stands in the
  // shortest way there.
  void WalkTo(std::string_view place, int facing);
  // Walks up to a named thing and faces it.
  void WalkUpTo(std::string_view name);
  // Walks up to the nearest person of that type, who may wander off meanwhile.
  void WalkUpToPerson(std::string_view type);
  // Fights whatever creatures are within reach, nearest first, until none is left.
  void FightAround(int reach);
  // Goes after a named monster and fights it to the death, striking down whatever stands between.
  void Hunt(std::string_view name);
  // Strikes at what stands ahead until the game's messages have said `told`, and answers what
  // they said.
  std::string StrikeUntilTold(std::string_view told, int blows);

  // A careful player drinks before a fight is lost; one who has died once has learnt to spend what
  // a new level brings, too. Careful is the default.
  void SetCareful(bool careful) { careful_ = careful; }
  bool IsCareful() const { return careful_; }
  bool HasDied() const { return died_; }
  // After a death: from the death screen to the main menu, and the saved game loaded.
  void LoadAfterDeath();
  // Saves, and does the deed without a thought for healing. One who dies of it loads the game
  // again, gets ready, and does it again with potions in hand.
  void CarelesslyFirst(const std::function<void()>& deed, const std::function<void()>& getReady);

  // In the conversation: turns its pages, or says a line and turns them.
  void ReadOn();
  void Say(std::string_view line);
  // Uses whoever stands ahead, and goes inside to talk if there is an inside.
  void Talk();
  // Back to the game screen from whatever is over it.
  void Leave();
  // Talks with whoever stands ahead, says those lines, and leaves.
  void Converse(std::initializer_list<std::string_view> lines = {});
  // Walks up to a door in town and goes in.
  void Visit(std::string_view place, int facing);
  void TurnScenePages();
  // Closes the message boxes of a dialog, which the game's own messages are not.
  void DismissDialogMessages();

  void OpenInventory();
  void OpenMainMenu();
  void BackToGame();
  // Into the first slot, through the menus; back in the game after.
  void Save();
  // From the main menu, the first slot.
  void Reload();

  // In a grid of items: taps a cell, or the one that shows an item of that type, turning its pages
  // to find it.
  void TapCell(int index);
  bool TapItem(std::string_view type);
  // The price that the shop's grid shows for an item of that type; zero when it shows none.
  int ShownPrice(std::string_view type);
  bool HasItemCalled(std::string_view name);
  int FoodInPack();
  // Selects an item of the pack and uses it.
  void UseItem(std::string_view type);
  // Uses a letter or a book of the pack, and closes it and the pack.
  void ReadFromPack(std::string_view type);
  // Reads a book of a spell from the pack; false when a creature nearby spoils the lesson.
  bool LearnFromBook(std::string_view type);
  // Uses what stands ahead; if it opens as a container, takes that many items from it. False when
  // it did not open.
  bool TakeFromAhead(int items);

  // From the interior to the shop, which shows the merchant's goods first.
  void OpenShop();
  void Buy(std::string_view type, int count = 1);
  // Sells what the pack holds of those, in that order, until the purse holds `money`.
  void SellUntilThereIs(int money, std::initializer_list<std::string_view> spares);
  // That many of whatever food the shop shows, cheapest first.
  void BuyFood(int count);
  // From the interior: takes one lesson if one is offered; false when none is.
  bool Train();
  // From the interior: writes a spell on an item of the pack.
  void Enchant(std::string_view item, std::string_view spell);
  // From the interior: bets and plays cards to the end of the duel.
  void PlayCards();
  // Tries the pick on the lock ahead until it gives.
  void PickLock();
  // With a mortar of the pack: turns the two ingredients to those that are named so, mixes the
  // potion and closes the pack. False when no potion was made.
  bool Mix(std::string_view mortar, std::string_view first, std::string_view second,
           std::string_view potion);
  // Uses a tool of the pack on what it offers to mend first, and closes the pack.
  void RepairWith(std::string_view tool);

  // A night's rest from the game panel, on whatever food and water the pack holds.
  void RestTheNight();
  void DrawWater();
  // The spell that the book opens at, and one of the page of the environment.
  void CastFirstSpell();
  void CastFromEnvironmentPage(std::string_view spell);
  // On the creation screen, by the screen's keyboard.
  void Rename(std::string_view name);

 private:
  struct Foe {
    Point at;
    const SMonster* monster;
  };

  SItemsCtrl& Grid();
  bool HasCreature(Point at);
  bool LooksPassable(Point at, Point goal);
  std::optional<int> FirstStepTowards(Point goal);
  std::optional<int> FirstStepThroughCreaturesTowards(Point goal);
  bool StrikeInTheWayTo(Point goal);
  void WalkBeside(std::string_view what, const std::function<std::optional<Point>()>& where);
  std::optional<Foe> NearestShown(int reach, int farthest,
                                  const std::function<bool(const SMonster&)>& wanted);
  std::optional<Foe> NearestCreature(int reach, const std::set<const SMonster*>& outOfReach);
  void LookAfterOneself();
  void DrinkHealing();
  int PointsToSpend();
  void SpendPoints();

  std::set<std::pair<int, int>> blocked_;
  bool throughCreatures_ = false;
  bool careful_ = true;
  bool died_ = false;
  int pointsLeft_ = 0;
};

// A test that plays the game on the tall screen as an adventurer. It begins at the splash screen.
class AdventureTest : public testing::Test, protected Adventurer {
 protected:
  void TearDown() override { EXPECT_THAT(Device().host.alerts, testing::IsEmpty()); }
};
