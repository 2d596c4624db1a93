#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry/geometry.h"
#include "pack/world/world_build.h"

namespace pack {

// "12 5": a column and a row.
Point ParsePoint(const std::string& text, const YamlNode& source);

// What the layers of a map say about one square. A later layer replaces the keys that it sets.
class SquarePlan {
 public:
  // A map of keys, or just the square's object.
  void Apply(const YamlNode& entry);
  // Null when the key is not set, or set to "none".
  const YamlNode* Find(const std::string& key) const;
  bool Mentions(const std::string& key) const { return keys_.contains(key); }

 private:
  std::map<std::string, YamlNode> keys_;
};

// The squares of a map, or of the whole surface, as its `layers` describe them.
class MapPlan {
 public:
  MapPlan(const YamlNode& layers, const WorldBuild& build);

  // Large enough for everything that the layers place.
  Size GetSize() const { return size_; }
  // An empty plan outside the map.
  const SquarePlan& At(Point at) const;

 private:
  void AddGrid(const YamlNode& layer, Point origin, const WorldBuild& build);
  void Apply(Point at, const YamlNode& entry);

  std::map<std::pair<int, int>, SquarePlan> squares_;
  SquarePlan empty_;
  Size size_;
};

}  // namespace pack
