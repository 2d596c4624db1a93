/*
 * Reads picture entries from YAML into rendering jobs and a list of named pictures. Each entry is
 * read up to three times, for large, small and tiny screens, with the smaller versions laid over
 * the larger ones as layers. Every reading goes through the members of the entry's family and
 * works out the drawing, size, pieces and arguments for each; nothing is rendered yet. At the end,
 * each name given on the large screens is joined to its records on the smaller ones.
 */
#include "pack/picture/picture_manifest.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "pack/expression/expression.h"
#include "pack/picture/edge_masks.h"
#include "pack/source/words.h"

namespace pack {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kMostSamples = 8;

// The unnamed initialisers follow the order of PictureKind's fields. Jobs keep pointers into this
// table, so it must outlive them.
constexpr PictureKind kKinds[] = {
    {.name = "opaque"},
    {.name = "sprite", .seeThrough = true},
    {"icon", 50, 50, true, true},
    {.name = "wall", .width = 336, .height = 240, .transposed = true},
    {.name = "overlay", .width = 336, .height = 240, .seeThrough = true, .transposed = true},
    {"floor", 256, 256, true, true},
    {"decal", 256, 256, true, true, true},
    {"roof", 256, 125, true},
    {"sky", 760, 110, true, true},
    {"edges", kEdgeMaskSize, kEdgeMaskSize, true, true, false, false, true},
};

// An entry as it holds for one size of screen: the keys of later layers replace those of earlier.
struct Entry {
  // Must not be empty: operator[] falls back to the last layer.
  std::vector<YamlNode> layers;

