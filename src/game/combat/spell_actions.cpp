/*
 * Plays spells as actions. A flash shows a hit effect once, on a square or on the portrait, while
 * a projectile carries a flight effect onwards until something stops it and then hands the spell
 * to SpellLanding. The Start methods look up the effect first and return false, with nothing
 * started, when the content lacks it. Running actions keep references to the effects, so the
 * content must outlive them.
 */
#include "game/combat/spell_actions.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/resources/resource_dir.h"
#include "core/sound/sound_table.h"
#include "data/content.h"
#include "game/actors/monster_handle.h"
#include "game/combat/action_list.h"
#include "game/combat/line_of_fire.h"
#include "game/game_context.h"
#include "game/panel/game_panel.h"
#include "game/roles/spell_landing.h"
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
  // Past the end the picture is 0, which also covers an effect without any pictures.
  uint16_t Picture() const { return IsOver() ? 0 : effect.pictureIndices[frame]; }
};

std::optional<EffectFrames> FindEffect(const GameServices& services, std::string_view name,
                                       std::string_view paletteName) {
  const SSpellEffect* effect = services.content.spellEffects.FindByName(name);
  // Only an unknown effect gives nothing; the palette index is taken as it comes.
  if (effect == nullptr) return std::nullopt;
  return EffectFrames{*effect, services.resources.FindPaletteIndex(paletteName)};
}

std::optional<EffectFrames> FindHitEffect(const GameServices& services, const SSpell& spell) {
  return FindEffect(services, spell.hitEffect, spell.hitPalette);
}

std::optional<EffectFrames> FindFlightEffect(const GameServices& services, const SSpell& spell) {
  return FindEffect(services, spell.flightEffect, spell.flightPalette);
}

// Plays a spell's hit effect once, with its sound: at a spot in the view, or else on the portrait.
class Flash final : public SGameAction {
 public:
  Flash(const ActionStage& stage, SViewGrid& grid, GamePanel& panel, const SSpell& spell,
        EffectFrames frames, std::optional<AirSpot> spot)
      : SGameAction(stage),
        grid_(grid),
        panel_(panel),
        spell_(spell),
        frames_(frames),
        spot_(spot) {}

  bool Step() override {
    // Read before TakeStep, which starts the timer; afterwards the first step could not be told
    // from the later ones.
    const bool first = !timer_.HasStarted();
    if (!timer_.TakeStep(Now(), kFlashFrameMilliseconds)) return false;
    if (first) {
      // A flash on the portrait has no spot, so it sounds from the player's own square.
      const Point at = spot_ ? spot_->at : stage_.position.square;
      stage_.services.sounds.PlaySound(spell_.hitSound, stage_.position.DistanceVolume(at));
    }
    // A spot outside the window is neither shown nor hidden. This test follows the sound, so a
    // flash out there is still played, at the volume for its distance.
    if (spot_ && !IsInWindow(spot_->at)) return true;
    // With four pictures, steps 1 to 4 show them and the fifth hides the last, so that the last
    // one also gets its full time.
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
    if (spot_) return spot_->Show(grid_, frames_.Picture(), frames_.palette);
    panel_.Face().SetById(stage_.services, frames_.Picture(), frames_.palette);
  }

  void Hide() {
    if (spot_) return spot_->Hide(grid_);
    panel_.Face().ClearPicture();
  }

  SViewGrid& grid_;
  GamePanel& panel_;
  const SSpell& spell_;
  EffectFrames frames_;
  std::optional<AirSpot> spot_;
  StepTimer timer_;
};

// A spell in flight. It takes effect as soon as it meets something, and stays for one more step.
class Projectile : public SGameAction {
 public:
  Projectile(const ActionStage& stage, SViewGrid& grid, Flight flight, EffectFrames frames)
      : SGameAction(stage), grid_(grid), flight_(flight), frames_(frames) {}

  bool Step() override {
    if (!timer_.TakeStep(Now())) return false;
    flight_.Spot().Hide(grid_);
    // The spell has already taken effect in TryToLand, so this extra step only takes the picture
    // away. A missile, by contrast, does its harm on this step.
    if (hit_) return true;
    const Flight::Progress progress = flight_.Advance();
    if (progress == Flight::Progress::Over) return true;
    if (progress == Flight::Progress::MidSquare) {
      hit_ = TryToLand(flight_.Spot().at, flight_.Direction());
    }
    // The frame moves on before it is shown, so a looping effect of three pictures shows 1, 2, 0,
    // 1 and so on. Other effects keep the frame with which they started.
    if (frames_.effect.animation == SpellAnimation::Looping) {
      ++frames_.frame;
      if (frames_.IsOver()) frames_.frame = 0;
    }
    flight_.Spot().Show(grid_, frames_.Picture(), frames_.palette);
    return false;
  }

