// The player's spells, quests, books and marked positions.

#include <algorithm>
#include <utility>

#include "data/content.h"
#include "data/player/player.h"

// Keeps what the player knows: spells, quests, the names in readBooks and marked positions. Spells
// and quests are looked up by name in content_, and a name that isn't found there changes nothing.
// The change is then made in state_, whose answer decides whether links_ tells of it, so a call
// that alters nothing stays silent, except that LearnSpell explains a refused school.
// CanUseSpellSchool is the race rule behind both learning and casting.
bool SPlayer::KnowsSpell(std::string_view name) const {
  const SSpell* spell = content_.spells.FindByName(name);
  return spell && state_.spells.Knows(*spell);
}

void SPlayer::LearnSpell(std::string_view name, Report report) {
  const SSpell* spell = content_.spells.FindByName(name);
  if (!spell) return;
  if (!CanUseSpellSchool(*spell)) {
    links_.Say(report, "You can't learn the %s spell.", spell->displayName);
  } else if (state_.spells.Learn(*spell)) {
    links_.Say(report, "You have received the %s knowledge.", spell->displayName);
  }
}

void SPlayer::ForgetSpell(std::string_view name, Report report) {
  const SSpell* spell = content_.spells.FindByName(name);
  if (spell && state_.spells.Forget(*spell)) {
    links_.Say(report, "You have lost the %s knowledge.", spell->displayName);
  }
}

// Each side is barred from one school only: the undead from Heal, the living from Undead. Every
// other school is open to both.
bool SPlayer::CanUseSpellSchool(const SSpell& spell) const {
  return spell.school != (IsUndeadRace() ? SpellSchool::Heal : SpellSchool::Undead);
}

bool SPlayer::CanCastSpellByName(std::string_view name) const {
  const SSpell* spell = content_.spells.FindByName(name);
  return spell && CanUseSpellSchool(*spell);
}

// The same race rule for a spell held in an item.
bool SPlayer::CanUseItemSpell(const SItem& item) const {
  return !(IsUndeadRace() ? item.HasHealSpell(content_) : item.HasUndeadSpell(content_));
}

bool SPlayer::CanCastFromItem(const SItem& item) const {
  return item.value != 0 && CanUseItemSpell(item);
}

// Casts at the given skill and asks neither whether the player knows the spell nor whether the
// school is allowed; callers settle that beforehand.
void SPlayer::ExecuteSpell(std::string_view name, int skill) const {
  const SSpell* spell = content_.spells.FindByName(name);
  if (spell && links_.spells) links_.spells->CastSpellAtSkill(*spell, skill);
}

// False also covers a quest that the player doesn't have, so it doesn't mean that the quest is
// still open.
bool SPlayer::IsQuestSolved(std::string_view name) const {
  const SPlayerQuest* quest = FindQuest(name);
  return quest && quest->IsSolved();
}

bool SPlayer::IsQuestFailed(std::string_view name) const {
  const SPlayerQuest* quest = FindQuest(name);
  return quest && quest->IsFailed();
}

void SPlayer::AddQuest(std::string_view name, Report report) {
  const SQuest* quest = content_.quests.FindByName(name);
  // The quest is stored under the name from its content record, not under the caller's text.
  if (quest && state_.quests.Add(quest->name)) {
    links_.Say(report, "You have a new quest: %s.", quest->title);
  }
}

void SPlayer::SetQuestState(std::string_view name, QuestOutcome outcome, Report report) {
  const SQuest* quest = content_.quests.FindByName(name);
  if (!quest || !state_.quests.SetOutcome(quest->name, outcome)) return;
  links_.Say(report,
             outcome == QuestOutcome::Solved ? "The %s quest has been solved."
                                             : "The %s quest has failed.",
             quest->title);
}

void SPlayer::RemoveQuest(std::string_view name, Report report) {
  const SQuest* quest = content_.quests.FindByName(name);
  if (quest && state_.quests.Remove(quest->name)) {
    links_.Say(report, "The %s quest has been removed.", quest->title);
  }
}

bool SPlayer::KnowsName(std::string_view name) const {
  return std::ranges::find(state_.readBooks, name) != state_.readBooks.end();
}

// Keeps readBooks free of duplicates.
void SPlayer::AddKnownName(std::string_view name) {
  if (!KnowsName(name)) state_.readBooks.emplace_back(name);
}

void SPlayer::EnsureMarkSlots() { state_.marks.GrowFor(GetAttribute(Attribute::Intelligence)); }

// The index must not be negative, as the cast would turn -1 into the largest size_t.
void SPlayer::SetMarkSlot(int index, SMarkedPosition position) {
  state_.marks.Set(static_cast<size_t>(index), std::move(position));
}