  YamlNode operator[](std::string_view key) const {
    const auto has = [&](const YamlNode& layer) { return bool(layer[key]); };
    const auto layer = std::find_if(layers.rbegin(), layers.rend(), has);
    // Without a match, the last layer gives the missing node, which callers can test or blame in
    // an error.
    return (layer == layers.rend() ? layers.back() : *layer)[key];
  }
};

std::vector<int> Numbers(const YamlNode& value, const Scope& member) {
  std::vector<int> numbers;
  for (const YamlNode& item : value.Items()) {
    numbers.push_back(EvaluateInt(Substituted(item, member), member, item.Where()));
  }
  return numbers;
}

const PictureKind& ReadKind(const YamlNode& value, const Scope& member) {
  const std::string name = value ? Substituted(value, member) : "opaque";
  const auto* kind = std::ranges::find(kKinds, name, &PictureKind::name);
  if (kind == std::end(kKinds)) value.Fail("unknown kind '" + name + "'");
  return *kind;
}

void ReadSize(const YamlNode& size, const Scope& member, Rendering& rendering) {
  const PictureKind& kind = *rendering.kind;
  rendering.width = kind.width;
  rendering.height = kind.height;
  if (!size && kind.width > 0) return;
  const std::vector<std::string> sides = Split(Substituted(size, member), 'x');
  const auto side = [&](size_t index) {
    // Anything other than two numbers becomes 0 and so fails the range check.
    const double value = sides.size() == 2 ? ParseNumber(sides[index]).value_or(0) : 0;
    if (value < 1 || value > kLargestSide) size.Fail("expected a size like 40x24");
    return static_cast<int>(value);
  };
  rendering.width = side(0);
  rendering.height = side(1);
}

// What counts is what is left after cropping.
void CheckSize(const YamlNode& place, const Rendering& rendering) {
  const PictureKind& kind = *rendering.kind;
  for (const Area& piece : rendering.pieces) {
    // A fixed width makes the height a minimum, unless that is fixed too: a roof of 256x140 passes
    // and one of 256x100 fails.
    if ((kind.fixedWidth && (piece.width != kind.width || piece.height < kind.height)) ||
        (kind.fixedHeight && piece.height != kind.height)) {
      place.Fail("a picture of kind '" + std::string(kind.name) + "' is " +
                 std::to_string(kind.width) + "x" + std::to_string(kind.height));
    }
  }
}

Trim ReadTrim(const YamlNode& value) {
  if (!value) return Trim::None;
  if (value.Text() != "all" && value.Text() != "standing") value.Fail("trim 'all' or 'standing'");
  return value.Text() == "all" ? Trim::All : Trim::Standing;
}

// The start and length of the three stretches that two borders cut from a length.
std::array<std::pair<int, int>, 3> Thirds(int start, int length, int first, int last) {
  // Start 10, length 100 and borders 20 and 30 give {10, 20}, {30, 50} and {80, 30}. Borders that
  // are too wide leave a middle below 1, which ReadPieces rejects.
  return {{{start, first}, {start + first, length - first - last}, {start + length - last, last}}};
}

std::vector<Area> Slice(const Area& whole, const YamlNode& slice, const std::vector<int>& border) {
  const std::string& how = slice.Text();
  if (border.empty() || border.size() > 2) slice.Fail("slicing needs a 'border' of 1 or 2 numbers");
  // The first number is the border at the left and right, the last the one at the top and bottom;
  // a single number serves as both.
  const auto columns = Thirds(whole.x, whole.width, border.front(), border.front());
  const auto rows = Thirds(whole.y, whole.height, border.back(), border.back());
  std::vector<Area> pieces;
  if (how == "row") {
    for (const auto& [x, width] : columns) pieces.push_back({x, whole.y, width, whole.height});
  } else if (how == "column") {
    for (const auto& [y, height] : rows) pieces.push_back({whole.x, y, whole.width, height});
  } else if (how == "frame" || how == "panel") {
    // The pieces run down each column before moving right, which fixes the numbers that `piece`
    // takes.
    for (const auto& [x, width] : columns) {
      for (const auto& [y, height] : rows) pieces.push_back({x, y, width, height});
    }
    // Of the nine pieces, 9 / 2 = 4 is the centre, after the three of the left column and the top
    // middle one.
    if (how == "frame") pieces.erase(pieces.begin() + std::ssize(pieces) / 2);
  } else {
    slice.Fail("slice a 'frame', a 'panel', a 'row' or a 'column'");
  }
  return pieces;
}

std::vector<Area> ReadPieces(const Entry& entry, const Scope& member, const Area& canvas) {
  Area whole = canvas;
  if (const YamlNode crop = entry["crop"]) {
    const std::vector<int> numbers = Numbers(crop, member);
    if (numbers.size() != 4) crop.Fail("expected [x, y, width, height]");
    whole = {numbers[0], numbers[1], numbers[2], numbers[3]};
  }
  std::vector<Area> pieces{whole};
  if (entry["slice"]) pieces = Slice(whole, entry["slice"], Numbers(entry["border"], member));
  for (const Area& piece : pieces) {
    if (piece.width < 1 || piece.height < 1 || !canvas.Contains(piece)) {
      entry["svg"].Fail("a piece to be cut is empty or lies outside the picture");
    }
  }
  return pieces;
}

void ReadArguments(const YamlNode& map, const Scope& member, const Drawing& drawing,
                   Scope::Values& arguments) {
  for (const auto& [name, value] : map.Fields()) {
    if (!drawing.parameters.contains(name)) {
      value.Fail(drawing.file.filename().string() + " has no parameter '" + name + "'");
    }
    arguments[name] = Substituted(value, member);
  }
}

Rendering ReadRendering(const Entry& entry, const Scope& member, DrawingLibrary& drawings) {
  const YamlNode svg = entry["svg"];
  // The rendering keeps a pointer, so the library must hold its drawings in place while jobs use
  // them.
  Rendering rendering{.drawing = &drawings.Get(Substituted(svg, member), svg.Where()),
                      .kind = &ReadKind(entry["kind"], member),
                      .samples = entry["samples"].Int(1),
                      .trim = ReadTrim(entry["trim"]),
                      .place = svg.Where()};
  if (rendering.samples < 1 || rendering.samples > kMostSamples) {
    entry["samples"].Fail("take 1 to " + std::to_string(kMostSamples) + " samples");
  }
  ReadSize(entry["size"], member, rendering);
  rendering.pieces = ReadPieces(entry, member, {0, 0, rendering.width, rendering.height});
  CheckSize(entry["size"] ? entry["size"] : svg, rendering);
  // The member's own values serve as defaults for parameters of the same name.
  for (const auto& value : member.OwnValues()) {
    if (rendering.drawing->parameters.contains(value.first)) rendering.arguments.insert(value);
  }
  // Unlike other keys, `with` is merged over all layers, so a smaller version need only give the
  // arguments that change.
  for (const YamlNode& layer : entry.layers) {
    ReadArguments(layer["with"], member, *rendering.drawing, rendering.arguments);
  }
  return rendering;
}

// The first picture of each name that `call` gives to the members of an entry, in order.
using FirstPictures = std::vector<std::pair<std::string, Asset>>;

void ReadEntry(const Entry& entry, DrawingLibrary& drawings, std::vector<PictureJob>& jobs,
               FirstPictures& named) {
  const YamlNode palettes = entry["palettes"];
  const YamlNode call = entry["call"];
  // Taken from the newest layer directly, without falling back, so a smaller version does not
  // inherit the ids of a larger one.
  AssetNamer namer(entry.layers.back()["id"], entry.layers.back()["name"]);
  // Three members make three jobs, or a single job with three renderings if there are palettes.
  // Dithering is on by default only without palettes.
  const size_t firstJob = jobs.size();
  for (Scope& member : FamilyMembers(entry["each"])) {
    // A replacement palette serves the whole family, which must therefore share one palette.
    if (!palettes || jobs.size() == firstJob)
      jobs.push_back({.dither = entry["dither"].Flag(!palettes)});
    // Taken after the list has grown, since growing may move the jobs.
    PictureJob& job = jobs.back();
    const Rendering& made = job.renderings.emplace_back(ReadRendering(entry, member, drawings));
    if (made.kind->edgeMasks && palettes) palettes.Fail("edge masks have no palette");
    const size_t count = made.kind->edgeMasks ? kEdgeMaskCount : made.pieces.size();
    for (size_t piece = 0; piece < count; ++piece) {
      // Set before naming, so that both the namer and `call` can use the number of the piece.
      member.Set("piece", std::to_string(piece));
      job.pictures.push_back(namer.Next(member));
      if (!call) continue;
      std::string name = Substituted(call, member);
      // An empty name leaves the piece unnamed, and repeats of a name are ignored, so the first
      // piece keeps it.
      if (!name.empty() &&
          std::ranges::find(named, name, &FirstPictures::value_type::first) == named.end()) {
        named.emplace_back(std::move(name), job.pictures.back());
      }
    }
  }
  namer.CheckAllUsed();
  PictureJob& job = jobs.back();
  for (const auto& [name, changes] : palettes.Fields()) {
    // The changes are read in an empty scope, so they cannot refer to a member's values, and are
    // checked against the first drawing only.
    ReadArguments(changes, {}, *job.renderings[0].drawing, job.recolourings.emplace_back());
    job.palettes.push_back({.name = name, .place = changes.Where()});
  }
}

}  // namespace

