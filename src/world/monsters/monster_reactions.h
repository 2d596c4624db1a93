#pragma once

#include "core/geometry/geometry.h"
#include "data/script/trigger.h"
#include "world/monsters/monster_in_play.h"

struct SMapSquare;
struct SResourceEx;

enum class KillReward { Experience, None };

// How a monster answers a blow, a spell, the use key and its own death. The blow or the spell is
// the one that ScriptServices tells of.
class MonsterReactions : MonsterInPlay {
 public:
  // `instance` is the one linked to the monster, if any; `at` is the place of `square` in the
  // window.
  MonsterReactions(const MonsterInPlay& subject, SResourceEx* instance, SMapSquare& square,
                   Point at)
      : MonsterInPlay(subject), instance_(instance), square_(square), at_(at) {}

  // True when its square must be drawn anew. After Trigger::Die the monster no longer exists.
  bool HandleEvent(Trigger trigger);

  void OnWeaponHit();
  void OnSpellHit();
  void OnUse();
  // Drops its loot and deletes the monster.
  void OnDeath(KillReward reward);

 private:
  bool IsProtected() const;
  void Provoke();
  void PunishAssault();
  void ApplyWeapons(int damage);
  void DropLoot();

  SResourceEx* instance_;
  SMapSquare& square_;
  Point at_;
  bool changed_ = false;
};
