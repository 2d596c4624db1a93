#pragma once

#include <optional>
#include <string_view>

#include "core/geometry/geometry.h"

class SMap;
struct SItemType;
struct SMonster;
struct SResourceEx;
struct SSpell;

// Where a monster that takes part in the current round stands.
struct MonsterStance {
  Point square;  // In the window.
  int side = 0;  // The direction from the player to the monster: 0 north, 1 east, 2 south, 3 west.
  bool sideAttack = false;  // It is out of line, and reaches the player only with an area spell.
};

// The monsters that take part in the current round of a fight.
class ActiveMonsters {
 public:
  virtual ~ActiveMonsters() = default;

  [[nodiscard]] virtual std::optional<MonsterStance> FindActiveMonster(
      const SMonster& monster) const = 0;
  // Ends the monster's part in the round. Answers its side, or PlayerView::kNoSide.
  virtual int RemoveActiveMonster(const SMonster& monster) = 0;
};

// The spell that is taking effect.
class SpellOrigin {
 public:
  virtual ~SpellOrigin() = default;

  // Whether it is the player's.
  [[nodiscard]] virtual bool IsPlayerCast() const = 0;
};

// What a spell of insight tells the player about a monster.
class CreatureInfo {
 public:
  virtual ~CreatureInfo() = default;

  virtual void QueueCreatureInfo(SMap& map, const SMonster& monster, int level) = 0;
};

// A person of the streets whom the player has come up to.
class PersonTalk {
 public:
  virtual ~PersonTalk() = default;

  virtual void TalkToPerson(SMap& map, SResourceEx* instance, SMonster& monster) = 0;
};

// The people who walk the streets.
class WalkerStops {
 public:
  virtual ~WalkerStops() = default;

  virtual void StopWalker(const SMonster& person) = 0;
};

// What else a monster sets going in the running game, where more than one part of the game takes a
// hand. Squares are the window's, and directions count as MonsterStance::side does.
class MonsterActions {
 public:
  virtual ~MonsterActions() = default;

  // `missile` gives the first-person picture that flies, and `paletteName` (the monster type's
  // missilePicture, perhaps empty) its colours.
  virtual void QueueMonsterMissile(SMap& map, SMonster& monster, Point from, int direction,
                                   const SItemType& missile, std::string_view paletteName) = 0;
  virtual void CastMonsterSpell(SMap& map, SMonster& monster, Point from, int direction,
                                const SSpell& spell, int power) = 0;
  // Asks whether to steal from a person whose back is turned.
  virtual void QueueWalkerEvent(SMap& map, SMonster& person, SResourceEx* instance) = 0;

  // A monster has come, gone or changed its mood: the view and the target boxes are out of date.
  virtual void MarkViewChanged() = 0;
};
