/*
 * Keeps a monster's view record in step with its mode, facing and paralysis, and runs its actions
 * by counting animCount down. The tick functions change the counters and then call Update, which
 * picks a frame for a person or a creature and leaves the picture to ShowFrame. AnimateAction also
 * drives the fight: the end of a wind-up starts the strike and resolves the attack. The record is
 * found through viewSlot at construction, so the monster must have its slot by then.
 */
#include "world/monsters/monster_sprite.h"

#include <algorithm>

#include "data/monsters/monster_type.h"
#include "graphics/view/view_records.h"
#include "world/map/map.h"
#include "world/monsters/monster_attack.h"
#include "world/roles/map_placement.h"
#include "world/roles/window_view.h"
#include "world/world_context.h"

namespace {

// A creature's frames.
constexpr int kStandingFrame = 0;
constexpr int kStrideFrame = 2;  // Optional: without it, the standing frame is mirrored.
constexpr int kWindUpFrame = 3;
constexpr int kStrikeFrame = 4;
constexpr int kHurtFrame = 5;
// The wind-up shows only in its last ticks.
constexpr int kWindUpShownTicks = 4;

// A person has three frames for each view: from behind, from the side and from the front.
constexpr int kFramesPerView = 3;
constexpr int kSideView = 1;
// Has no frames of its own and borrows those of the side view, mirrored.
constexpr int kOtherSideView = 3;
constexpr int kTicksPerStride = 4;
constexpr uint8_t kFeetTogether = 1;

constexpr int kFacings = 4;
constexpr int kDegreesPerFacing = 90;
constexpr int kCycleLength = 4;
constexpr int kElevationSteps = 31;

void AdvanceCycle(SViewMonster& sprite) {
  sprite.frameCounter = (sprite.frameCounter + 1) % kCycleLength;
}

// 0, 1, 2, 1.
int SwayingFrame(const SViewMonster& sprite) {
  return sprite.frameCounter == kCycleLength - 1 ? 1 : sprite.frameCounter;
}

uint16_t PictureOfFrame(const SMonsterType& type, int frame) {
  return type.baseType != nullptr ? type.baseType->GetPictureId(frame) : 0;
}

}  // namespace

MonsterSprite::MonsterSprite(const MonsterInPlay& subject)
    : MonsterInPlay(subject), sprite_(world.placement.GetMonsterSprite(monster.viewSlot)) {}

void MonsterSprite::PrepareSprite() {
  sprite_.x = sprite_.y = kSquareCentre;
  if (const SMonsterBaseType* base = monster.type->baseType) {
    // Size 31 would make a whole storey, so the result is held one below it.
    sprite_.elevation = std::min(base->size * kWholeStorey / kElevationSteps, kWholeStorey - 1);
  }
  RefreshSprite();
}

void MonsterSprite::RefreshSprite() {
  sprite_.palette = map.effects.IsParalyzed(monster.id) ? monster.type->paralysedPaletteId
                                                        : monster.type->paletteId;
  Update();
}

void MonsterSprite::Update() {
  if (monster.type->IsPerson()) {
    UpdatePerson();
  } else {
    UpdateCreature();
  }
}

void MonsterSprite::UpdateCreature() {
  const MonsterMode mode = monster.GetMode();
  int frame = SwayingFrame(sprite_);
  if (mode == MonsterMode::Walking) {
    AdvanceCycle(sprite_);
    // Half of the cycle stands and half strides: counters 0 and 1, then 2 and 3.
    frame = sprite_.frameCounter < kCycleLength / 2 ? kStandingFrame : kStrideFrame;
  } else if (monster.Has(MonsterState::Hurt)) {
    frame = kHurtFrame;
  } else {
    // The hit mark lasts as long as the Hurt state, unless the creature is walking, when it is
    // left alone.
    sprite_.hitMarkPercent = 0;
    if (mode == MonsterMode::WindUp && monster.animCount <= kWindUpShownTicks) frame = kWindUpFrame;
    if (mode == MonsterMode::Strike) frame = kStrikeFrame;
  }
  // This serves the idle sway too, as its frame 2 is the stride frame: without that picture the
  // creature sways 0, 1, mirrored 0, 1.
  const bool mirrored = frame == kStrideFrame && PictureOfFrame(*monster.type, frame) == 0;
  ShowFrame(mirrored ? kStandingFrame : frame, mirrored);
}

void MonsterSprite::UpdatePerson() {
  if (monster.GetMode() == MonsterMode::Walking) {
    if (monster.animCount % kTicksPerStride == 0) AdvanceCycle(sprite_);
    // The last step ends on the middle frame. Idle ticks do not move a person's cycle, so it also
    // stands that way afterwards.
    if (monster.animCount == 1) sprite_.frameCounter = kFeetTogether;
  }
  // Rounds to the nearest quarter: an angle of 350 gives 395 / 90 = 4, which wraps to 0.
  const int playerFacing = (world.playerInWindow.GetPlayerAngle() + kDegreesPerFacing / 2) /
                           kDegreesPerFacing % kFacings;
  // 0 means that both face the same way, so the person is seen from behind; 2 is the front.
  const int view = (monster.GetFacing() - playerFacing + kFacings) % kFacings;
  const bool mirrored = view == kOtherSideView;
  // View 2 with sway 1 is frame 7; view 3 with sway 1 is frame 4, mirrored.
  ShowFrame(kFramesPerView * (mirrored ? kSideView : view) + SwayingFrame(sprite_), mirrored);
}

void MonsterSprite::ShowFrame(int frame, bool mirrored) {
  sprite_.picture = PictureOfFrame(*monster.type, frame);
  sprite_.mirrored = mirrored;
}

void MonsterSprite::AnimateIdle() {
  if (!monster.type->IsPerson()) AdvanceCycle(sprite_);
  Update();
}

void MonsterSprite::AnimateAction() {
  // A count of 3 goes to 2, then to 1, and the third tick ends the action.
  if (monster.animCount > 1) {
    --monster.animCount;
    return Update();
  }
  if (monster.GetMode() == MonsterMode::WindUp) {
    monster.SetMode(MonsterMode::Strike, SMonster::kStrikeTicks);
    // Copied because the monster may be gone after the attack; then neither it nor its sprite may
    // be touched.
    const uint8_t id = monster.id;
    MonsterAttack({world, map, monster}).ResolveAttack();
    // Its own spell may have killed it.
    if (map.FindMonsterById(id) == nullptr) return;
  } else {
    monster.SetMode(MonsterMode::Idle, 0);
  }
  sprite_.hitMarkPercent = 0;
  Update();
}

void MonsterSprite::ShowHitMark(int damage, bool poison) {
  constexpr int kSmallestMark = 50;
  constexpr int kMarkAtNoDamage = 30;
  constexpr int kFullMarkDamage = 60;
  // Just below the full mark's damage, the mark is larger than full.
  sprite_.hitMarkPercent =
      damage >= kFullMarkDamage ? 100 : std::max(2 * damage + kMarkAtNoDamage, kSmallestMark);
  sprite_.secondHitMark = poison;
}
