#include "game/combat/spell_actions.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/resources/resource_dir.h"
#include "core/sound/sound_table.h"
#include "data/content.h"
#include "game/actors/monster_handle.h"
#include "game/combat/action_context.h"
#include "game/combat/action_list.h"
#include "game/combat/line_of_fire.h"
#include "game/panel/game_panel.h"
#include "game/window/window_area.h"
#include "world/monsters/monster_stats.h"

namespace {

constexpr int kFlashFrameMilliseconds = 60;

// A spell effect in one of its palettes, and the frame that it has come to.
struct EffectFrames {
  const SSpellEffect& effect;
  uint16_t palette = 0;
  size_t frame = 0;

  bool IsOver() const { return frame >= effect.pictureIndices.size(); }
  uint16_t Picture() const { return IsOver() ? 0 : effect.pictureIndices[frame]; }
};

std::optional<EffectFrames> FindEffect(const ActionContext& game, std::string_view name,
                                       std::string_view paletteName) {
  const SSpellEffect* effect = game.content.spellEffects.FindByName(name);
  if (effect == nullptr) return std::nullopt;
  return EffectFrames{*effect, game.resources.FindPaletteIndex(paletteName)};
}

std::optional<EffectFrames> FindHitEffect(const ActionContext& game, const SSpell& spell) {
  return FindEffect(game, spell.hitEffect, spell.hitPalette);
}

std::optional<EffectFrames> FindFlightEffect(const ActionContext& game, const SSpell& spell) {
  return FindEffect(game, spell.flightEffect, spell.flightPalette);
}

// Plays a spell's hit effect once, with its sound: at a spot in the view, or else on the portrait.
class Flash final : public SGameAction {
 public:
  Flash(ActionContext& game, const SSpell& spell, EffectFrames frames, std::optional<AirSpot> spot)
      : SGameAction(game), spell_(spell), frames_(frames), spot_(spot) {}

  bool Step() override {
    const bool first = !timer_.HasStarted();
    if (!timer_.TakeStep(Now(), kFlashFrameMilliseconds)) return false;
    if (first) {
      const Point at = spot_ ? spot_->at : game_.position.square;
      game_.sounds.PlaySound(spell_.hitSound, game_.position.DistanceVolume(at));
    }
    if (spot_ && !IsInWindow(spot_->at)) return true;
    if (frames_.IsOver()) {
      Hide();
      return true;
    }
    Show();
    ++frames_.frame;
    return false;
  }

 private:
  void Show() {
    if (spot_) return spot_->Show(game_.grid, frames_.Picture(), frames_.palette);
    game_.panel.Face().SetById(game_, frames_.Picture(), frames_.palette);
  }

  void Hide() {
    if (spot_) return spot_->Hide(game_.grid);
    game_.panel.Face().ClearPicture();
  }

  const SSpell& spell_;
  EffectFrames frames_;
  std::optional<AirSpot> spot_;
  StepTimer timer_;
};

// A spell in flight. It takes effect as soon as it meets something, and stays for one more step.
class Projectile : public SGameAction {
 public:
  Projectile(ActionContext& game, Flight flight, EffectFrames frames)
      : SGameAction(game), flight_(flight), frames_(frames) {}

  bool Step() override {
    if (!timer_.TakeStep(Now())) return false;
    flight_.Spot().Hide(game_.grid);
    if (hit_) return true;
    const Flight::Progress progress = flight_.Advance();
    if (progress == Flight::Progress::Over) return true;
    if (progress == Flight::Progress::MidSquare) {
      hit_ = TryToLand(flight_.Spot().at, flight_.Direction());
    }
    if (frames_.effect.animation == SpellAnimation::Looping) {
      ++frames_.frame;
      if (frames_.IsOver()) frames_.frame = 0;
    }
    flight_.Spot().Show(game_.grid, frames_.Picture(), frames_.palette);
    return false;
  }

 private:
  virtual bool TryToLand(Point at, int direction) = 0;

  Flight flight_;
  EffectFrames frames_;
  bool hit_ = false;
  StepTimer timer_;
};

class PlayerProjectile final : public Projectile {
 public:
  PlayerProjectile(ActionContext& game, EffectFrames frames, const SpellCast& cast)
      : Projectile(game, {{game.position.square}, game.position.Direction()}, frames),
        cast_(cast) {}

 private:
  bool TryToLand(Point at, int direction) override {
    const std::optional<WindowPlace> hit = FindHitTarget(game_.window, at, direction);
    if (hit) game_.casting.LandPlayerSpell(cast_, at, hit->side);
    return hit.has_value();
  }

  SpellCast cast_;
};

class MonsterProjectile final : public Projectile {
 public:
  MonsterProjectile(ActionContext& game, Flight flight, EffectFrames frames, const SSpell& spell,
                    MonsterHandle caster)
      : Projectile(game, flight, frames), spell_(spell), caster_(caster) {}

 private:
  bool TryToLand(Point at, int direction) override {
    if (at != game_.position.square && !FindHitTarget(game_.window, at, direction)) return false;
    if (const SMonster* caster = caster_.Find()) {
      const MonsterStats stats(game_.content, caster_.Map(), *caster);
      game_.casting.LandMonsterSpell({spell_, stats.GetIntelligencePercent()}, at, direction);
    }
    return true;
  }

  const SSpell& spell_;
  MonsterHandle caster_;
};

}  // namespace

bool StartPortraitFlash(ActionContext& game, const SSpell& spell) {
  const std::optional<EffectFrames> frames = FindHitEffect(game, spell);
  if (frames) game.actions.Start<Flash>(spell, *frames, std::nullopt);
  return frames.has_value();
}

bool StartSquareFlash(ActionContext& game, const SSpell& spell, AirSpot spot) {
  std::optional<EffectFrames> frames = FindHitEffect(game, spell);
  if (!frames) return false;
  if (frames->effect.animation == SpellAnimation::HitFromFrameOne) frames->frame = 1;
  game.actions.Start<Flash>(spell, *frames, spot);
  return true;
}

bool StartPlayerProjectile(ActionContext& game, const SpellCast& cast) {
  const std::optional<EffectFrames> frames = FindFlightEffect(game, cast.spell);
  if (frames) game.actions.Start<PlayerProjectile>(*frames, cast);
  return frames.has_value();
}

bool StartMonsterProjectile(ActionContext& game, const SSpell& spell, SMap& map,
                            const SMonster& caster, Flight flight) {
  const std::optional<EffectFrames> frames = FindFlightEffect(game, spell);
  if (frames) {
    game.actions.Start<MonsterProjectile>(flight, *frames, spell, MonsterHandle(map, caster));
  }
  return frames.has_value();
}
