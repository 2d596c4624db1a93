/*
 * Keeps two maps from kind and name to a place, one for definitions and one for uses. Readers fill
 * both in any order while the sources are read, and CheckUses compares them, so it must run after
 * the last record.
 */
#include "pack/world/catalogue.h"

#include <array>
#include <optional>

#include "pack/world/fields.h"

namespace pack {
namespace {

// In the order of Kind.
constexpr auto kKindWords = std::to_array<std::string_view>(
    {"ability",      "creature",    "disease",      "face",    "global",  "hand",
     "named object", "interior",    "item",         "legend",  "look",    "map",
     "monster",      "object type", "palette",      "person",  "picture", "quest",
     "race",         "recipe",      "scene",        "script",  "skill",   "sky",
     "sound",        "spell",       "spell effect", "surface", "talk"});
// Checks the number of words, not their order, and relies on Talk staying the last kind.
static_assert(kKindWords.size() == static_cast<size_t>(Kind::Talk) + 1);

}  // namespace

void Catalogue::Define(Kind kind, const std::string& name, const Place& place) {
  // A failed insertion leaves the first place in the entry, so the error can name both.
  const auto [entry, added] = defined_.try_emplace({kind, name}, place);
  if (!added) throw SourceError(place, name + " is also defined at " + entry->second.Text());
}

std::string Catalogue::Use(Kind kind, const std::string& name, const Place& place) {
  // Keeps the first place only, so a missing name is reported once.
  if (!name.empty()) used_.try_emplace({kind, name}, place);
  return name;
}

std::vector<std::string> Catalogue::UseAll(Kind kind, const YamlNode& names) {
  std::vector<std::string> all = ReadNames(names);
  for (const std::string& name : all) Use(kind, name, names.Where());
  return all;
}

void Catalogue::CheckUses() const {
  std::optional<SourceError> error;
  // Goes by kind, then by name, not by the order of the sources.
  for (const auto& [key, place] : used_) {
    if (defined_.contains(key)) continue;
    const SourceError next(place, Missing(key.first, key.second));
    error = error ? error->Adding(std::string("\n") + next.what()) : next;
  }
  if (error) throw SourceError(*error);
}

std::string Catalogue::Missing(Kind kind, const std::string& name) {
  return "there is no " + std::string(kKindWords[static_cast<size_t>(kind)]) + " '" + name + "'";
}

}  // namespace pack
