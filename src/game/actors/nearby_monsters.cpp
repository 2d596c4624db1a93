/*
 * Looks after the monsters and people around the player: it places their sprites, ticks their
 * animations, changes their mood and counts them. The methods ask the window afresh for who is
 * there, so no list is kept from one call to the next. The only state of its own is the voice on
 * offer, a type and a square, which lasts until ClearVoice or until another offer replaces it.
 */
#include "game/actors/nearby_monsters.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/random/random.h"
#include "data/monsters/monster_type.h"
#include "game/actors/monster_handle.h"
#include "game/game_context.h"
#include "game/motion/motion.h"
#include "game/motion/player_position.h"
#include "game/view_change.h"
#include "game/window/square_window.h"
#include "graphics/view/view_grid.h"
#include "world/monsters/monster_sounds.h"
#include "world/monsters/monster_sprite.h"

namespace {

// A monster stands at the edge of its square that is nearest to the player. Each row has its place
// for a player who looks at it facing north, west, south and east.
using Places = std::array<Point, kDirectionCount>;
// As y grows to the south, a player who looks north sees the monster in the middle, at x 0x8000,
// and at the southern edge, at y 0xFDE8.
constexpr Places kAlone{{{0x8000, 0xFDE8}, {0xFDE8, 0x8000}, {0x8000, 0x0217}, {0x0217, 0x8000}}};
constexpr Places kFirstWide{
    {{0x3890, 0xFDE8}, {0xFDE8, 0xC770}, {0xC770, 0x0217}, {0x0217, 0x3890}}};
// The second of a pair stands a little farther back than the first: for a look to the north, y is
// 0xFA00 instead of 0xFDE8. Wide monsters are also set farther apart, at 0x3890 and 0xC770 instead
// of 0x5000 and 0xB000.
constexpr Places kSecondWide{
    {{0xC770, 0xFA00}, {0xFA00, 0x3890}, {0x3890, 0x05FF}, {0x05FF, 0xC770}}};
constexpr Places kFirst{{{0x5000, 0xFDE8}, {0xFDE8, 0xB000}, {0xB000, 0x0217}, {0x0217, 0x5000}}};
constexpr Places kSecond{{{0xB000, 0xFA00}, {0xFA00, 0x5000}, {0x5000, 0x05FF}, {0x05FF, 0xB000}}};

// A monster with more ticks to go than this is left as it is.
constexpr int kLongAnimation = 5;
// The player waits for the animations within this reach.
constexpr int kWatchedReach = 6;

const Places& PlacesOf(const SMonsterType& type, SquareShare share) {
  const bool isWide = type.placementFlag != 0;
  if (share == SquareShare::Alone) return kAlone;
  if (share == SquareShare::First) return isWide ? kFirstWide : kFirst;
  return isWide ? kSecondWide : kSecond;
}

// The walkers and the rounds move these sprites.
bool IsOnTheMove(const SMonster& monster) {
  // People who stay put are never moved by a walker, so their sprites are placed here.
  if (monster.type->IsPerson()) return !monster.type->Has(MonsterFlag::StaysPut);
  return monster.GetMode() == MonsterMode::Walking;
}

std::vector<PlacedMonster> MonstersWithin(const SquareWindow& window,
                                          const PlayerPosition& position, int reach) {
  return window.MonstersIn(WindowArea::Around(position.square, reach));
}

}  // namespace

void NearbyMonsters::Reset() { ClearVoice(); }

void NearbyMonsters::UpdateMonstersAround() {
  for (const PlacedMonster& placed : MonstersWithin(window_, position_, kReach)) {
    SMonster& monster = *placed.monster;
    if (monster.animCount > kLongAnimation) continue;
    // A sprite on its way gets a new picture but keeps its place, or it would be thrown back in
    // the middle of its step.
    if (!IsOnTheMove(monster)) {
      grid_.monsters[monster.viewSlot].SetPlace(
          PlaceMonsterSprite(placed.at, *monster.type, ShareOf(placed.at, monster)));
    }
    MonsterSprite({world_, *placed.map, monster}).Update();
  }
}

