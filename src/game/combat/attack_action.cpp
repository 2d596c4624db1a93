/*
 * Plays the player's attack on the screen and delivers its blow or missile on the way. StartAttack
 * picks the style from the weapon in hand, settles the ammunition and starts an AttackAction, or a
 * CalledOffAttack when something is lacking. The action is stepped until both hands have finished:
 * the weapon hand goes out, delivers once and returns, while the other follows it, swings on its
 * own timer or gives its place to the arrow. The frame numbers decide how far a hand reaches, when
 * it strikes and when it turns back.
 */
#include "game/combat/attack_action.h"

#include <algorithm>
#include <string_view>

#include "core/random/random.h"
#include "data/items/item_pictures.h"
#include "data/player/percent_roll.h"
#include "data/player/player.h"
#include "game/combat/action_list.h"
#include "game/combat/hands.h"
#include "game/combat/missiles.h"
#include "game/combat/reactions.h"
#include "game/combat/weapon_hits.h"
#include "game/events/event_queue.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "graphics/view/view_grid.h"

namespace {

constexpr std::string_view kThrowingHand = "bres_fpsthrow";

// What one hand does in an attack: it goes out frame by frame, and comes back.
struct Swing {
  HandLook look;
  bool armed = false;     // It holds an item.
  bool animated = false;  // It plays its frames in place; otherwise one of them is moved about.
  int frame = 0;
  bool returning = false;
  StepTimer timer;

  int StillFrame() const { return std::max<int>(look.picture->stillFrame, 0); }
  // Where an animated swing turns back.
  int LastFrame(bool fast) const { return look.GetFrameCount() + (fast ? 0 : 1); }
  bool IsAtRest() const { return frame <= look.picture->actionFrame; }
  // The height of a hand that stays in place.
  int Height() const { return returning && armed ? 80 : 100; }

  // Past the last frame the hand keeps the picture that it had. An animated swing gets there,
  // because LastFrame is never below the frame count.
  void Show(ViewHand& hand, bool playsFrames) const {
    if (frame < look.GetFrameCount()) look.ShowOn(hand, playsFrames ? frame : StillFrame());
  }
  // A fast swing skips every other frame on the way out, but comes back one by one.
  void Advance(bool fast) { frame += returning ? -1 : fast ? 2 : 1; }
};

// A reach that has fallen below 0 counts as too large as well.
int HoldTo(int reach, int most) { return reach < 0 ? most : std::min(reach, most); }

enum class AttackStyle { Melee, Bow, Crossbow, Throw };

// Crossbows are asked about before IsLauncher, because any launcher left by then is taken for a
// bow. An empty hand strikes a blow.
AttackStyle StyleOf(const SItem* weapon) {
  if (weapon == nullptr) return AttackStyle::Melee;
  if (weapon->type->Is(WeaponType::Throwing)) return AttackStyle::Throw;
  if (weapon->type->Is(WeaponType::Crossbow)) return AttackStyle::Crossbow;
  return weapon->type->IsLauncher() ? AttackStyle::Bow : AttackStyle::Melee;
}

bool IsShot(AttackStyle style) {
  return style == AttackStyle::Bow || style == AttackStyle::Crossbow;
}

// A blow, a shot or a throw. The weapon hand leads, and only it strikes.
class AttackAction final : public SGameAction {
 public:
  // `ammunition` is null for a blow.
  AttackAction(const ActionStage& stage, SViewGrid& grid, Hands& hands, WeaponHits& hits,
               Missiles& missiles, AttackStyle style, HandLook look, SItem* ammunition)
      : SGameAction(stage),
        grid_(grid),
        hands_(hands),
        hits_(hits),
        missiles_(missiles),
        style_(style),
        direction_(stage.position.Direction()),
        ammunition_(ammunition) {
    // Goes before BeginOffHand, which asks whether the weapon hand is animated. A shot begins no
    // off hand, since StepMissile draws the arrow in its place.
    BeginWeaponHand(look);
    if (IsShot(style)) {
      arrow_ = hands.LookOf(*ammunition->type);
    } else {
      BeginOffHand();
    }
  }

