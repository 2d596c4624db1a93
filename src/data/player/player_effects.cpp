// The effects that act on the player, the resistances, and the ailments that they ward off.

#include <algorithm>
#include <array>

#include "data/player/percent_roll.h"
#include "data/player/player.h"

namespace {

// Poison, Alcoholic, FortifySkill and DetectSecrets are not listed, so a dispel leaves them in
// place.
constexpr auto kDispelledKinds = std::to_array<EffectKind>({
    EffectKind::FortifyAttribute, EffectKind::FortifyHp,     EffectKind::FortifyUnholy,
    EffectKind::FortifyMana,      EffectKind::FortifyAc,     EffectKind::ResistPoison,
    EffectKind::ResistParalysis,  EffectKind::ResistDisease, EffectKind::Feather,
    EffectKind::ResistMagic,      EffectKind::Curse,         EffectKind::Paralyze,
    EffectKind::ResistDiseases,   EffectKind::ResistSpell,   EffectKind::FortifySpell,
    EffectKind::FortifyMagic,     EffectKind::FortifyMelee,  EffectKind::MagicImmunity,
    EffectKind::FortifyOutfit,
});

// One more than asked for, since the minute that is running does not count.
uint8_t StoredTurns(int turns) {
  // A stored 0 means that the effect does not run out, so it must not become 1.
  if (turns == 0) return 0;
  // 10 turns are stored as 11, and 300 as 255, the most that the field holds. The sum is made in
  // 64 bits so that the largest int does not overflow.
  return SaturateTo<uint8_t>(int64_t{std::max(turns, 0)} + 1);
}

// Only the value is capped. The base stays as it was, for GetDiseaseResistance to build on.
Stat AtMostFull(Stat resistance) {
  resistance.value = std::min(resistance.value, 100);
  return resistance;
}

}  // namespace

void SPlayer::AddEffect(EffectSourceType sourceType, EffectSource source, int value, int turns,
                        EffectKind kind, int param, std::string_view text) {
  // Both questions are asked before the effect is added, so the box appears when the ailment
  // begins and not when it is renewed.
  if (kind == EffectKind::Poison && GetPoison() == 0) links_.QueueBox("You're poisoned!");
  if (kind == EffectKind::Paralyze && !IsParalyzed()) links_.QueueBox("You're paralyzed!");
  state_.effects.AddOrRefresh({.kind = ToPlayerEffectKind(kind),
                               .sourceType = sourceType,
                               .source = source,
                               .value = SaturateTo<int16_t>(value),
                               .turns = StoredTurns(turns),
                               .param = static_cast<uint8_t>(param),
                               .text = std::string(text)});
}

void SPlayer::RemoveEffectsOfKind(EffectKind kind) {
  state_.effects.RemoveKind(ToPlayerEffectKind(kind));
}

void SPlayer::Dispel() {
  for (const EffectKind kind : kDispelledKinds) RemoveEffectsOfKind(kind);
  // Paralysis may be among what was removed, and the hands are refreshed when that changes.
  links_.RefreshHands();
}

void SPlayer::ExpireEffects(int minutes) {
  // Remembered before the expiry, so that the hands are refreshed only when paralysis has just
  // ended.
  const bool wasParalyzed = IsParalyzed();
  state_.effects.Expire(minutes);
  if (wasParalyzed && !IsParalyzed()) links_.RefreshHands();
}

// Any alcohol marks the stat as modified, even when no effect of this kind counts towards it.
Stat SPlayer::WithEffects(int base, PlayerEffectKind kind, std::string_view text) const {
  const EffectTotal total = state_.effects.GetTotal(kind, 0, text);
  return {.value = base + total.value,
          .base = base,
          .modified = total.counted || GetAlcoholLevel() != 0};
}

Stat SPlayer::GetMagicResistance() const {
  return AtMostFull(
      WithEffects(GetAttribute(Attribute::Intelligence) / 2, PlayerEffectKind::ResistMagic));
}

Stat SPlayer::GetPoisonResistance() const {
  return AtMostFull(
      WithEffects(GetAttribute(Attribute::Endurance) / 2, PlayerEffectKind::ResistPoison));
}

Stat SPlayer::GetParalysisResistance() const {
  constexpr int kPointsPerPercent = 5;
  int base = 0;
  for (const Attribute attribute :
       {Attribute::Intelligence, Attribute::Endurance, Attribute::Personality}) {
    // Each attribute is divided before it is added, so three of 44 give 8 each and 24 in all,
    // where dividing their sum would give 26.
    base += GetAttribute(attribute) / kPointsPerPercent;
  }
  return AtMostFull(WithEffects(base, PlayerEffectKind::ResistParalysis));
}

Stat SPlayer::GetDiseasesResistance() const {
  return AtMostFull(
      WithEffects(GetAttribute(Attribute::Endurance) / 2, PlayerEffectKind::ResistDiseases));
}