 private:
  // Called once for each square crossed. It must bring about the spell's effect itself and return
  // true to end the flight; false lets the projectile go on.
  virtual bool TryToLand(Point at, int direction) = 0;

  SViewGrid& grid_;
  Flight flight_;
  EffectFrames frames_;
  bool hit_ = false;
  StepTimer timer_;
};

class PlayerProjectile final : public Projectile {
 public:
  PlayerProjectile(const ActionStage& stage, SViewGrid& grid, const SquareWindow& window,
                   SpellLanding& landing, EffectFrames frames, const SpellCast& cast)
      : Projectile(stage, grid, {{stage.position.square}, stage.position.Direction()}, frames),
        window_(window),
        landing_(landing),
        cast_(cast) {}

 private:
  bool TryToLand(Point at, int direction) override {
    const std::optional<WindowPlace> hit = FindHitTarget(window_, at, direction);
    // The side is passed on so that a hit on something fixed to a wall can be told from a hit on
    // the whole square.
    if (hit) landing_.LandPlayerSpell(cast_, at, hit->side);
    return hit.has_value();
  }

  const SquareWindow& window_;
  SpellLanding& landing_;
  SpellCast cast_;
};

class MonsterProjectile final : public Projectile {
 public:
  MonsterProjectile(const ActionStage& stage, SViewGrid& grid, const SquareWindow& window,
                    SpellLanding& landing, Flight flight, EffectFrames frames, const SSpell& spell,
                    MonsterHandle caster)
      : Projectile(stage, grid, flight, frames),
        window_(window),
        landing_(landing),
        spell_(spell),
        caster_(caster) {}

 private:
  bool TryToLand(Point at, int direction) override {
    // The player's own square stops the spell whatever the window holds there; elsewhere a monster
    // or a solid object has to.
    if (at != stage_.position.square && !FindHitTarget(window_, at, direction)) return false;
    // If the caster can no longer be found, the spell has no effect, yet the flight still ends.
    // The caster's intelligence is read now, at landing, and not when the spell was sent off.
    if (const SMonster* caster = caster_.Find()) {
      const MonsterStats stats(stage_.services.content, caster_.Map(), *caster);
      landing_.LandMonsterSpell({spell_, stats.GetIntelligencePercent()}, at, direction);
    }
    return true;
  }

  const SquareWindow& window_;
  SpellLanding& landing_;
  const SSpell& spell_;
  MonsterHandle caster_;
};

}  // namespace

bool SpellActions::StartPortraitFlash(const SSpell& spell) {
  const std::optional<EffectFrames> frames = FindHitEffect(context_, spell);
  // The empty spot is what sends the flash to the portrait and not into the view.
  if (frames) actions_.Start<Flash>(grid_, panel_, spell, *frames, std::nullopt);
  return frames.has_value();
}

bool SpellActions::StartSquareFlash(const SSpell& spell, AirSpot spot) {
  std::optional<EffectFrames> frames = FindHitEffect(context_, spell);
  if (!frames) return false;
  // Frame 1 is the second picture. An effect with only one picture is then over on its first step,
  // so its sound plays but nothing is shown.
  if (frames->effect.animation == SpellAnimation::HitFromFrameOne) frames->frame = 1;
  actions_.Start<Flash>(grid_, panel_, spell, *frames, spot);
  return true;
}

bool SpellActions::StartPlayerProjectile(const SpellCast& cast) {
  const std::optional<EffectFrames> frames = FindFlightEffect(context_, cast.spell);
  // The flight is built from the player's square and direction as the action starts, so turning
  // later does not bend its path.
  if (frames) actions_.Start<PlayerProjectile>(grid_, window_, landing_, *frames, cast);
  return frames.has_value();
}

bool SpellActions::StartMonsterProjectile(const SSpell& spell, SMap& map, const SMonster& caster,
                                          Flight flight) {
  const std::optional<EffectFrames> frames = FindFlightEffect(context_, spell);
  if (frames) {
    actions_.Start<MonsterProjectile>(grid_, window_, landing_, flight, *frames, spell,
                                      MonsterHandle(map, caster));
  }
  return frames.has_value();
}
