// The spells that reach the player.

#include <algorithm>

#include "data/magic/spell.h"
#include "data/monsters/monster_kind.h"
#include "data/player/percent_roll.h"
#include "data/player/player.h"

// One spell at work on the player. Its effects act in order, but the damage that they do is taken
// in one blow at the end. Each effect is put to every group below, and at most one knows its kind.
class SPlayer::SpellImpact {
 public:
  // Keeps references to the spell and its circumstances, so it must not outlive the call that it
  // was made for.
  SpellImpact(SPlayer& player, const SSpell& spell, const IncomingSpell& incoming)
      : player_(player),
        spell_(spell),
        incoming_(incoming),
        resistance_(player.GetMagicResistance().value) {}

  void Run() {
    // Asked once, before any effect acts: immunity that this spell itself grants doesn't stop its
    // later effects.
    const bool immune = player_.HasMagicImmunity();
    for (const SEffect& effect : spell_.effects) {
      // Where only the area of the spell reaches the player, effects without a radius pass by.
      if (incoming_.areaOnly && effect.radius == 0) continue;
      // Dispel is the one kind that gets through immunity, and ApplyCure below carries it out.
      if (immune && effect.kind != EffectKind::Dispel) continue;
      ApplyToHealth(effect);
      ApplyBoon(effect);
      ApplyHarm(effect);
      ApplyService(effect);
      player_.ApplyCure(effect);
    }
    // Healing acts within the loop, so it comes before the damage even if the spell lists it
    // after. The crush comes last because it judges the health left by the blow.
    if (damage_ != 0) player_.TakeDamage(damage_, incoming_.side);
    if (crushing_) TryToCrush();
  }

 private:
  int Magnitude(const SEffect& effect) const { return effect.Scaled(incoming_.skill); }
  int Duration(const SEffect& effect) const { return effect.ScaledDuration(incoming_.skill); }
  int Resisted(int amount) const {
    // With noResist the full amount passes; otherwise the magic resistance takes off its
    // percentage.
    return incoming_.noResist ? amount : ReduceByPercent(amount, resistance_);
  }
  bool Overcomes(int resistance) {
    // A chance to shake the effect off altogether, apart from the reduction in Resisted. With
    // noResist no roll is made.
    return incoming_.noResist || RollsAbove(player_.random_, resistance);
  }

  // Stores the values as they are, zeros included. Poison needs that for its turns, and curse,
  // paralysis and immunity for their value.
  void Add(EffectKind kind, int value, int turns) {
    player_.AddEffect(EffectSourceType::Spell, &spell_, value, turns, kind);
  }

  void AddLasting(const SEffect& effect, int value, int param = 0, std::string_view text = {}) {
    // The turns are resisted here as well as the value in the callers, so resistance counts twice:
    // at 50 percent, a strength of 20 for 10 turns comes down to 10 for 5.
    const int turns = Resisted(Duration(effect));
    if (value == 0 || turns == 0) return;
    player_.AddEffect(EffectSourceType::Spell, &spell_, value, turns, effect.kind, param, text);
  }

  void AddLastingPercent(const SEffect& effect, std::string_view text = {}) {
    // Resistance is taken off in percent form, and only what is left is turned back into the
    // stored form.
    const int percent = Resisted(PercentForm(Magnitude(effect)));
    if (percent != 0) AddLasting(effect, StoredPercent(percent), 0, text);
  }

  // What heals the living hurts the undead, and the other way round.
  void ApplyToHealth(const SEffect& effect) {
    const int amount = Resisted(Magnitude(effect));
    const bool heals = player_.IsHealedBy(effect.kind);
    switch (effect.kind) {
      case EffectKind::RestoreHp:
      case EffectKind::RestoreUnholy: heals ? player_.ChangeHp(amount) : Hurt(amount); break;
      case EffectKind::RestoreFullHp:
      case EffectKind::RestoreFullUnholy:
        // The harm to the wrong race is all that GetSpareHp gives, with no resistance taken off.
        heals ? player_.RestoreHp() : Hurt(player_.GetSpareHp());
        break;
      case EffectKind::FortifyHp:
        // The roll stands above the fallthrough, so it is made for FortifyHp alone; FortifyUnholy
        // enters below it.
        if (!Overcomes(resistance_)) break;
        [[fallthrough]];
      case EffectKind::FortifyUnholy:
        // The wrong race is hurt by no more than GetSpareHp: 30 against 12 to spare adds 12 to the
        // blow.
        heals ? AddLasting(effect, amount) : Hurt(std::min(amount, player_.GetSpareHp()));
        break;
      default: break;
    }
  }

  void ApplyBoon(const SEffect& effect) {
    const int amount = Resisted(Magnitude(effect));
    switch (effect.kind) {
      case EffectKind::FortifyAttribute:
        if (Overcomes(resistance_)) AddLasting(effect, amount, effect.index);
        break;
      case EffectKind::FortifyAc:
      case EffectKind::Feather:
        if (Overcomes(resistance_)) AddLasting(effect, amount);
        break;
      case EffectKind::ResistPoison:
      case EffectKind::ResistParalysis:
      case EffectKind::ResistMagic:
      case EffectKind::ResistDiseases:
      case EffectKind::FortifyMagic:
      case EffectKind::FortifyMelee:
        if (Overcomes(resistance_)) AddLastingPercent(effect);
        break;
      case EffectKind::ResistDisease:
        if (Overcomes(resistance_)) AddLastingPercent(effect, effect.text);
        break;
      case EffectKind::MagicImmunity:
        if (const int turns = RollTurns(effect); turns != 0) {
          // Dispelled before the immunity is added, so that the new effect isn't exposed to its
          // own clearing.
          player_.Dispel();
          Add(effect.kind, 0, turns);
        }
        break;
      case EffectKind::RemoveCurse: player_.RemoveEffectsOfKind(EffectKind::Curse); break;
      default: break;
    }
  }