  // The weapon hand goes first, because a following hand is placed by its frame and ends together
  // with it. An off hand that swings may finish later, and the action lasts until it has.
  bool Step() override {
    if (weaponHandSwings_) StepWeaponHand();
    if (offHandRole_ == OffHandRole::Follows) FollowWeaponHand();
    if (offHandRole_ == OffHandRole::Swings) StepOffHand();
    return !weaponHandSwings_ && offHandRole_ == OffHandRole::None;
  }

 private:
  enum class OffHandRole { None, Swings, Follows };

  // The frames of a swing that is not animated.
  static constexpr int kAimFrame = 1;
  static constexpr int kReleaseFrame = 2;
  static constexpr int kFarthestFrame = 5;
  static constexpr int kMovementSpan = 6;

  static constexpr int kAimMilliseconds = 60;
  static constexpr int kOffHandLagMilliseconds = 40;

  // A picture without a still frame has to be animated. One that has both styles gets an even
  // chance, but only if `mayAnimate` allows it; otherwise its still frame is moved about.
  void ChooseStyle(Swing& swing, bool mayAnimate) {
    constexpr int kChanceOfAnimation = 50;
    const SFpsItem& picture = *swing.look.picture;
    swing.animated =
        picture.stillFrame < 0 || (picture.bothStyles && mayAnimate &&
                                   RollsBelow(stage_.services.random, kChanceOfAnimation));
    if (!swing.animated) swing.frame = swing.StillFrame();
  }

  // A bare hand is animated in any case. A throwing hand keeps `animated` false and starts at
  // frame 0, yet StepWeaponHand shows its frames as they come.
  void BeginWeaponHand(HandLook look) {
    weaponHand_.look = look;
    weaponHand_.armed = stage_.services.player.GetFirstHandItem() != nullptr;
    if (!weaponHand_.armed) {
      weaponHand_.animated = true;
    } else if (style_ == AttackStyle::Melee) {
      ChooseStyle(weaponHand_, true);
    } else if (IsShot(style_)) {
      weaponHand_.frame = weaponHand_.StillFrame();
    }
  }

  void BeginOffHand() {
    const SItem* item = stage_.services.player.GetEquipped(EquipSlot::OffHand);
    offHand_.look = hands_.LookOfHeld(item);
    // The role stays None, so Step passes this hand over.
    if (offHand_.look.IsMissing()) return;
    offHand_.armed = item != nullptr;
    offHandHasShield_ = offHand_.armed && !item->type->Is(ItemCategory::Weapon);
    if (!offHand_.armed || offHandHasShield_ || style_ != AttackStyle::Melee) {
      offHandRole_ = OffHandRole::Follows;
      return;
    }
    offHandRole_ = OffHandRole::Swings;
    // The stamp lies ahead of now, which makes this hand set out after the weapon hand.
    offHand_.timer.Stamp(Now() + kOffHandLagMilliseconds);
    // Both hands can play their frames together only when this one has no still frame.
    ChooseStyle(offHand_, !weaponHand_.animated);
  }

  // A moved blow that starts at frame 0 draws 0 to 4, strikes and turns at 5, draws 5 down to 2
  // and ends at 1, or sooner if the picture's actionFrame is higher. A fast one goes 0, 2, 4, 6
  // and comes back by ones. An animated swing of five frames turns at 6 at either speed.
  void StepWeaponHand() {
    Swing& swing = weaponHand_;
    // A fast shot that starts at frame 0 goes straight to 2 and has no aiming step.
    const bool aiming = IsShot(style_) && swing.frame == kAimFrame;
    if (!swing.timer.TakeStep(Now(), aiming ? kAimMilliseconds : StepTimer::kUsualGap)) return;

    // Comes before the tests for the end, so that a swing which turns and ends in the same step
    // has still struck.
    if (!delivered_ && IsTimeToStrike()) Strike();
    if (swing.frame >= (swing.animated ? swing.LastFrame(IsFast()) : kFarthestFrame)) {
      swing.returning = true;
    }
    if (swing.returning && (swing.IsAtRest() || (!swing.animated && swing.frame <= 1))) {
      return EndWeaponHand();
    }

    hands_.SetReach(grid_.weaponHand, WeaponHandReach());
    swing.Show(grid_.weaponHand, swing.animated || style_ == AttackStyle::Throw);
    if (style_ == AttackStyle::Melee) {
      LeanTowards(direction_, swing.frame * kLungePerFrame);
    } else if (!delivered_) {
      StepMissile();
    }
    swing.Advance(IsFast());
  }

