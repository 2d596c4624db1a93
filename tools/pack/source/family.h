#pragma once

#include <string>
#include <vector>

#include "pack/expression/scope.h"
#include "pack/source/files.h"
#include "pack/source/yaml_node.h"

namespace pack {

// The members of a manifest entry: one set of variables for every combination that its `each`
// lists, the last list varying fastest. Each has `index`, its position. Without `each` there is
// one.
std::vector<Scope> FamilyMembers(const YamlNode& each);

// The text of a value with its {expressions} worked out.
std::string Substituted(const YamlNode& value, const Scope& scope);

// A finished record: numbered in the main database, or named in a world's resource directory.
struct Asset {
  int id = 0;
  std::string name;
  Place place;
  Bytes data;
};

// Hands out the ids or names that a manifest entry gives to its records, in order.
class AssetNamer {
 public:
  // Exactly one of the two must be present.
  AssetNamer(YamlNode id, YamlNode name);

  // An asset without data.
  Asset Next(const Scope& member);
  // Throws when a list of ids has some left over.
  void CheckAllUsed() const;

 private:
  int NextId(const Scope& member);

  YamlNode id_;
  YamlNode name_;
  std::vector<std::string> listedIds_;
  size_t used_ = 0;
  std::string lastStart_;
  int following_ = 0;
};

}  // namespace pack
