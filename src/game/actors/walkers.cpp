/*
 * Keeps the list of people who move about near the player. UpdateWalkers matches the list to those
 * within reach and TickWalkers advances each of them, while other calls look one person up to
 * stop, restart or drop them. A walker holds a handle to its person, who may be lost between
 * ticks, so lost people are dropped before the handles are followed. A pointer from FindWalker is
 * good until the list changes.
 */
#include "game/actors/walkers.h"

#include <algorithm>

#include "data/monsters/monster_type.h"
#include "game/actors/nearby_monsters.h"
#include "game/motion/player_position.h"
#include "game/window/placement.h"
#include "game/window/square_window.h"
#include "graphics/view/view_grid.h"
#include "world/monsters/monster_sprite.h"
#include "world/roles/map_placement.h"

namespace {

// People within this reach of the player are heard.
constexpr int kEarshot = 2;

std::vector<PlacedMonster> PeopleIn(const SquareWindow& window, const WindowArea& area) {
  std::vector<PlacedMonster> people = window.MonstersIn(area);
  std::erase_if(people, [](const PlacedMonster& it) { return !it.monster->type->IsPerson(); });
  return people;
}

}  // namespace

void Walkers::Reset() {
  walkers_.clear();
  savedSpots_.clear();
}

SWalker* Walkers::FindWalker(const SMonster& person) {
  const auto found = std::ranges::find_if(
      walkers_, [&](const SWalker& walker) { return walker.Person().Is(person); });
  return found != walkers_.end() ? &*found : nullptr;
}

// People who stay near keep their state and get their present square in the window; newcomers
// begin idle. Saved spots are used up here and then cleared, so that a later update can't put
// anyone back at an old place.
void Walkers::UpdateWalkers() {
  const Point player = position_.square;
  const std::vector<PlacedMonster> people =
      PeopleIn(window_, WindowArea::Around(player, NearbyMonsters::kReach));
  std::erase_if(walkers_, [&](const SWalker& walker) {
    return std::ranges::none_of(people, [&](const PlacedMonster& placed) {
      return placed.map == &walker.Person().Map() && walker.Person().Is(*placed.monster);
    });
  });
  for (const PlacedMonster& placed : people) {
    if (ReachBetween(placed.at, player) <= kEarshot) {
      nearby_.OfferVoice(*placed.monster->type, placed.at);
    }
    if (SWalker* walker = FindWalker(*placed.monster)) {
      walker->SetSquare(placed.at);
      RestoreWalkerSpot(*placed.monster);
    } else {
      walkers_.emplace_back(ground_, MonsterHandle(*placed.map, *placed.monster), placed.at);
    }
  }
  savedSpots_.clear();
  StartIdleWalkers();
}

// All decide before the first starts.
void Walkers::StartIdleWalkers() {
  // Think reads the states of neighbouring walkers: those earlier in the list already show their
  // new choice, while later idle ones still count as idle. The collected pointers hold because
  // neither Think nor Start adds or removes a walker.
  std::vector<SWalker*> idle;
  for (SWalker& walker : walkers_) {
    if (walker.GetState() != WalkerState::Idle) continue;
    walker.Think();
    idle.push_back(&walker);
  }
  for (SWalker* walker : idle) walker->Start();
}

// A map that renews its monsters deletes the old ones, and a new window moves them all.
void Walkers::DropLostWalkers() {
  // The person has to stand in one of the two slots of the square that the walker remembers.
  std::erase_if(walkers_, [&](const SWalker& walker) {
    const SMonster* person = walker.Person().Find();
    return person == nullptr || (window_.GetMonsterInSlot(walker.GetSquare(), 0) != person &&
                                 window_.GetMonsterInSlot(walker.GetSquare(), 1) != person);
  });
}

void Walkers::TickWalkers() {
  // This has to come first, because the loop and Tick follow the handle without a null test.
  DropLostWalkers();
  for (SWalker& walker : walkers_) {
    SMonster& person = *walker.Person().Find();
    const int facing = person.GetFacing();
    walker.Tick();
    // The picture of someone who stands is otherwise chosen only once a second.
    if (person.GetFacing() != facing && person.GetMode() != MonsterMode::Walking) {
      MonsterSprite({world_, walker.Person().Map(), person}).Update();
    }
  }
}

// Breaks off whatever the person was doing, even a walk half done, and chooses afresh.
void Walkers::MakeWay(const SMonster& person) {
  if (SWalker* walker = FindWalker(person)) {
    walker->Think();
    walker->Start();
  }
}

void Walkers::StopWalker(const SMonster& person) {
  if (SWalker* walker = FindWalker(person)) walker->Stop();
}

void Walkers::RemoveWalker(const SMonster& person) {
  std::erase_if(walkers_, [&](const SWalker& walker) { return walker.Person().Is(person); });
}

// The sprite itself is copied, not its slot number, and RestoreWalkerSpot writes to the slot that
// the person has by then.
void Walkers::SaveMonsterSpots() {
  for (const SWalker& walker : walkers_) {
    if (const SMonster* person = walker.Person().Find()) {
      savedSpots_.push_back({walker.Person(), grid_.monsters[person->viewSlot]});
    }
  }
}

void Walkers::RestoreWalkerSpot(const SMonster& person) {
  const auto spot = std::ranges::find_if(
      savedSpots_, [&](const SSavedSpot& saved) { return saved.person.Is(person); });
  if (spot == savedSpots_.end()) return;
  // Its place and its step; the picture is the one the new window gave it.
  SViewMonster& sprite = grid_.monsters[person.viewSlot];
  sprite.SetPlace(spot->sprite.GetPlace());
  sprite.mirrored = spot->sprite.mirrored;
  sprite.secondHitMark = spot->sprite.secondHitMark;
  sprite.frameCounter = spot->sprite.frameCounter;
}

// The list of people is gathered before the first removal, so taking them away doesn't disturb the
// loop.
void Walkers::TakePeopleOffSquares() {
  for (const PlacedMonster& placed : PeopleIn(window_, WindowArea::Whole())) {
    placement_.RemoveMonsterFromSquare(*placed.map, *placed.monster);
  }
}

void Walkers::SendPeopleHome() {
  Reset();
  TakePeopleOffSquares();
}

// The walkers stay in their list. The next tick drops those whose person isn't back on the
// remembered square.
void Walkers::RefreshMapMonsters() {
  TakePeopleOffSquares();
  for (const WindowSection& section : window_.Sections()) {
    if (section.map != nullptr) section.map->PlacePeople(section.area, placement_);
  }
}