  // Plain damage, poison, paralysis and disease are resisted even in the player's own spell.
  void ApplyHarm(const SEffect& effect) {
    // Not yet resisted, as the cases below differ in what they take off.
    const int magnitude = Magnitude(effect);
    switch (effect.kind) {
      case EffectKind::DamageType:
        if (IsAimedAtPlayer(effect)) Hurt(ReduceByPercent(magnitude, resistance_));
        break;
      // Only notes the crush and goes on to do the damage of DamageAll; the attempt waits until
      // the whole blow has landed.
      case EffectKind::Crush: crushing_ = true; [[fallthrough]];
      case EffectKind::DamageAll: Hurt(ReduceByPercent(magnitude, resistance_)); break;
      case EffectKind::DrainHp: Hurt(Resisted(magnitude)); break;
      // Mana is drained at once, whereas health damage is gathered for the end.
      case EffectKind::DrainSp: player_.ChangeMana(-Resisted(magnitude)); break;
      case EffectKind::Poison: Poison(magnitude); break;
      case EffectKind::Curse:
        if (const int turns = RollTurns(effect); turns != 0) Add(effect.kind, 0, turns);
        break;
      case EffectKind::Paralyze: Paralyze(Duration(effect)); break;
      case EffectKind::InfectDisease: player_.TryInfect(effect.text); break;
      case EffectKind::LevelDrops: player_.TryLevelDrop(); break;
      default: break;
    }
  }

  void ApplyService(const SEffect& effect) {
    constexpr int kSkillPerSquareCalmed = 10;
    // Stands before the test for services because it needs none of them.
    if (effect.kind == EffectKind::CreateFood) player_.CreateFood();
    SpellServices* services = player_.links_.spells;
    if (!services) return;
    switch (effect.kind) {
      case EffectKind::Calm:
        // Rounds down: skill 35 calms to a distance of 3, and a skill below 10 gives 0.
        return services->CalmMonstersAround(incoming_.skill / kSkillPerSquareCalmed);
      case EffectKind::Mark: return services->QueueSpellEvent(SpellEvent::Mark, 0);
      case EffectKind::Recall: return services->QueueSpellEvent(SpellEvent::Recall, 0);
      case EffectKind::TownPortal: return services->QueueSpellEvent(SpellEvent::TownPortal, 0);
      case EffectKind::RechargeWand: return services->QueueSpellEvent(SpellEvent::RechargeWand, 0);
      case EffectKind::Enchant:
      case EffectKind::Enchant2:
        return services->QueueSpellEvent(SpellEvent::Enchant, incoming_.skill);
      default: return;
    }
  }

  // 0 when the player resists.
  int RollTurns(const SEffect& effect) {
    // Also 0 when resistance leaves nothing of the duration, so callers need a single test.
    return Overcomes(resistance_) ? Resisted(Duration(effect)) : 0;
  }

  bool IsAimedAtPlayer(const SEffect& effect) const {
    // DamageType names its target kind in index, and a player who isn't undead counts as Humanoid.
    const MonsterKind kind = player_.IsUndeadRace() ? MonsterKind::Undead : MonsterKind::Humanoid;
    return effect.index == static_cast<uint8_t>(kind);
  }

  void Hurt(int amount) { damage_ += amount; }

  void Poison(int magnitude) {
    // Poison resistance is used here in place of magic resistance, both for the strength and for
    // the roll.
    const int resistance = player_.GetPoisonResistance().value;
    const int strength = ReduceByPercent(magnitude, resistance);
    if (!Overcomes(resistance) || strength == 0) return;
    // Turns of 0, as with a poisoned potion. The first dose joins the blow at the end instead of
    // ticking by itself.
    Add(EffectKind::Poison, strength, 0);
    Hurt(strength);
  }

  void Paralyze(int duration) {
    const int resistance = player_.GetParalysisResistance().value;
    // Paralysis has its own resistance too, which shortens the turns even when noResist skips the
    // roll.
    const int turns = ReduceByPercent(duration, resistance);
    if (!Overcomes(resistance) || turns == 0) return;
    Add(EffectKind::Paralyze, 0, turns);
    player_.links_.RefreshHands();
  }

  // The weaker the player is left, the likelier the spell finishes the job.
  void TryToCrush() {
    constexpr int kMostHealthCrushed = 25;
    constexpr int kSafetyPerPercent = 3;
    const int health = player_.GetHpPercent();
    // Nothing is left to crush at 0 health, and above 25 percent the player is out of reach.
    if (player_.GetHp() == 0 || health > kMostHealthCrushed) return;
    // The roll has to beat three times the health percentage: 75 at 25 percent, 60 at 20, but only
    // 15 at 5.
    if (RollsAbove(player_.random_, kSafetyPerPercent * health)) {
      // Takes exactly the health that remains, as a second blow from the same side.
      player_.TakeDamage(player_.GetHp(), incoming_.side);
    }
  }

  SPlayer& player_;
  const SSpell& spell_;
  const IncomingSpell& incoming_;
  const int resistance_;  // Against magic, as it was before the spell.
  int damage_ = 0;
  bool crushing_ = false;
};

void SPlayer::ApplySpellEffects(const SSpell& spell, const IncomingSpell& incoming) {
  // The impact lives for this one statement, so damage and the crush flag start afresh with each
  // spell.
  SpellImpact(*this, spell, incoming).Run();
}
