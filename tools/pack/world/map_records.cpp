// Whole maps and the sections of the surface.

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "pack/world/fields.h"
#include "pack/world/map_plan.h"
#include "pack/world/map_things.h"
#include "pack/world/records.h"

namespace pack {
namespace {

// The Surface flag has no word here, because ReadSurface sets it itself.
constexpr auto kMapFlags = std::to_array<Choice<MapFlag>>({{"no automap", MapFlag::NoAutomap},
                                                           {"no magic", MapFlag::NoMagic},
                                                           {"no attack", MapFlag::NoAttack},
                                                           {"no mark", MapFlag::NoMark},
                                                           {"no rest", MapFlag::NoRest},
                                                           {"dim", MapFlag::Dim},
                                                           {"town", MapFlag::Town},
                                                           {"no teleport", MapFlag::NoTeleport}});

// In the order of a square's sides.
constexpr auto kSides = std::to_array<Choice<Point>>(
    {{"north", {0, -1}}, {"east", {1, 0}}, {"south", {0, 1}}, {"west", {-1, 0}}});

// The keys of a square's plan that belong to one storey.
struct Storey {
  const char* object;
  // Goes before the names of sides, "sides" and "faces": for the upper storey the east side is
  // "upper east".
  const char* prefix;
};
// The two storeys are told apart by address, so methods must be given these objects and never
// copies of them.
constexpr Storey kGround{"object", ""};
constexpr Storey kUpper{"upper", "upper "};

// Turns the part of a plan that begins at `origin` into the squares of one map.
class MapFiller {
 public:
  // Serves a single map, as things_ is tied to that map and numbers its instances. The draft, the
  // index, the plan and the build are held by reference and must outlive the filler.
  MapFiller(MapDraft& draft, WorldIndex& index, const MapPlan& plan, Point origin,
            WorldBuild& build)
      : draft_(draft),
        plan_(plan),
        origin_(origin),
        build_(build),
        things_(draft.map, index, build) {}

  // Must run before Fill, which needs the usual upper object. Whether the map is surface must be
  // settled even earlier, because a surface has neither a ceiling nor a usual upper object and
  // stops halfway.
  void ReadGround(const Record& record) {
    SMap& map = draft_.map;
    const Painted floor = things_.Paint(record["floor"].Text(), record["floor"]);
    map.mapFloorType = floor.type;
    map.mapFloorPalette = floor.palette;
    if (map.IsSurface()) return;
    const Painted ceiling = things_.Paint(record["ceiling"].Text(), record["ceiling"]);
    map.ceilingType = ceiling.type;
    map.ceilingPalette = ceiling.palette;
    if (record["upper"]) usualUpper_ = record["upper"];
  }

  // Visits squares that no layer mentions too, since these can still get the usual upper object.
  // The casts hold because ReadMap limits the size and a section has a fixed one.
  void Fill(Size size) {
    draft_.map.storedW = static_cast<uint8_t>(size.width);
    draft_.map.storedH = static_cast<uint8_t>(size.height);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) FillSquare({x, y});
    }
  }

 private:
  // Turns a square of this map into a square of the plan: with an origin of 21 0, square 0 3 is 21
  // 3 in the plan. Neighbours beyond the edge of a section are therefore found in the same plan.
  const SquarePlan& PlanAt(Point at) const { return plan_.At(origin_ + at); }
  Painted Paint(const Thing& thing) { return things_.Paint(thing.Type().Text(), thing.Source()); }

  // The usual upper object fills in where the plan does not mention "upper". A square with "upper:
  // none" does mention it and stays open. Squares outside the map have an empty plan, so they get
  // the usual object as well.
  const YamlNode* FindObject(Point at, const Storey& storey) const {
    const SquarePlan& plan = PlanAt(at);
    const bool isUsual = &storey == &kUpper && usualUpper_ && !plan.Mentions(storey.object);
    return isUsual ? &*usualUpper_ : plan.Find(storey.object);
  }

  // Looks at the plan and not at the finished squares, because a neighbour to the east or south is
  // not filled yet, and one across the edge may belong to another map.
  bool IsWall(Point at, const Storey& storey) {
    const YamlNode* object = FindObject(at, storey);
    return object != nullptr && IsKind(Paint(Thing(*object)).type, ObjectKind::Wall);
  }

  void FillSquare(Point at) {
    const SquarePlan& plan = PlanAt(at);
    SMapSquare& square = draft_.squares.At(at.x, at.y);
    FillFloor(plan.Find("floor"), square.floorType, square.floorPalette, square.floorEdgeType);
    FillFloor(plan.Find("cover"), square.floor2Type, square.floor2Palette, square.floor2EdgeType);
    FillStorey(at, kGround, square);
    // The ground storey has no usual object, so an object type here means that the plan has an
    // "object" and Find is not null.
    if (square.objectType != nullptr) {
      square.objectExtra = MapThings::ExtraOf(Thing(*plan.Find("object")), *square.objectType);
    }
    FillStorey(at, kUpper, draft_.squares.UpperAt(at.x, at.y));
    if (const YamlNode* monsters = plan.Find("monsters")) things_.AddMonsters(*monsters, at);
    if (const YamlNode* pile = plan.Find("pile")) things_.AddPile(*pile, at);
  }

