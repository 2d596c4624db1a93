/*
 * Plays the sounds that a monster's base type names, at the volume that the caller has worked out.
 * The public functions pick which name to use, and Play does the rest, staying silent for a type
 * without a base.
 */
#include "world/monsters/monster_sounds.h"

#include <vector>

#include "core/random/random.h"
#include "core/sound/sound_table.h"
#include "data/monsters/monster_type.h"

namespace {

using SoundName = std::string SMonsterBaseType::*;

// `sound` points to a member of the base type, so one function serves all four names.
void Play(const SMonsterType& type, SoundName sound, SSoundTable& sounds, int volume) {
  if (type.baseType != nullptr) sounds.PlaySound(type.baseType->*sound, volume);
}

}  // namespace

void PlayAttackSound(const SMonsterType& type, SSoundTable& sounds, int volume) {
  Play(type, &SMonsterBaseType::attackSound, sounds, volume);
}

void PlayHurtSound(const SMonsterType& type, SSoundTable& sounds, int volume) {
  Play(type, &SMonsterBaseType::hurtSound, sounds, volume);
}

void PlayDeathSound(const SMonsterType& type, SSoundTable& sounds, int volume) {
  Play(type, &SMonsterBaseType::deathSound, sounds, volume);
}

void PlayVoice(const SMonsterType& type, SSoundTable& sounds, SRandom& random, int volume) {
  const SMonsterBaseType* base = type.baseType;
  if (base == nullptr || !type.IsPerson()) {
    return Play(type, &SMonsterBaseType::voiceSound, sounds, volume);
  }
  // These are views of the base type's strings and are used only within this call.
  std::vector<std::string_view> sayings{base->attackSound, base->hurtSound, base->deathSound,
                                        base->voiceSound};
  // Empty names go before the draw, so a person with two sounds gets one of those two and never
  // silence.
  std::erase(sayings, "");
  if (sayings.empty()) return;
  sounds.PlaySound(sayings[random.Next(static_cast<int>(sayings.size()))], volume);
}
