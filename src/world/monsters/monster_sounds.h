#pragma once

class SRandom;
class SSoundTable;
struct SMonsterType;

// Each plays nothing when the type has no such sound.
void PlayAttackSound(const SMonsterType& type, SSoundTable& sounds, int volume);
void PlayHurtSound(const SMonsterType& type, SSoundTable& sounds, int volume);
void PlayDeathSound(const SMonsterType& type, SSoundTable& sounds, int volume);
// A person says any one of its four sounds.
void PlayVoice(const SMonsterType& type, SSoundTable& sounds, SRandom& random, int volume);
