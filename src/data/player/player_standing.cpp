// The player's race, diseases, abilities, fame and crime.

#include <algorithm>

#include "data/content.h"
#include "data/player/player.h"

namespace {

// Keeps the player's standing: race names, diseases, abilities, fame and crime. Diseases and
// abilities are lists of pointers to records in content_, and a change to either list is followed
// by rebuilding the effects that come from it. Messages go out last, and calls that find nothing
// to change in the lists end silently.
constexpr std::string_view kCrimeCleared = "Your crime records have been cleared.";

template <typename Record>
bool HoldsNamed(const std::vector<const Record*>& records, std::string_view name) {
  return std::ranges::any_of(
      records, [name](const Record* record) { return record->name.EqualsText(name); });
}

}  // namespace

std::string_view SPlayer::GetRaceName() const { return content_.races.GetName(state_.race); }

// Empty when the content has no race at the stored index.
std::string_view SPlayer::GetRaceScriptName() const {
  const SRace* race = content_.races.GetAt(state_.race);
  return race ? std::string_view(race->name) : "";
}

bool SPlayer::HasDisease(std::string_view name) const {
  // An empty name asks whether the player has any disease at all.
  return name.empty() ? !state_.diseases.empty() : HoldsNamed(state_.diseases, name);
}

std::string_view SPlayer::GetFirstDiseaseName() const {
  return HasDisease() ? std::string_view(state_.diseases.front()->displayName) : "";
}

void SPlayer::Infect(std::string_view name, Report report) {
  const SDisease* disease = content_.diseases.FindByName(name);
  // A disease is held once at most, so one cure is enough and its effects aren't applied twice.
  if (!disease || HasDisease(name)) return;
  state_.diseases.push_back(disease);
  ApplyDiseases();
  links_.Say(report, "You have been infected by %s.", disease->displayName);
}

void SPlayer::Cure(std::string_view name, Report report) {
  const SDisease* disease = content_.diseases.FindByName(name);
  // Compares pointers, which works because Infect stores the very record that FindByName returns.
  // A count of 0 erased means that the player didn't have it.
  if (!disease || std::erase(state_.diseases, disease) == 0) return;
  ApplyDiseases();
  links_.Say(report, "You have been cured of %s.", disease->displayName);
}

// Rebuilds from nothing: all effects with Disease as their source go, then each disease still held
// applies its own again. Callers change the list first. Without the removal, a second infection
// would apply the first one's effects twice.
void SPlayer::ApplyDiseases() {
  state_.effects.RemoveBySource(EffectSourceType::Disease);
  for (const SDisease* disease : state_.diseases) disease->Apply(*this);
}

bool SPlayer::HasAbility(std::string_view name) const { return HoldsNamed(state_.abilities, name); }

void SPlayer::GainAbility(std::string_view name, Report report) {
  const SAbility* ability = content_.abilities.FindByName(name);
  // Like diseases, an ability is held once at most.
  if (!ability || HasAbility(name)) return;
  state_.abilities.push_back(ability);
  ApplyAbilities();
  links_.Say(report, "You have gained the %s ability.", ability->displayName);
}

void SPlayer::LoseAbility(std::string_view name, Report report) {
  const SAbility* ability = content_.abilities.FindByName(name);
  if (!ability || std::erase(state_.abilities, ability) == 0) return;
  ApplyAbilities();
  links_.Say(report, "You have lost the %s ability.", ability->displayName);
}

// The same rebuilding for abilities. Effects from other sources, such as potions and spells, are
// left alone.
void SPlayer::ApplyAbilities() {
  state_.effects.RemoveBySource(EffectSourceType::Ability);
  for (const SAbility* ability : state_.abilities) ability->Apply(*this);
}

void SPlayer::ChangeFame(int delta, Report report) {
  state_.reputation.ChangeFame(delta);
  links_.Say(report, "Your fame has been %s.", ChangeWord(delta));
}

void SPlayer::AddCrime(int delta, Report report) {
  state_.reputation.ChangeCrime(delta);
  if (delta > 0) {
    links_.Say(report, "You have committed a crime.");
  } else {
    // GetCrime is read after the change, so the wording depends on what is left: 5 less from 5
    // clears the record, 5 less from 8 only lessens it.
    links_.Say(report, GetCrime() == 0 ? kCrimeCleared : "Your criminal status has lessened.");
  }
}

void SPlayer::ClearCrime(Report report) {
  // Takes off exactly what is there. With no crime nothing is said, even if a report was asked
  // for.
  if (GetCrime() != 0) AddCrime(-GetCrime(), report);
}
