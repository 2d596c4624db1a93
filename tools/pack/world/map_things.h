#pragma once

#include <string>

#include "core/geometry/geometry.h"
#include "pack/world/world_build.h"

namespace pack {

// An object type in a palette, as squares hold it.
struct Painted {
  const SMapObjectType* type = nullptr;
  PaletteId palette = 0;
};

// An object of a square or of one of its sides: a map of keys, or just "type" or "type palette".
class Thing {
 public:
  explicit Thing(const YamlNode& source);

  YamlNode Type() const { return source_.IsMap() ? source_["type"] : source_; }
  YamlNode operator[](std::string_view key) const { return keys_[key]; }
  const YamlNode& Source() const { return source_; }
  bool HasInstanceKeys() const;

 private:
  YamlNode source_;
  YamlNode keys_;
};

// Gives one map the instances, containers and monsters that its things ask for, with their ids.
class MapThings {
 public:
  MapThings(SMap& map, WorldIndex& index, WorldBuild& build)
      : map_(map), index_(index), build_(build) {}

  // "type" or "type palette"; "none" and the empty text give no type.
  Painted Paint(const std::string& words, const YamlNode& source);

  // The id of the thing's instance, or 0 when it needs none.
  uint8_t AddInstance(const Thing& thing, const SMapObjectType& type, Point at);
  void AddMonsters(const YamlNode& monsters, Point at);
  void AddPile(const YamlNode& loot, Point at);

  // The square's objectExtra.
  static int8_t ExtraOf(const Thing& thing, const SMapObjectType& type);

 private:
  SResourceEx NewInstance(const Thing& thing, Point at);
  SItemContainer& NewContainer(const YamlNode& source);
  void ReadPassage(const Thing& thing, const SMapObjectType& type, SResourceEx& instance);
  void AddMonster(const Thing& thing, Point at);

  SMap& map_;
  WorldIndex& index_;
  WorldBuild& build_;
  int instanceCount_ = 0;
};

}  // namespace pack
