#pragma once

#include "world/monsters/monster_in_play.h"

struct SViewMonster;

// Chooses the picture that a monster shows, and counts its actions through.
class MonsterSprite : MonsterInPlay {
 public:
  explicit MonsterSprite(const MonsterInPlay& subject);

  // Fills a cleared view record.
  void PrepareSprite();
  // After a paralysis has begun or ended.
  void RefreshSprite();
  // After the monster or the player has moved or turned.
  void Update();

  // A tick of a monster whose animCount is 0.
  void AnimateIdle();
  // A tick of any other. The end of a wind-up carries the attack out.
  void AnimateAction();

  // Shows a mark over the monster, sized by the damage.
  void ShowHitMark(int damage, bool poison);

 private:
  void UpdateCreature();
  void UpdatePerson();
  void ShowFrame(int frame, bool mirrored);

  SViewMonster& sprite_;
};