  bool IsTimeToStrike() const {
    const int animatedBlowFrame = IsFast() ? 2 : 3;
    return style_ == AttackStyle::Melee &&
           weaponHand_.frame >= (weaponHand_.animated ? animatedBlowFrame : kFarthestFrame);
  }

  // The flag keeps later steps from striking again. The square is the one ahead at this moment,
  // while the lean keeps the direction from the start of the attack. A second weapon strikes no
  // blow of its own here; its picture goes along with this one.
  void Strike() {
    delivered_ = true;
    const SFpsItem* second = offHandRole_ == OffHandRole::Swings ? offHand_.look.picture : nullptr;
    hits_.HitSquareAt(stage_.position.SquareAhead(), {weaponHand_.look.picture, second});
  }

  Point WeaponHandReach() const {
    const Swing& swing = weaponHand_;
    if (swing.animated || style_ != AttackStyle::Melee) {
      return {style_ == AttackStyle::Bow ? 80 : 96, swing.Height()};
    }
    // Going out, frame 3 gives 3 * 65 / 6 = 32 and so a reach of (58, 50). Coming back, frame 5
    // with an offset of 30 gives 95 - 30 + 25 = 90, which is held to 85, and a height of 80 + 16 =
    // 96.
    const auto share = [&](int whole) { return swing.frame * whole / kMovementSpan; };
    if (!swing.returning) return {26 + share(65), share(100)};
    const int offset = swing.look.GetOffset().x;
    return {HoldTo(95 - offset + share(offset), 85), 80 + share(20)};
  }

  // Runs at each step until the missile has left. A throw leaves on the first one. A shot shows
  // its arrow at frame 0 and lets it go at frame 2 or later, after which the other hand's place is
  // cleared.
  void StepMissile() {
    SViewGrid& grid = grid_;
    if (weaponHand_.frame == 0) weaponHand_.look.picture->PlaySound(stage_.services.sounds);
    if (style_ == AttackStyle::Throw) return Release();

    if (weaponHand_.frame == 0 && !arrow_.IsMissing()) {
      grid.arrowShown = true;
      arrow_.ShowOn(grid.offHand, 0);
      hands_.SetReach(grid.offHand, {arrow_.picture->arrowPercent, arrow_.picture->arrowPercent});
    } else if (weaponHand_.frame >= kReleaseFrame) {
      Release();
      grid.arrowShown = false;
      grid.offHand = {};
    }
  }

  void Release() {
    delivered_ = true;
    // The item may have gone since the attack began, so this is asked before the pointer is
    // followed. Without the item the swing goes on and nothing flies.
    if (IsStillCarried(ammunition_)) missiles_.QueuePlayerMissile(*ammunition_);
  }

  void EndWeaponHand() {
    weaponHandSwings_ = false;
    hands_.RestWeaponHand();
    // A hand that follows has no end of its own, unlike one that swings.
    if (offHandRole_ == OffHandRole::Follows) EndOffHand();
    StandStraight();
  }

  void EndOffHand() {
    offHandRole_ = OffHandRole::None;
    hands_.RestOffHand();
  }

  // The other hand sinks as the weapon hand goes out.
  void FollowWeaponHand() {
    const auto share = [&](int whole) {
      return weaponHand_.frame * whole / weaponHand_.look.GetFrameCount();
    };
    // At frame 2 of 5 a shield is at (70 - 2, 80 - 4) = (68, 76), and an empty hand at (92, 80)
    // less its offset.
    const Point reach = offHand_.armed
                            ? Point{(offHandHasShield_ ? 70 : 100) - share(5), 80 - share(10)}
                            : Point{100 - share(20), 100 - share(50)} - offHand_.look.GetOffset();
    hands_.SetReach(grid_.offHand, {reach.x, HoldTo(reach.y, 100)});
    grid_.offHandMirrored = !offHandHasShield_;
    offHand_.look.ShowOn(grid_.offHand, 0);
  }

