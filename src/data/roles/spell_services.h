#pragma once

struct SSpell;

// The spell effects that go on in a dialog or with a journey.
enum class SpellEvent { Mark, Recall, TownPortal, RechargeWand, Enchant };

// The part of the player's magic that reaches beyond the character, into the running game.
class SpellServices {
 public:
  virtual ~SpellServices() = default;

  // Casts the spell as the player would, but at the given skill.
  virtual void CastSpellAtSkill(const SSpell& spell, int skill) = 0;
  // Calms every monster within that many squares of the player.
  virtual void CalmMonstersAround(int distance) = 0;
  // The skill is the caster's for SpellEvent::Enchant, and 0 otherwise.
  virtual void QueueSpellEvent(SpellEvent event, int skill) = 0;
};
