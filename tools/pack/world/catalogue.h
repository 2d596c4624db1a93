#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pack/source/yaml_node.h"

namespace pack {

// What a name can stand for. Each kind has names of its own.
enum class Kind {
  Ability,
  Creature,
  Disease,
  Face,
  Global,
  Hand,
  Instance,
  Interior,
  Item,
  Legend,
  Look,
  Map,
  Monster,
  Object,
  Palette,
  Person,
  Picture,
  Quest,
  Race,
  Recipe,
  Scene,
  Script,
  Skill,
  Sky,
  Sound,
  Spell,
  SpellEffect,
  Surface,
  Talk,
};

// The names that the sources define and those that they use. Uses are checked at the end, so the
// order of files and records does not matter.
class Catalogue {
 public:
  // Throws when the name is taken.
  void Define(Kind kind, const std::string& name, const Place& place);
  bool Has(Kind kind, const std::string& name) const { return defined_.contains({kind, name}); }

  // These hand the name back. The empty name is no use of anything.
  std::string Use(Kind kind, const std::string& name, const Place& place);
  std::string Use(Kind kind, const YamlNode& name) {
    return Use(kind, name.Text(""), name.Where());
  }
  std::vector<std::string> UseAll(Kind kind, const YamlNode& names);

  // Throws one error with a line for each name that is used but not defined.
  void CheckUses() const;

  static std::string Missing(Kind kind, const std::string& name);

 private:
  using Key = std::pair<Kind, std::string>;

  std::map<Key, Place> defined_;
  std::map<Key, Place> used_;
};

}  // namespace pack
