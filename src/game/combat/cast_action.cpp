/*
 * Turns a spell, chosen directly or read from a scroll or wand, into a CastAction that raises the
 * hands, holds them, launches the spell and lowers them again. Casts settles the power, the focus
 * and the item that pays, then starts the action. From there Step drives it through frame_ and
 * returning_.
 */
#include "game/combat/cast_action.h"

#include <algorithm>
#include <string_view>

#include "core/sound/sound_table.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/combat/action_list.h"
#include "game/combat/hands.h"
#include "game/game_context.h"
#include "graphics/view/view_grid.h"

namespace {

std::string_view GestureOf(SpellDelivery delivery) {
  switch (delivery) {
    case SpellDelivery::Self: return "bres_fpscastself";
    case SpellDelivery::Touch: return "bres_fpscasttouch";
    case SpellDelivery::Projectile: return "bres_fpscastother";
    default: return {};
  }
}

class CastAction final : public SGameAction {
 public:
  // `focus` is a wand or a staff in the weapon hand, and `source` the item that pays for the spell.
  // Either may be null.
  CastAction(const ActionStage& stage, SViewGrid& grid, Hands& hands, SpellCasting& casting,
             const SpellCast& cast, const SItem* focus, SItem* source)
      : SGameAction(stage),
        grid_(grid),
        hands_(hands),
        casting_(casting),
        cast_(cast),
        source_(source),
        hasFocus_(focus != nullptr),
        gesture_(hands.LookNamed(GestureOf(cast.spell.delivery))),
        weaponHand_(hasFocus_ ? HandLook{hands.LookOf(*focus->type).picture} : gesture_) {}

  bool Step() override {
    // Read before TakeStep, which stamps the timer; afterwards the first step would look like any
    // other and the sound would be lost.
    const bool first = !timer_.HasStarted();
    if (!timer_.TakeStep(Now())) return false;
    if (first) stage_.services.sounds.PlaySound(cast_.spell.castSound);

    // Without a focus at normal speed this is 5 + 2 = 7: frames 0 to 7 rise and hold, frame 8
    // launches, and the count then falls until 0 ends the action.
    const int lastHeldFrame = RisingFrames() + (hasFocus_ ? 3 : 2);
    if (!returning_ && frame_ > lastHeldFrame) Launch();
    if (returning_ && frame_ == 0) {
      hands_.RefreshHands();
      return true;
    }
    ShowHands();
    frame_ += returning_ ? -1 : 1;
    return false;
  }

 private:
  int RisingFrames() const { return IsFast() ? 3 : 5; }

  void Launch() {
    returning_ = true;
    casting_.CastPlayerSpell(cast_);
    // Checked after the cast, as the item may be gone by now. A spell without a paying item has a
    // null source_ and stops here too.
    if (!IsStillCarried(source_)) return;
    SPlayer::UseItemCharge(*source_);
    if (source_->type->IsScroll()) stage_.services.player.RemoveFromInventory(*source_);
  }

  // A gesture has a left hand and a right one; a wand or a staff is animated on its way up.
  int WeaponHandFrame() const {
    if (!hasFocus_) return 1;
    return returning_ ? 0 : std::min(frame_, weaponHand_.GetFrameCount() - 1);
  }

  void ShowHands() {
    SViewGrid& grid = grid_;
    gesture_.ShowOn(grid.offHand, 0);
    weaponHand_.ShowOn(grid.weaponHand, WeaponHandFrame());
    grid.arrowShown = grid.offHandMirrored = false;
    // The hands climb 20 a frame to 100 at normal speed, and 33 a frame to 99 when fast, since the
    // division drops the rest.
    const Point reach{96, std::min(frame_, RisingFrames()) * (100 / RisingFrames())};
    hands_.SetReach(grid.offHand, reach);
    hands_.SetReach(grid.weaponHand, reach);
  }

  SViewGrid& grid_;
  Hands& hands_;
  SpellCasting& casting_;
  SpellCast cast_;
  SItem* source_;
  // This and gesture_ must stay declared before weaponHand_, whose initializer reads both.
  bool hasFocus_;
  HandLook gesture_;
  HandLook weaponHand_;
  int frame_ = 0;
  bool returning_ = false;
  StepTimer timer_;
};

}  // namespace

std::optional<SpellCast> SpellOfItem(const GameContent& content, const SItem& item) {
  if (!item.type->IsScroll() && !item.type->IsWand()) return std::nullopt;
  // A blank type defers to the effects stored on the item itself. Only the first effect counts:
  // its text names the spell and its magnitudePerLevel becomes the power.
  const std::optional<SEffectList>& effects =
      item.type->IsBlank() ? item.effects : item.type->effects;
  const SEffect* effect = effects ? effects->GetFirst() : nullptr;
  const SSpell* spell = effect != nullptr ? content.spells.FindByName(effect->text) : nullptr;
  if (spell == nullptr) return std::nullopt;
  return SpellCast{*spell, effect->magnitudePerLevel};
}

void Casts::StartSpellCast(const SSpell& spell) {
  const SPlayer& player = context_.player;
  const int skill = player.GetSkill(spell.GetSchoolSkill());
  // Skill 30 with a fortify value of 25 gives 30 + 750 / 100 = 37, the fraction dropped; a
  // negative sum becomes 0.
  const int power = std::max(skill + player.GetFortifyMagic() * skill / 100, 0);
  const SItem* weapon = player.GetFirstHandItem();
  const bool withStaff = weapon != nullptr && weapon->type->Is(WeaponType::MagicStaff);
  // A staff is only animated; the null source means that no charge is used.
  actions_.Start<CastAction>(grid_, hands_, casting_, SpellCast{spell, power},
                             withStaff ? weapon : nullptr, nullptr);
}

void Casts::StartNamedSpellCast(SItem& item, const SpellCast& cast) {
  actions_.Start<CastAction>(grid_, hands_, casting_, cast, item.type->IsWand() ? &item : nullptr,
                             &item);
}
