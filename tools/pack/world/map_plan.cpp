/*
 * Gathers the layers of a map into one plan for each square that they mention. The constructor
 * takes the layers in order, laying down the grid of a layer by means of its legend and then its
 * spots. Both end in Apply, which merges the entry into the square key by key and widens the size.
 * Afterwards the plan is only read, through At and Find.
 */
#include "pack/world/map_plan.h"

#include <algorithm>

#include "pack/source/words.h"
#include "pack/world/fields.h"

namespace pack {
namespace {

using Legend = std::map<char, YamlNode>;

// Returns a reference into the build, so the legend must have been read before the map that names
// it.
const YamlNode& NamedLegend(const YamlNode& name, const WorldBuild& build) {
  const auto found = build.legends.find(name.Text());
  if (found == build.legends.end()) name.Fail(Catalogue::Missing(Kind::Legend, name.Text()));
  return found->second;
}

Legend ReadLegends(const YamlNode& list, const WorldBuild& build) {
  Legend legend;
  for (const YamlNode& item : list.Items()) {
    // An item is either a legend written in place or the name of a shared one. Later items replace
    // signs of earlier ones, so a map can adjust a shared legend.
    for (const auto& [sign, entry] : (item.IsMap() ? item : NamedLegend(item, build)).Fields()) {
      if (sign.size() != 1) entry.Fail("a sign of a legend is one character");
      legend.insert_or_assign(sign[0], entry);
    }
  }
  return legend;
}

}  // namespace

// ParseGrowth serves as the number reader here. Both numbers must lie within 0 to 255.
Point ParsePoint(const std::string& text, const YamlNode& source) {
  const std::vector<std::string> words = Words(text);
  if (words.size() != 2) source.Fail("expected a column and a row, such as 12 5");
  return {Narrowed<uint8_t>(ParseGrowth(words[0], source).base, source),
          Narrowed<uint8_t>(ParseGrowth(words[1], source).base, source)};
}

void SquarePlan::Apply(const YamlNode& entry) {
  if (!entry.IsMap()) {
    // Sets the object and leaves the other keys, such as a floor from an earlier layer.
    keys_.insert_or_assign("object", entry);
    return;
  }
  entry.AllowKeys({"floor", "cover", "object", "north", "east", "south", "west", "sides", "faces",
                   "upper", "upper north", "upper east", "upper south", "upper west", "upper sides",
                   "upper faces", "monsters", "pile"});
  for (const auto& [key, value] : entry.Fields()) keys_.insert_or_assign(key, value);
}

const YamlNode* SquarePlan::Find(const std::string& key) const {
  const auto found = keys_.find(key);
  if (found == keys_.end()) return nullptr;
  const YamlNode& value = found->second;
  // "none" stays stored, so Mentions is still true for it and a usual value does not come back.
  // The pointer leads into keys_.
  return !value.IsMap() && !value.IsList() && value.Text() == "none" ? nullptr : &value;
}

MapPlan::MapPlan(const YamlNode& layers, const WorldBuild& build) {
  for (const YamlNode& layer : layers.Items()) {
    layer.AllowKeys({"at", "legend", "grid", "spots"});
    if (layer["grid"]) AddGrid(layer, ParsePoint(layer["at"].Text("0 0"), layer["at"]), build);
    // Spots come after the grid to override it. They count from the corner of the map, not from
    // "at".
    for (const auto& [place, entry] : layer["spots"].Fields()) {
      Apply(ParsePoint(place, entry), entry);
    }
  }
}

const SquarePlan& MapPlan::At(Point at) const {
  const auto found = squares_.find({at.x, at.y});
  return found == squares_.end() ? empty_ : found->second;
}

void MapPlan::AddGrid(const YamlNode& layer, Point origin, const WorldBuild& build) {
  const Legend legend = ReadLegends(layer["legend"], build);
  const Place& start = layer["grid"].Where();
  const std::vector<std::string> rows = Split(layer["grid"].Text(), '\n');
  for (int y = 0; y < std::ssize(rows); ++y) {
    const Place line{start.file, start.line + 1 + y};
    // Empty rows are let through, such as the one after a final line break, but they still count
    // as rows.
    if (!rows[y].empty() && rows[y].size() != rows[0].size()) {
      throw SourceError(line, "this row is not as long as the first");
    }
    for (int x = 0; x < std::ssize(rows[y]); ++x) {
      const char sign = rows[y][x];
      // The legend is asked first, so it may give '.' a meaning. Otherwise '.' leaves the square
      // as it was and does not widen the map.
      if (const auto entry = legend.find(sign); entry != legend.end()) {
        Apply(origin + Point{x, y}, entry->second);
      } else if (sign != '.') {
        throw SourceError(line, std::string("the legend has no '") + sign + "'");
      }
    }
  }
}

void MapPlan::Apply(Point at, const YamlNode& entry) {
  squares_[{at.x, at.y}].Apply(entry);
  // A square at 12 5 makes the size at least 13 by 6.
  size_ = {std::max(size_.width, at.x + 1), std::max(size_.height, at.y + 1)};
}

}  // namespace pack
