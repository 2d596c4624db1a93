/*
 * Expands a manifest entry into the variables of its records and gives each record its id or name.
 * FamilyMembers multiplies the `each` lists into scopes; the caller passes these to
 * AssetNamer::Next in order and ends with CheckAllUsed.
 */
#include "pack/source/family.h"

#include "pack/expression/expression.h"
#include "pack/source/words.h"

namespace pack {
namespace {

// What one item of an `each` list sets: the list's own variable, or the keys of a row.
using Setting = std::vector<std::pair<std::string, std::string>>;

// A map sets several variables together, a list item sets one with its text as it stands, and a
// single text is split: `size: 1..3` gives three settings.
std::vector<Setting> SettingsOf(const YamlNode::Field& list) {
  std::vector<Setting> settings;
  for (const YamlNode& item : list.value.Items()) {
    if (item.IsMap()) {
      Setting& row = settings.emplace_back();
      for (const auto& field : item.Fields()) row.emplace_back(field.key, field.value.Text());
    } else if (list.value.IsList()) {
      settings.push_back({{list.key, item.Text()}});
    } else {
      for (const auto& word : WordsAndRanges(item.Text())) settings.push_back({{list.key, word}});
    }
  }
  // An empty list would multiply the family down to no members and silently drop the entry.
  if (settings.empty()) list.value.Fail("'" + list.key + "' lists nothing");
  return settings;
}

}  // namespace

std::vector<Scope> FamilyMembers(const YamlNode& each) {
  // One empty scope to multiply from, which is also the result without `each`.
  std::vector<Scope> members(1);
  for (const auto& list :
       each.IsList() ? std::vector{YamlNode::Field{"each", each}} : each.Fields()) {
    const std::vector<Setting> settings = SettingsOf(list);
    std::vector<Scope> combined;
    for (const Scope& member : members) {
      for (const Setting& setting : settings) {
        // Sizes 1 2 and colours red blue give 1 red, 1 blue, 2 red, 2 blue.
        Scope& scope = combined.emplace_back(member);
        for (const auto& [name, value] : setting) scope.Set(name, value);
      }
    }
    members = std::move(combined);
  }
  for (size_t i = 0; i < members.size(); ++i) members[i].Set("index", std::to_string(i));
  return members;
}

std::string Substituted(const YamlNode& value, const Scope& scope) {
  return Substitute(value.Text(), scope, value.Where());
}

AssetNamer::AssetNamer(YamlNode id, YamlNode name) : id_(std::move(id)), name_(std::move(name)) {
  // Equal means both or neither. An absent id still knows the place of its entry.
  if (bool(id_) == bool(name_)) id_.Fail("give either 'id' or 'name'");
  if (!id_.IsList()) return;
  for (const YamlNode& item : id_.Items()) {
    // An item may be a range, and it is split at blanks, so an expression in it must do without
    // them.
    for (const std::string& word : WordsAndRanges(item.Text())) listedIds_.push_back(word);
  }
}

Asset AssetNamer::Next(const Scope& member) {
  if (name_) return {.name = Substituted(name_, member), .place = name_.Where()};
  return {.id = NextId(member), .place = id_.Where()};
}

int AssetNamer::NextId(const Scope& member) {
  if (id_.IsList()) {
    if (used_ == listedIds_.size()) id_.Fail("there are more records than ids");
    return EvaluateInt(listedIds_[used_++], member, id_.Where());
  }
  const std::string start = Substituted(id_, member);
  // Counts on while the start's text stays the same: starts 100, 100, 200 give ids 100, 101, 200.
  if (start != lastStart_) following_ = EvaluateInt(start, member, id_.Where());
  lastStart_ = start;
  return following_++;
}

void AssetNamer::CheckAllUsed() const {
  if (used_ < listedIds_.size()) id_.Fail("there are more ids than records");
}

}  // namespace pack