  // Serves both the floor and its cover. An absent or "none" source leaves the three fields as
  // they were.
  void FillFloor(const YamlNode* source, const SMapObjectType*& type, PaletteId& palette,
                 const SMapObjectType*& edges) {
    if (source == nullptr) return;
    const Thing thing(*source);
    const Painted floor = Paint(thing);
    if (floor.type == nullptr) return;
    type = floor.type;
    palette = floor.palette;
    // The entry's own "edges" win over the usual ones of the floor type. Of the edges only the
    // type is kept.
    edges = things_.Paint(thing["edges"].Text(DefaultsOf(*type).edges), *source).type;
  }

  // Types are looked up by name, so the defaults of a type must be in the build before a map uses
  // it.
  const ObjectDefaults& DefaultsOf(const SMapObjectType& type) const {
    return build_.objectDefaults.at(type.name.GetText());
  }

  // A wall gets its usual roof only where that can be seen.
  std::string UsualCompanion(const SMapObjectType& type, Point at, const Storey& storey) {
    // Off the surface a wall always counts as covered. On the surface a ground wall is covered
    // when a wall stands above it, and an upper wall never is.
    const bool covered = !draft_.map.IsSurface() || (&storey == &kGround && IsWall(at, kUpper));
    return type.kind == ObjectKind::Wall && covered ? "" : DefaultsOf(type).with;
  }

  void FillStorey(Point at, const Storey& storey, SquareLayer& layer) {
    if (const YamlNode* source = FindObject(at, storey)) {
      // The object must come before the sides, because FillSide asks whether the layer holds a
      // wall. The sides are read even without an object, so that a side on an empty square is
      // reported.
      FillObject(Thing(*source), at, storey, layer);
    }
    for (int side = 0; side < kSideCount; ++side) FillSide(at, storey, side, layer);
  }

  void FillObject(const Thing& thing, Point at, const Storey& storey, SquareLayer& layer) {
    const Painted object = Paint(thing);
    if (object.type == nullptr) return;
    layer.objectType = object.type;
    layer.objectPalette = object.palette;
    // This is 0 when the object needs no state of its own.
    layer.objectObjectId = things_.AddInstance(thing, *object.type, at);
    // A "with" in the entry replaces the usual companion, also for a covered wall.
    const Painted with =
        things_.Paint(thing["with"].Text(UsualCompanion(*object.type, at, storey)), thing.Source());
    layer.wallType = with.type;
    layer.wallPalette = with.palette;
    // For the ground storey the layer is the square itself, whose floor is already filled, so
    // "under" replaces it.
    if (thing["under"]) {
      const Painted under = things_.Paint(thing["under"].Text(), thing["under"]);
      layer.floorType = under.type;
      layer.floorPalette = under.palette;
    }
  }

  // "sides" and "faces" go on every side that no other wall hides.
  void FillSide(Point at, const Storey& storey, int side, SquareLayer& layer) {
    const SquarePlan& plan = PlanAt(at);
    const std::string prefix = storey.prefix;
    const std::string ownKey = prefix + std::string(kSides[side].word);
    const bool seen = !IsWall(at + kSides[side].value, storey);
    // A side named by its own key is used even where a neighbouring wall hides it, and "none"
    // there keeps "sides" away. The general "sides" needs an open neighbour on the same storey.
    const YamlNode* fitting =
        plan.Mentions(ownKey) || !seen ? plan.Find(ownKey) : plan.Find(prefix + "sides");
    // Comes before the fitting, whose own "face" may then replace this one.
    if (const YamlNode* faces = plan.Find(prefix + "faces"); faces != nullptr && seen) {
      FillFace(*faces, side, layer);
    }
    if (fitting != nullptr) {
      if (!IsKind(layer.objectType, ObjectKind::Wall)) fitting->Fail("only a wall has sides");
      const Thing thing(*fitting);
      const Painted painted = Paint(thing);
      layer.sideType[side] = painted.type;
      layer.sidePalette[side] = painted.palette;
      if (painted.type) layer.sideObjectId[side] = things_.AddInstance(thing, *painted.type, at);
      if (thing["face"]) FillFace(thing["face"], side, layer);
    }
  }

  // Also writes an empty result, so "face: none" on one side removes what "faces" put there.
  void FillFace(const YamlNode& face, int side, SquareLayer& layer) {
    const Painted painted = things_.Paint(face.Text(), face);
    layer.side2Type[side] = painted.type;
    layer.side2Palette[side] = painted.palette;
  }

