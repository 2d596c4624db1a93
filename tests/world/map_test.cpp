/*
 * Takes a small drafted world through visits, play, saving and reloading, and checks what the map
 * then holds. A visit copies the map's state into the stage's grid, and the stage notes each
 * placement as a text request that the tests compare in order. Saving yields two streams, the
 * map's state and the table of names it refers to, and loading puts both onto a world built afresh
 * from the draft. Changes to the draft therefore count from the next LoadDraft, while changes made
 * through Cellar() last only if they are saved.
 */
#include <algorithm>

#include "data/save_names.h"
#include "world/world_fixture.h"

namespace {

using testing::ElementsAre;

// The cellar has a plain rat (1), the rat "king" (2), a pile (1) and a kept chest (2).
class MapTest : public WorldFixture {
 protected:
  MapTest() {
    draft.content.itemTypes.types.Insert(SItemType{.name = SName("coin")});
    SMap& cellar = DraftMap("cellar").map;
    SResourceEx& door = cellar.AddObject({.name = SName("door"), .id = 1});
    door.SetLock(30);
    cellar.AddObject({.name = SName("king"), .id = 2});
    cellar.CreateMonster(rat, {1, 1});
    // The monster's objectId ties it to the object "king", whose flags then decide whether it is
    // placed and whether it returns after death.
    cellar.CreateMonster(rat, {2, 2})->objectId = 2;

    SItemContainer& pile = *cellar.AddContainer();
    pile.drops = {{.typeName = "coin"}};
    pile.x = pile.y = 3;
    SItemContainer& chest = *cellar.AddContainer();
    chest.drops = pile.drops;
    chest.flags = SItemContainer::kKept;
  }

  SMap& Cellar() { return *worlds.FindMap("cellar"); }
  SResourceEx& Object(std::string_view name) { return *Cellar().FindObjectByName(name); }
  int CoinsIn(int id) { return Cellar().FindContainerById(id)->GetCount(); }

  // Taking the requests also empties the list, so each call returns those made since the last one
  // was taken.
  Texts Visit() {
    Cellar().LoadWholeState(*stage.grid, world);
    return stage.TakeRequests();
  }

  Bytes Save() {
    SStream stream = SStream::OpenWrite();
    SaveNames names;
    // The state goes first because writing it collects the names. Serialized before that, the
    // table would still be empty. Loading needs the reverse order.
    Cellar().SaveState(stream, names);
    savedNames_ = SStream::OpenWrite();
    names.Serialize(savedNames_, content);
    return {stream.GetBuffer().begin(), stream.GetBuffer().end()};
  }

  void LoadSaved(const Bytes& saved) {
    // Rebuilding the world discards all play, so whatever the tests find afterwards came out of
    // the saved bytes or the draft. References into the old map must not be used beyond this
    // point.
    LoadDraft();
    SaveNames names;
    SStream nameStream = SStream::OpenRead(savedNames_.GetBuffer());
    names.Serialize(nameStream, content);
    SStream stream = SStream::OpenRead(saved);
    Cellar().LoadSavedState(stream, kWorldVersion, names);
    // Both checks are needed: the first catches reading past the end, the second catches bytes
    // that were written but not read back.
    EXPECT_TRUE(stream.Ok());
    EXPECT_EQ(stream.Remaining(), 0U);
  }

  void SaveAndReload() { LoadSaved(Save()); }

  SMonsterType& rat = DefineMonster(draft.content, "rat");

