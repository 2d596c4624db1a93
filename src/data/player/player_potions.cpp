// The potions that the player drinks.

#include <algorithm>

#include "data/player/player.h"

// Carries out a potion's effects one by one, in the order of its list. ApplyPotionEffect changes
// health, mana or attributes at once, or adds an effect with the potion's type as its source.
// Kinds that it doesn't handle go on to ApplyCure, which spells use too. IsHealedBy turns healing
// into harm for the wrong race.
void SPlayer::ApplyItemEffects(const SItem& item) {
  const SEffectList* effects = item.GetEffects();
  if (!effects) return;
  for (const SEffect& effect : *effects) ApplyPotionEffect(effect, *item.type);
}

void SPlayer::ApplyPotionEffect(const SEffect& effect, const SItemType& potion) {
  const int amount = effect.magnitude;
  const auto addLasting = [&](int param = 0, std::string_view text = {}) {
    // An effect without strength or without duration leaves no trace.
    if (amount == 0 || effect.duration == 0) return;
    AddEffect(EffectSourceType::Potion, &potion, amount, effect.duration, effect.kind, param, text);
  };

  switch (effect.kind) {
    case EffectKind::RestoreHp:
    // A RestoreHp of 10 gives a living player 10 health and takes 10 from an undead one;
    // RestoreUnholy does the reverse.
    case EffectKind::RestoreUnholy: ChangeHp(IsHealedBy(effect.kind) ? amount : -amount); break;
    case EffectKind::RestoreFullHp:
    case EffectKind::RestoreFullUnholy:
      IsHealedBy(effect.kind) ? RestoreHp() : ChangeHp(-GetSpareHp());
      break;
    case EffectKind::FortifyHp:
    case EffectKind::FortifyUnholy:
      // The wrong race gets no lasting effect but an immediate loss, held to GetSpareHp: with 30
      // against 12 to spare, 12 are lost.
      IsHealedBy(effect.kind) ? addLasting() : ChangeHp(-std::min(amount, GetSpareHp()));
      break;
    case EffectKind::RestoreMana: ChangeMana(amount); break;
    case EffectKind::RestoreFullMana: RestoreMana(); break;
    case EffectKind::FortifyAttribute: addLasting(effect.index); break;
    case EffectKind::ResistDisease: addLasting(0, effect.text); break;
    case EffectKind::FortifyMana:
    case EffectKind::ResistPoison:
    case EffectKind::ResistParalysis:
    case EffectKind::Feather:
    case EffectKind::ResistMagic:
    case EffectKind::ResistDiseases:
    case EffectKind::FortifyMagic:
    case EffectKind::FortifyMelee: addLasting(); break;
    case EffectKind::Poison:
      if (const int strength = ReduceByPercent(amount, GetPoisonResistance().value);
          strength != 0) {
        // Added directly because poison is stored with a duration of 0, which addLasting would
        // drop. The first tick follows at once.
        AddEffect(EffectSourceType::Potion, &potion, strength, 0, EffectKind::Poison);
        ApplyPoisonTick();
      }
      break;
    // The gain is 1 whatever the magnitude.
    case EffectKind::PermanentAttribute: ChangeAttribute(ToAttribute(effect.index), 1); break;
    case EffectKind::Alcoholic: Drink(amount, potion); break;
    default: ApplyCure(effect); break;
  }
}

bool SPlayer::IsHealedBy(EffectKind kind) const {
  const bool unholy = kind == EffectKind::RestoreUnholy || kind == EffectKind::RestoreFullUnholy ||
                      kind == EffectKind::FortifyUnholy;
  // True when the kind and the race match: unholy for the undead, anything else for the living.
  // Every kind gets an answer, so it means something only for the health effects.
  return unholy == IsUndeadRace();
}

// Ignores kinds that it doesn't know, so callers may hand it any effect.
void SPlayer::ApplyCure(const SEffect& effect) {
  switch (effect.kind) {
    case EffectKind::CurePoison: RemoveEffectsOfKind(EffectKind::Poison); break;
    case EffectKind::CureParalysis:
      RemoveEffectsOfKind(EffectKind::Paralyze);
      links_.RefreshHands();
      break;
    case EffectKind::CureDisease: Cure(effect.text, Report::Yes); break;
    case EffectKind::Dispel: Dispel(); break;
    default: break;
  }
}