  MapDraft& draft_;
  const MapPlan& plan_;
  // The square of the plan that is 0 0 in this map.
  Point origin_;
  WorldBuild& build_;
  MapThings things_;
  // FindObject hands out pointers to this value, so it must not change while Fill runs.
  std::optional<YamlNode> usualUpper_;
};

// Does what whole maps and sections have in common. The draft lives on the heap, so the reference
// stays good when more maps are added.
MapDraft& AddMap(WorldDraft& world, const std::string& name, const YamlNode& source) {
  MapDraft& draft = world.maps.Add(std::make_unique<MapDraft>());
  draft.map.name.Assign(name);
  draft.map.title = ShownText(source["title"].Text(), source["title"]);
  draft.map.flags = static_cast<uint16_t>(ChooseFlags(source["flags"], kMapFlags));
  return draft;
}

}  // namespace

// Keeps the entries as they are. Their signs are checked when a map uses the legend, in
// ReadLegends.
void ReadLegend(const Record& record, WorldBuild& build) {
  build.legends.emplace(record.name, record.source);
}

void ReadMap(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"title", "flags", "floor", "ceiling", "upper", "fog", "view", "layers"});
  const MapPlan plan(record["layers"], build);
  const Size size = plan.GetSize();
  // A plan widens both ways at once, so a width of 0 is enough to tell that no square was placed.
  if (size.width == 0 || size.width > kWindowSize || size.height > kWindowSize) {
    record["layers"].Fail("a map has 1 to 35 squares each way");
  }
  WorldDraft& world = build.WorldOf(record.name, record.source.Where()).draft;
  MapDraft& draft = AddMap(world, record.name, record.source);
  draft.map.storedSkyType = ReadColour(record["fog"]);
  ReadNumber(record["view"], draft.map.storedViewRange);
  MapFiller filler(draft, world.index, plan, {}, build);
  filler.ReadGround(record);
  filler.Fill(size);
}

void ReadSurface(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"picture", "floor", "first section", "sections", "layers"});
  World& world = build.WorldOf(record.name, record.source.Where());
  WorldHeader& header = world.draft.header;
  // The prefix doubles as the mark that a surface has been read, so it stays empty until the
  // checks of the layers have passed.
  if (!header.mapPrefix.empty()) record.source.Fail("a world has one surface");
  const MapPlan plan(record["layers"], build);
  const Size size = plan.GetSize();
  if (size.width % kSectionSize != 0 || size.height % kSectionSize != 0) {
    record["layers"].Fail("the surface is made of whole sections of 21 by 21 squares");
  }
  header.mapPrefix = record.name;
  const Size grid{size.width / kSectionSize, size.height / kSectionSize};
  const Point first = ParsePoint(record["first section"].Text("1 1"), record["first section"]);
  // Sections count from 1 and the grid reaches back to the first of them. With a first section of
  // 3 2 and two sections side by side, the header gets a width of 3 - 1 + 2 = 4 and a height of 2
  // - 1 + 1 = 2.
  header.gridWidth = static_cast<uint16_t>(first.x - 1 + grid.width);
  header.gridHeight = static_cast<uint16_t>(first.y - 1 + grid.height);
  const auto picture = std::ranges::find(world.pictures, record["picture"].Text(), &Asset::name);
  if (picture == world.pictures.end()) record["picture"].Fail("this world has no such picture");
  world.draft.worldPicture = picture->data;

  const std::vector<YamlNode> sections = record["sections"].Items();
  if (std::ssize(sections) != grid.width * grid.height) {
    record["sections"].Fail("expected one for each section, row by row");
  }
  for (int i = 0; i < std::ssize(sections); ++i) {
    sections[i].AllowKeys({"title", "flags"});
    // Row by row: in a grid two sections wide, the one with index 3 is cell 1 1, whose squares
    // begin at 21 21 in the plan.
    const Point cell{i % grid.width, i / grid.width};
    const std::string name = header.GetSectionName(first.x + cell.x, first.y + cell.y);
    // Section names are made up here and are not names of records, so they must be defined by
    // hand.
    build.names.Define(Kind::Map, name, sections[i].Where());
    MapDraft& draft = AddMap(world.draft, name, sections[i]);
    // Must be set before ReadGround, which skips the ceiling of a surface. It is added to the
    // flags that AddMap has read.
    draft.map.flags |= static_cast<uint16_t>(MapFlag::Surface);
    MapFiller filler(draft, world.draft.index, plan, {cell.x * kSectionSize, cell.y * kSectionSize},
                     build);
    // Takes the floor from the surface's record, so all sections share it.
    filler.ReadGround(record);
    filler.Fill({kSectionSize, kSectionSize});
  }
}

}  // namespace pack