PictureManifest ReadPictureManifest(const YamlNode& manifest, DrawingLibrary& drawings) {
  PictureManifest read;
  for (const YamlNode& item : manifest.Items()) {
    item.AllowKeys({"id", "name", "call", "svg", "kind", "size", "with", "each", "crop", "slice",
                    "border", "trim", "samples", "dither", "palettes", "small", "tiny"});
    if (item["call"] && item["name"]) item["call"].Fail("a named picture needs no 'call'");
    Entry entry{{item}};
    // The large screens' pictures, then the small screens' and the tiny one's, each falling back
    // on the size before it.
    std::array<FirstPictures, 3> named;
    ReadEntry(entry, drawings, read.jobs, named[0]);
    for (const std::string_view version : {"small", "tiny"}) {
      FirstPictures& these = named[version == "small" ? 1 : 2];
      if (!item[version]) {
        // Without a version of its own, a screen shares the records of the size before it.
        these = named[version == "small" ? 0 : 1];
        continue;
      }
      item[version].AllowKeys({"id", "svg", "size", "with", "each", "crop", "border", "samples"});
      // The layer stays for the next turn, so tiny is laid over small as well.
      entry.layers.push_back(item[version]);
      ReadEntry(entry, drawings, read.jobs, these);
    }
    // The large screens decide the names; a name that appears only on a smaller one is left out.
    for (const auto& [name, first] : named[0]) {
      const auto idOf = [&, &name = name](const FirstPictures& version) {
        const auto found = std::ranges::find(version, name, &FirstPictures::value_type::first);
        if (found == version.end())
          item["call"].Fail("'" + name + "' is missing on smaller screens");
        return found->second.id;
      };
      read.names.push_back({name, first.id, idOf(named[1]), idOf(named[2]), first.place});
    }
  }
  return read;
}

}  // namespace pack