  void StepOffHand() {
    Swing& swing = offHand_;
    if (!swing.timer.TakeStep(Now())) return;
    if (swing.returning && swing.IsAtRest()) return EndOffHand();
    // The turn comes past LastFrame and takes back two frames: with five frames at the usual speed
    // 7 becomes 5, and the next step shows 4.
    if (!swing.returning && swing.frame > swing.LastFrame(IsFast())) {
      swing.returning = true;
      swing.frame -= 2;
    }

    const int count = swing.look.GetFrameCount();
    // Frames past the count are held to it. At frame 2 of 5 a moved hand is at (88, 64), and from
    // frame 5 on at (100, 100).
    const auto share = [&](int whole) { return std::min(swing.frame, count) * whole / count; };
    hands_.SetReach(grid_.offHand, swing.animated
                                       ? Point{100 - swing.look.GetOffset().x, swing.Height()}
                                       : Point{80 + share(20), 40 + share(60)});
    swing.Show(grid_.offHand, swing.animated);
    swing.Advance(IsFast());
  }

  SViewGrid& grid_;
  Hands& hands_;
  WeaponHits& hits_;
  Missiles& missiles_;
  AttackStyle style_;
  int direction_;
  SItem* ammunition_;
  HandLook arrow_;
  bool delivered_ = false;  // The blow has been struck, or the missile has left.

  Swing weaponHand_;
  bool weaponHandSwings_ = true;
  Swing offHand_;
  OffHandRole offHandRole_ = OffHandRole::None;
  bool offHandHasShield_ = false;
};

// An attack that came to nothing. It keeps the screen busy until the next frame, as an attack
// does, so that whatever it has to say comes after that.
class CalledOffAttack final : public SGameAction {
 public:
  using SGameAction::SGameAction;

  bool Step() override { return true; }
};

// What a bow or a crossbow shoots from, and what it says when that is lacking.
struct QuiverNeed {
  WeaponType type;
  std::string_view noneSelected;
  std::string_view wrongKind;
};

constexpr QuiverNeed kArrows{WeaponType::Quiver, "You need to select a quiver.",
                             "You need to select arrows for the bow."};
constexpr QuiverNeed kBolts{WeaponType::BoltQuiver, "You need to select a bolt quiver.",
                            "You need to select a bolt quiver for the crossbow."};

// Null means that a message has been queued and the attack is off. The kind is tested first, so a
// quiver of the wrong kind isn't removed as spent.
SItem* TakeQuiver(SPlayer& player, EventQueue& events, const QuiverNeed& need) {
  SItem* quiver = player.GetEquipped(EquipSlot::Quiver);
  if (quiver != nullptr && !quiver->type->Is(need.type)) {
    events.QueueMessage(need.wrongKind);
    return nullptr;
  }
  if (quiver == nullptr || player.RemoveItemIfSpent(*quiver)) {
    events.QueueMessage(need.noneSelected);
    return nullptr;
  }
  return quiver;
}

}  // namespace

void Attacks::StartAttack() {
  SPlayer& player = context_.player;
  if (player.IsParalyzed()) return reactions_.StartStruggle();

  SItem* weapon = player.GetFirstHandItem();
  const AttackStyle style = StyleOf(weapon);
  SItem* ammunition = nullptr;
  if (IsShot(style)) {
    ammunition = TakeQuiver(player, events_, style == AttackStyle::Bow ? kArrows : kBolts);
    if (ammunition == nullptr) return actions_.Start<CalledOffAttack>();
  } else if (style == AttackStyle::Throw) {
    // A removed weapon must not be used again, so the attack ends here.
    if (player.RemoveItemIfSpent(*weapon)) return actions_.Start<CalledOffAttack>();
    ammunition = weapon;
  }

  const HandLook look =
      style == AttackStyle::Throw ? hands_.LookNamed(kThrowingHand) : hands_.LookOfHeld(weapon);
  // The swing follows the picture of its look without a test, so a missing one has to stop the
  // attack before it starts.
  if (look.IsMissing()) return actions_.Start<CalledOffAttack>();
  actions_.Start<AttackAction>(grid_, hands_, hits_, missiles_, style, look, ammunition);
}