Stat SPlayer::GetDiseaseResistance(std::string_view name) const {
  const Stat general = GetDiseasesResistance();
  // This starts from the general base, not the general value, so the two kinds of bonus do not add
  // up and the better one wins. With a base of 20, a general bonus of 30 and a special one of 50,
  // the values are 50 and 70, and the answer is 70.
  const Stat special = WithEffects(general.base, PlayerEffectKind::ResistDisease, name);
  return {.value = std::max(general.value, special.value),
          .base = general.base,
          .modified = general.modified || special.modified};
}

// Resistance works twice: it can ward off the whole ailment, and it weakens what gets through. An
// amount of 20 against 25 becomes 15 on a roll above 25, and otherwise 0. Callers take 0 as
// nothing happened.
int SPlayer::RollAilment(int amount, int resistance) {
  return RollsAbove(random_, resistance) ? std::max(ReduceByPercent(amount, resistance), 0) : 0;
}

void SPlayer::TryPoison(int amount) {
  const int strength = RollAilment(amount, GetPoisonResistance().value);
  if (strength == 0) return;
  // With 0 turns the poison does not wear off with time. Its strength goes into the value, whereas
  // curse and paralysis have a value of 0 and put the result of the roll into their turns.
  AddEffect(EffectSourceType::Ailment, {}, strength, 0, EffectKind::Poison);
  // The first tick comes at once, and it uses the total poison, not just what was added.
  ApplyPoisonTick();
}

void SPlayer::TryCurse(int turns) {
  const int lasting = RollAilment(turns, GetMagicResistance().value);
  if (lasting != 0) AddEffect(EffectSourceType::Ailment, {}, 0, lasting, EffectKind::Curse);
}

void SPlayer::TryParalyze(int turns) {
  const int lasting = RollAilment(turns, GetParalysisResistance().value);
  if (lasting == 0) return;
  AddEffect(EffectSourceType::Ailment, {}, 0, lasting, EffectKind::Paralyze);
  links_.RefreshHands();
}

int SPlayer::TryDrainHp(int amount) {
  const int resistance = GetMagicResistance().value;
  if (const int drained = RollAilment(amount, resistance); drained != 0) ChangeHp(-drained);
  return ReduceByPercent(amount, resistance);
}

int SPlayer::TryDrainMana(int amount) {
  const int resistance = GetMagicResistance().value;
  if (const int drained = RollAilment(amount, resistance); drained != 0) ChangeMana(-drained);
  return ReduceByPercent(amount, resistance);
}

void SPlayer::TryInfect(std::string_view name) {
  // Resistance only sets the chance here, as a disease has no amount to weaken.
  if (RollsAbove(random_, GetDiseaseResistance(name).value)) Infect(name, Report::Yes);
}

void SPlayer::TryLevelDrop() {
  // With 5000 experience this is 50, and a resistance of 20 lowers the loss to 40. Below 100
  // experience it is 0.
  const int onePercent = static_cast<int>(GetXp() / 100);
  LoseXp(RollAilment(onePercent, GetMagicResistance().value), Report::Yes, XpLoss::Restorable);
}

void SPlayer::ApplyPoisonTick() {
  const int poison = GetPoison();
  if (poison == 0) return;
  // Poison takes no more than the spare hit points: 5 points with 3 to spare take 3, though the
  // view is still told 5. std::clamp requires that GetSpareHp is not negative.
  ChangeHp(-std::clamp(poison, 0, GetSpareHp()));
  if (links_.view) links_.view->QueuePoisonHit(poison);
}

void SPlayer::Drink(int amount, const SItemType& source) {
  constexpr int kAmountPerHour = 5;
  constexpr int kMinutesPerHour = 60;
  constexpr int kLongestIntoxication = 240;
  const int endurance = GetAttribute(Attribute::Endurance);
  // Endurance is read once, before the drink, so both checks use the same limit. With 40, the
  // player is past it from 81 on.
  const auto isPastLimit = [&] { return GetAlcoholLevel() > 2 * endurance; };
  const bool wasPastLimit = isPastLimit();

  // Whole fives count: an amount of 10 makes 120 minutes, which an endurance of 50 halves to 60,
  // while an amount of 4 makes 0. The clamp below lifts that to 1, since 0 turns would last for
  // good, and its top of 240 fits the field.
  const int turns = ReduceByPercent(amount / kAmountPerHour * kMinutesPerHour, endurance);
  // Unlike other potions, each drink adds to the last.
  state_.effects.Append(
      {.kind = PlayerEffectKind::Alcoholic,
       .sourceType = EffectSourceType::Potion,
       .source = &source,
       .value = SaturateTo<int16_t>(amount),
       .turns = static_cast<uint8_t>(std::clamp(turns, 1, kLongestIntoxication))});
  // Told only on the drink that crosses the limit, not on those that follow.
  if (isPastLimit() && !wasPastLimit) links_.QueueBox("You're drunk!", "bsnd_ambientman4");
}
