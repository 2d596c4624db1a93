#include "game/combat/cast_action.h"

#include <algorithm>
#include <string_view>

#include "core/sound/sound_table.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/combat/action_context.h"
#include "game/combat/action_list.h"
#include "game/combat/hands.h"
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
  CastAction(ActionContext& game, const SpellCast& cast, const SItem* focus, SItem* source)
      : SGameAction(game),
        cast_(cast),
        source_(source),
        hasFocus_(focus != nullptr),
        gesture_(game.hands.LookNamed(GestureOf(cast.spell.delivery))),
        weaponHand_(hasFocus_ ? HandLook{game.hands.LookOf(*focus->type).picture} : gesture_) {}

  bool Step() override {
    const bool first = !timer_.HasStarted();
    if (!timer_.TakeStep(Now())) return false;
    if (first) game_.sounds.PlaySound(cast_.spell.castSound);

    const int lastHeldFrame = RisingFrames() + (hasFocus_ ? 3 : 2);
    if (!returning_ && frame_ > lastHeldFrame) Launch();
    if (returning_ && frame_ == 0) {
      game_.hands.RefreshHands();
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
    game_.casting.CastPlayerSpell(cast_);
    if (!IsStillCarried(source_)) return;
    SPlayer::UseItemCharge(*source_);
    if (source_->type->IsScroll()) game_.player.RemoveFromInventory(*source_);
  }

  // A gesture has a left hand and a right one; a wand or a staff is animated on its way up.
  int WeaponHandFrame() const {
    if (!hasFocus_) return 1;
    return returning_ ? 0 : std::min(frame_, weaponHand_.GetFrameCount() - 1);
  }

  void ShowHands() {
    SViewGrid& grid = game_.grid;
    gesture_.ShowOn(grid.offHand, 0);
    weaponHand_.ShowOn(grid.weaponHand, WeaponHandFrame());
    grid.arrowShown = grid.offHandMirrored = false;
    const Point reach{96, std::min(frame_, RisingFrames()) * (100 / RisingFrames())};
    game_.hands.SetReach(grid.offHand, reach);
    game_.hands.SetReach(grid.weaponHand, reach);
  }

  SpellCast cast_;
  SItem* source_;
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
  const std::optional<SEffectList>& effects =
      item.type->IsBlank() ? item.effects : item.type->effects;
  const SEffect* effect = effects ? effects->GetFirst() : nullptr;
  const SSpell* spell = effect != nullptr ? content.spells.FindByName(effect->text) : nullptr;
  if (spell == nullptr) return std::nullopt;
  return SpellCast{*spell, effect->magnitudePerLevel};
}

void StartSpellCast(ActionContext& game, const SSpell& spell) {
  const int skill = game.player.GetSkill(spell.GetSchoolSkill());
  const int power = std::max(skill + game.player.GetFortifyMagic() * skill / 100, 0);
  const SItem* weapon = game.player.GetFirstHandItem();
  const bool withStaff = weapon != nullptr && weapon->type->Is(WeaponType::MagicStaff);
  game.actions.Start<CastAction>(SpellCast{spell, power}, withStaff ? weapon : nullptr, nullptr);
}

void StartNamedSpellCast(ActionContext& game, SItem& item, const SpellCast& cast) {
  game.actions.Start<CastAction>(cast, item.type->IsWand() ? &item : nullptr, &item);
}