 private:
  // Overwritten by each Save, so LoadSaved must be given the bytes of the latest one.
  SStream savedNames_ = SStream::OpenWrite();
};

TEST_F(MapTest, AVisitPlacesWhatIsNotHiddenAndFillsContainersOnce) {
  LoadDraft();
  EXPECT_THAT(Visit(), ElementsAre("place monster 1 at 1,1", "place monster 2 at 2,2",
                                   "put container 1 at 3,3"));
  Object("king").Clear(InstanceFlag::Visible);
  EXPECT_THAT(Visit(), ElementsAre("place monster 1 at 1,1", "put container 1 at 3,3"));
  // Still 1 after two visits; filling the pile on each of them would have made it 2.
  EXPECT_EQ(CoinsIn(1), 1);
}

TEST_F(MapTest, ASectionCopiesOnlyItsAreaAndLeavesPeopleToTheWalkers) {
  const SMapObjectType& wall = DraftType("wall", ObjectKind::Wall);
  SMonsterType& farmer = DefineMonster(draft.content, "farmer");
  farmer.kind = MonsterKind::Person;
  farmer.loot = {{.typeName = "coin"}};
  MapDraft& field = DraftMap("field", true, {13, 1, 3, 2});
  field.squares.At(13, 1).objectType = field.squares.At(15, 2).objectType = &wall;
  field.squares.UpperAt(14, 2).objectType = &wall;
  field.map.CreateMonster(rat, {13, 0});
  field.map.CreateMonster(rat, {14, 0});
  field.map.CreateMonster(farmer, {15, 0});
  SMap& map = *LoadDraft().FindMapByName("field");

  SquareGrid& window = *stage.grid;
  // A leftover in the window. The square lies in the target area but outside the field, and must
  // come out blank rather than keep its old container.
  window.At(6, 13).containerId = 9;
  const Rect area{14, 0, 7, 7};
  // The area starts at 14,0 and lands at 0,7, so map square 15,2 becomes window square 1,9 and the
  // upper one at 14,2 becomes 0,9. The wall at 13,1 and the rat at 13,0 lie one column west of the
  // area and are left out.
  map.LoadState(area, {0, 7}, window, world);
  const auto hasObject = [](const SquareLayer& layer) { return layer.objectType != nullptr; };
  EXPECT_EQ(std::ranges::count_if(window.squares, hasObject), 1);
  EXPECT_EQ(window.At(1, 9).objectType, objectTypes.FindByName("wall"));
  EXPECT_TRUE(hasObject(window.UpperAt(0, 9)));
  EXPECT_EQ(window.At(6, 13), SMapSquare{});
  EXPECT_THAT(stage.TakeRequests(), ElementsAre("place monster 2 at 14,0"));
  // The farmer was not placed, yet its loot is already in its container.
  EXPECT_EQ(map.FindContainerById(map.FindMonsterById(3)->containerId)->GetCount(), 1);

  map.PlacePeople(area, stage);
  EXPECT_THAT(stage.TakeRequests(), ElementsAre("place monster 3 at 15,0"));
}

TEST_F(MapTest, AfterMoreThanAWeekAllComesBackButNamedDeadAndKeptContainers) {
  LoadDraft();
  Visit();
  Cellar().RemoveEntry(1);
  Cellar().RemoveEntry(2);
  Object("king").Set(InstanceFlag::Off);
  for (SItemContainer& container : Cellar().Containers()) container.ClearItems();

  // 10,080 minutes are exactly 7 days, which is not yet enough: the dead stay dead and the pile
  // stays empty.
  stage.minutes += 10'080;
  EXPECT_THAT(Visit(), ElementsAre("put container 1 at 3,3"));
  EXPECT_EQ(CoinsIn(1), 0);

  stage.minutes += 10'081;
  // One minute more brings back the plain rat and the pile's coin. Monster 2 stays away because
  // its object is off, and the chest stays empty because it is kept. The count of two containers
  // shows that the pile was refilled in place, not added again.
  EXPECT_THAT(Visit(), ElementsAre("place monster 1 at 1,1", "put container 1 at 3,3"));
  EXPECT_EQ(CoinsIn(1), 1);
  EXPECT_EQ(CoinsIn(2), 0);
  EXPECT_EQ(Cellar().Containers().GetCount(), 2);
}

TEST_F(MapTest, PlayIsKeptInASavedGameEvenWhereItLeftAZero) {
  LoadDraft();
  Visit();
  // The draft gives the door a lock of 30. A save that took zero for "unchanged" would bring the
  // 30 back, and the same goes for the cleared flags.
  Object("door").SetLock(0);
  Object("door").flags = 0;
  Cellar().RemoveEntry(1);
  Cellar().FindMonsterById(2)->SetHp(7);
  Cellar().effects.RaiseEffect(2, {.kind = EffectKind::Curse, .turns = 3});
  Cellar().FindContainerById(1)->ClearItems();
  Cellar().explored.SetExplored(34, 33);
  // Column 35 does not take the mark, while column 34 does. It must read as unexplored after the
  // reload, and the neighbour 33,33 must not have been touched either.
  Cellar().explored.SetExplored(35, 0);
  SaveAndReload();

  EXPECT_EQ(Object("door").GetLock(), 0);
  EXPECT_FALSE(IsShown(&Object("door")));
  EXPECT_THAT(Visit(), ElementsAre("place monster 2 at 2,2", "put container 1 at 3,3"));
  EXPECT_EQ(Cellar().FindMonsterById(2)->hp, 7);
  EXPECT_TRUE(Cellar().effects.IsCursed(2));
  EXPECT_EQ(CoinsIn(1), 0);
  EXPECT_EQ(CoinsIn(2), 1);
  EXPECT_TRUE(Cellar().explored.TestExplored(34, 33));
  EXPECT_FALSE(Cellar().explored.TestExplored(33, 33) || Cellar().explored.TestExplored(35, 0));
}

TEST_F(MapTest, AMapThatWasNeverEnteredSavesItsContentsOnlyOnceTheyChange) {
  LoadDraft();
  const Bytes untouched = Save();
  EXPECT_EQ(untouched.size(), 22U);  // The head, two instances and "nothing explored".
  LoadSaved(untouched);
  EXPECT_EQ(Cellar().Monsters().GetCount(), 2);

  Cellar().SummonMonster(*content.monsterTypes.FindMonsterType("rat"), {4, 4});
  Cellar().FindContainerById(2)->AddItems(content.itemTypes.FindType("coin"), 5, dice);
  SaveAndReload();
  // The second round starts from a map that was only loaded, never entered. It shows that a loaded
  // change still counts as a change and is written again.
  SaveAndReload();
  // Loading does not count as a visit, so the next Visit is still the first and fills the chest: 5
  // coins added plus 1 dropped.
  EXPECT_EQ(Cellar().lastVisit, 0);
  EXPECT_THAT(Visit(), testing::Contains("place monster 3 at 4,4"));
  EXPECT_EQ(CoinsIn(2), 6);  // The world's own coin still comes.
}

TEST_F(MapTest, SavedMonstersAndInstancesThatTheWorldHasLostAreDropped) {
  SMonsterType& bat = DefineMonster(draft.content, "bat");
  LoadDraft();
  Visit();
  Cellar().AddObject({.name = SName("gone"), .lockTrap = 1, .id = 7});
  Cellar().FindMonsterById(1)->type = content.monsterTypes.FindMonsterType("bat");
  const Bytes saved = Save();

  // The monster's type is saved by name. With the draft's "bat" renamed before the reload, the
  // saved name finds no type and monster 1 is dropped. Object 7 goes too, since it was added in
  // play and the draft has no such object.
  bat.name = SName("owl");
  LoadSaved(saved);
  EXPECT_EQ(Cellar().FindObjectById(7), nullptr);
  EXPECT_THAT(Visit(), ElementsAre("place monster 2 at 2,2", "put container 1 at 3,3"));
}

TEST_F(MapTest, OnceTheIdsRunOutTheGapsAreFilledAndNoneIsEverZero) {
  LoadDraft();
  Visit();
  const auto create = [&] {
    return Cellar().CreateMonster(*content.monsterTypes.FindMonsterType("rat"), {});
  };
  // The cellar already uses ids 1 and 2 for both monsters and containers, so these loops take up
  // the rest to 255. After that both calls return null.
  for (int id = 3; id <= 255; ++id) {
    ASSERT_EQ(create()->id, id);
    ASSERT_EQ(Cellar().AddContainer()->id, id);
  }
  SaveAndReload();
  EXPECT_EQ(create(), nullptr);
  EXPECT_EQ(Cellar().AddContainer(), nullptr);

  Cellar().effects.RaiseEffect(40, {.kind = EffectKind::Curse});
  // The removal has to free container 50 along with the monster, or no container id would be free
  // below. It must also clear the curse, which is stored by id and would otherwise pass to the
  // next monster numbered 40.
  Cellar().FindMonsterById(40)->containerId = 50;
  Cellar().RemoveEntry(40);
  EXPECT_EQ(create()->id, 40);
  EXPECT_FALSE(Cellar().effects.IsCursed(40));
  EXPECT_EQ(Cellar().AddContainer()->id, 50);
}

}  // namespace