Point NearbyMonsters::PlaceMonsterSprite(Point at, const SMonsterType& type,
                                         SquareShare share) const {
  const PlayerPosition& player = position_;
  // Rounds the view to the nearest quarter. In degrees, 50 + 45 = 95 gives quarter 1, and 320 + 45
  // = 365 wraps round to 5 and gives quarter 0.
  int facing = (player.angle + kQuarterTurn / 2) % kFullTurn / kQuarterTurn;
  // In line with a player who stands still, the direction to the monster counts instead of the
  // view, so that it stands at the edge turned to the player. The player's own square has no such
  // direction and is dealt with first.
  if (!motion_.IsStepping() && AreInLine(at, player.square)) {
    if (at == player.square) return {kSquareCentre, kSquareCentre};
    facing = FacingOfDirection(DirectionTowards(player.square, at));
  }
  return PlacesOf(type, share)[facing];
}

SquareShare NearbyMonsters::ShareOf(Point at, const SMonster& monster) const {
  const SMapSquare* square = window_.GetSquare(at);
  // An empty second place means that the monster is alone, and so does a square without data.
  if (square == nullptr || square->monsterSlot[1] == 0) return SquareShare::Alone;
  return square->monsterSlot[1] == monster.id ? SquareShare::Second : SquareShare::First;
}

void NearbyMonsters::TickMonstersAround(bool idle, bool acting) {
  // One monster's attack may kill another.
  std::vector<MonsterHandle> handles;
  for (const PlacedMonster& placed : MonstersWithin(window_, position_, kReach)) {
    handles.emplace_back(*placed.map, *placed.monster);
  }
  for (const MonsterHandle& handle : handles) {
    SMonster* monster = handle.Find();
    if (monster == nullptr) continue;
    MonsterSprite sprite({world_, handle.Map(), *monster});
    // With both flags set, a monster in the middle of an action gets no idle tick. Without acting,
    // it is given one whatever its count.
    if (acting && monster->animCount != 0) {
      sprite.AnimateAction();
    } else if (idle) {
      sprite.AnimateIdle();
    }
  }
}

bool NearbyMonsters::AnyMonsterAnimating() const {
  return std::ranges::any_of(
      MonstersWithin(window_, position_, kWatchedReach), [](const PlacedMonster& placed) {
        // The last tick of an animation no longer holds the player up.
        return !placed.monster->type->IsPerson() && placed.monster->animCount > 1;
      });
}

int NearbyMonsters::SetMoodAround(int reach, bool hostile) {
  int changed = 0;
  for (const PlacedMonster& placed :
       MonstersWithin(window_, position_, std::clamp(reach, -1, kWindowSize))) {
    SMonster& monster = *placed.monster;
    if (monster.objectId != 0 || monster.type->IsPerson()) continue;
    // Those already in that mood are not counted and do not mark the view as changed.
    if (monster.IsAggressive() == hostile) continue;
    if (hostile) {
      monster.SetAggressive();
    } else {
      monster.SetPeaceful();
    }
    viewChange_.Mark();
    ++changed;
  }
  return changed;
}

int NearbyMonsters::CountPeopleAround(int reach) const {
  const auto isPerson = [](const PlacedMonster& placed) {
    return placed.monster->type->IsPerson();
  };
  return static_cast<int>(
      std::ranges::count_if(MonstersWithin(window_, position_, reach), isPerson));
}

bool NearbyMonsters::MonstersAround(int reach) const {
  return std::ranges::any_of(
      MonstersWithin(window_, position_, reach),
      [](const PlacedMonster& placed) { return placed.monster->IsAggressive(); });
}

void NearbyMonsters::OfferVoice(const SMonsterType& type, Point at) {
  constexpr int kKeptUpTo = 50;
  // The first offer needs no draw. Later on, 0 to 50 keep the earlier voice, which is 51 of the
  // 100 numbers. Only the address of the type is stored, so the type must stay loaded as long as
  // the voice does.
  if (HasVoice() && context_.random.Next(100) <= kKeptUpTo) return;
  voiceType_ = &type;
  voiceSquare_ = at;
}

// The volume follows the square where the voice was offered, even if the monster has walked on.
// The voice stays on offer afterwards.
void NearbyMonsters::PlayVoice() {
  if (!HasVoice()) return;
  ::PlayVoice(*voiceType_, context_.sounds, context_.random,
              position_.DistanceVolume(voiceSquare_));
}
