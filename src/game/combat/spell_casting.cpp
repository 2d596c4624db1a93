/*
 * Takes a spell from its casting to its effects, whether the player, a monster or a trap is behind
 * it. The casting methods choose a route by the spell's delivery; a projectile goes to
 * SpellActions first, and lands here at once along a clear line only when no picture was started
 * for it. On each route playerCast_ is set before effects are applied, so that scripts run by the
 * spell can learn whose it is. The struck square then gets the player's effects, the monsters'
 * strikes or the objects' event, in that order of preference, and an area spell may reach the
 * neighbours at half power.
 */
#include "game/combat/spell_casting.h"

#include <optional>
#include <string_view>

#include "core/sound/sound_table.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/combat/line_of_fire.h"
#include "game/combat/spell_actions.h"
#include "game/combat/victim.h"
#include "game/game_context.h"
#include "game/interaction/square_events.h"
#include "game/window/square_window.h"
#include "game/window/window_area.h"
#include "graphics/view/view_records.h"
#include "script/script_engine.h"
#include "world/monsters/monster_stats.h"

namespace {

constexpr std::string_view kLaunchSound = "bsnd_spellcast0";

// Just inside the square before `at`, so that neither a wall nor a monster there hides it.
AirSpot InFrontOf(Point at, int direction) {
  const Point back = StepOf(OppositeDirection(direction));
  // Picks the side that adjoins `at`. If `back` is (-1, 0), the spot is in the square at x - 1
  // with an x offset of 65'000, its high edge, while y stays at the centre; if `back` is (1, 0),
  // the offset is 535, the low edge.
  const auto edge = [](int step) { return step < 0 ? 65'000 : step > 0 ? 535 : kSquareCentre; };
  return {at + back, {edge(back.x), edge(back.y)}};
}

}  // namespace

void SpellCasting::CastPlayerSpell(const SpellCast& cast) {
  context_.sounds.PlaySound(kLaunchSound);
  const PlayerPosition& player = position_;
  const int direction = player.Direction();
  switch (cast.spell.delivery) {
    case SpellDelivery::Self: return CastOnPlayer(cast);
    case SpellDelivery::Touch:
      // A touch needs something to meet. With nothing ahead the spell ends here, after its launch
      // sound, without effect or flash.
      if (FindHitTarget(window_, player.SquareAhead(), direction, Obstacles::Any)) {
        StrikeWithPlayerSpell(cast, player.SquareAhead(), OppositeDirection(direction));
      }
      return;
    case SpellDelivery::Projectile:
      // True means that the action has taken over the landing, so going on from here would strike
      // the target twice. Without pictures the first target in line is struck at once, and with no
      // target nothing more happens.
      if (spellActions_.StartPlayerProjectile(cast)) return;
      if (const auto target = FindLineTarget(window_, player.square, direction)) {
        LandPlayerSpell(cast, target->at, target->side);
      }
      return;
    default: return;
  }
}

void SpellCasting::LandPlayerSpell(const SpellCast& cast, Point at, int side) {
  context_.sounds.PlaySound(kLaunchSound);
  StrikeWithPlayerSpell(cast, at, side);
}

void SpellCasting::CastOnPlayer(const SpellCast& cast) {
  playerCast_ = true;
  context_.player.ApplySpellEffects(cast.spell, {.skill = cast.power, .noResist = true});
  ShowOnPortrait(cast.spell);
}

void SpellCasting::ShowOnPortrait(const SSpell& spell) {
  // The hit sound is played here only as the substitute for a flash that did not start.
  if (!spellActions_.StartPortraitFlash(spell)) context_.sounds.PlaySound(spell.hitSound);
}

void SpellCasting::StrikeWithPlayerSpell(const SpellCast& cast, Point at, int side) {
  // Read once, before scripts can run, so that the strike, the splash and the flash agree even if
  // a script turns the player. It also serves as the source: a blast ahead reaches the player from
  // the direction faced.
  const int direction = position_.Direction();
  playerCast_ = true;
  ApplySpellToSquare(cast, at, side, direction);
  ApplySpellAround(cast, at, direction);
  if (!spellActions_.StartSquareFlash(cast.spell, InFrontOf(at, direction))) {
    context_.sounds.PlaySound(cast.spell.hitSound);
  }
}

void SpellCasting::CastMonsterSpell(const SpellCast& cast, SMap& map, const SMonster& caster,
                                    Point from, int direction) {
  switch (cast.spell.delivery) {
    case SpellDelivery::Self: return CastOnOwnSquare(cast, caster, from, direction);
    case SpellDelivery::Touch: return LandMonsterSpell(cast, from + StepOf(direction), direction);
    case SpellDelivery::Projectile: {
      // The flight is worked out before the choice, but only the picture uses it. Without one, the
      // spell lands on the player's square if the line from the caster gets that far, and is lost
      // otherwise.
      const Flight flight = FlightFromMonster(nearby_, caster, from, direction);
      if (spellActions_.StartMonsterProjectile(cast.spell, map, caster, flight)) return;
      const Point player = position_.square;
      if (TraceLineOfFire(window_, from, direction, player)) {
        LandMonsterSpell(cast, player, direction);
      }
      return;
    }
    default: return;
  }
}

void SpellCasting::LandMonsterSpell(const SpellCast& cast, Point at, int direction) {
  constexpr int kFlashFromCentre = 8000;
  // A spell comes from the side opposite to its travel. The same value turns the player's view of
  // the hit towards the caster and moves the flash 8000 from the centre that way.
  const int source = OppositeDirection(direction);
  playerCast_ = false;
  ApplySpellToSquare(cast, at, WindowPlace::kWholeSquare, source);
  ApplySpellAround(cast, at, source);
  spellActions_.StartSquareFlash(cast.spell, AirSpot{at}.Shifted(source, kFlashFromCentre));
}

void SpellCasting::CastOnOwnSquare(const SpellCast& cast, const SMonster& caster, Point at,
                                   int direction) {
  // The spot is found first, because the spell may be the end of its caster.
  constexpr int kToTheEdge = 32'767;
  // The sideways shift is the caster's side times this spacing. With a placementFlag of 0, a side
  // of 1 gives 12'000 to the right of `direction`, and a side of 0 leaves the flash on the middle
  // line.
  const int spacing = caster.type->placementFlag != 0 ? 16'384 : 12'000;
  const AirSpot spot =
      AirSpot{at}
          .Shifted(direction, kToTheEdge)
          .Shifted(RightOf(direction), SideOfShooter(nearby_, caster, at) * spacing);
  playerCast_ = false;
  ApplySpellToSquare(cast, at, WindowPlace::kWholeSquare, direction);
  spellActions_.StartSquareFlash(cast.spell, spot);
}

void SpellCasting::SpellHitPlayerSquare(const SpellCast& cast) {
  constexpr int kFlashFromCentre = 16'000;
  const Point at = position_.square;
  const int direction = position_.Direction();
  playerCast_ = false;
  // The player's own direction is given as the source, so the spell seems to come from ahead,
  // where the flash is shown too. No splash follows, even for an area spell.
  ApplySpellToSquare(cast, at, WindowPlace::kWholeSquare, direction);
  spellActions_.StartSquareFlash(cast.spell, AirSpot{at}.Shifted(direction, kFlashFromCentre));
}

void SpellCasting::ApplySpellToSquare(const SpellCast& cast, Point at, int side, int source) {
  // The player's square comes first, so nothing else on it is struck. An empty first slot counts
  // as a square without monsters, and only then do the objects get the event, the one case that
  // uses `side`.
  if (at == position_.square) {
    context_.player.ApplySpellEffects(cast.spell, {.skill = cast.power, .side = source});
  } else if (window_.GetMonsterInSlot(at, 0) != nullptr) {
    // Called for its effect on the selection, not for its answer: the spell strikes both monsters,
    // whichever is selected.
    SettleSelectedTarget(window_, targets_, at);
    StrikeMonsters(cast, at);
  } else {
    AnnounceToScripts(cast, cast.spell.GetDamage(cast.power, std::nullopt));
    squareEvents_.RunSquareEvents({Trigger::Spell, kObjectLayers, at, side});
  }
}

void SpellCasting::ApplySpellAround(const SpellCast& cast, Point centre, int source) {
  if (!cast.spell.IsAreaSpell()) return;
  // Whole-number division: a power of 5 splashes with 2, and a power of 1 with 0.
  const SpellCast splash{cast.spell, cast.power / 2};
  for (const Point at : WindowArea::Around(centre, 1)) {
    // The centre has already been struck at full power. Around it only the player and monsters are
    // reached, for objects get no event from a splash.
    if (at == centre) continue;
    if (at == position_.square) {
      context_.player.ApplySpellEffects(cast.spell,
                                        {.skill = splash.power, .side = source, .areaOnly = true});
    } else {
      StrikeMonsters(splash, at);
    }
  }
}

// Both are named beforehand, for the second moves up when the first dies.
void SpellCasting::StrikeMonsters(const SpellCast& cast, Point at) {
  for (const Victim& victim :
       {Victim(window_, squareEvents_, at, 0), Victim(window_, squareEvents_, at, 1)}) {
    StrikeMonster(cast, victim);
  }
}

void SpellCasting::StrikeMonster(const SpellCast& cast, const Victim& victim) {
  const SMonster* monster = victim.Find();
  // The script of the first victim may have removed the second before its turn.
  if (monster == nullptr) return;
  const MonsterStats stats(context_.content, victim.Map(), *monster);
  // Worked out per monster, because the target's stats enter into it, and announced before the
  // trigger whose script may read it.
  AnnounceToScripts(cast, cast.spell.GetDamage(cast.power, stats.AsSpellTarget()));
  victim.RunTrigger(Trigger::Spell);
  // No hit points are taken here, so this looks at what the Spell trigger has left. `monster` must
  // not be used after that trigger, as it may be gone; IsSlain looks it up anew and is false if
  // so.
  if (victim.IsSlain()) victim.RunTrigger(Trigger::Die);
}

void SpellCasting::AnnounceToScripts(const SpellCast& cast, int damage) {
  context_.scripts.SetSpell(cast.spell.name, cast.power);
  context_.scripts.SetDamage(damage);
}
