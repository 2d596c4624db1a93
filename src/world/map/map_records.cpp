/*
 * Reads and writes the squares of a map as database records. A whole map's squares are decoded
 * from front to back, while a surface section has a second record of offsets that lets a visit
 * jump to the squares it wants. VisitSquares hides that difference from ReadSquares, which copies
 * into a grid, and CheckSquares, which only decodes. WriteSquares produces both records and
 * gathers the offsets as it goes.
 */
#include "world/map/map_records.h"

#include <limits>
#include <optional>
#include <vector>

#include "core/storage/database.h"
#include "core/stream/stream.h"
#include "world/map/map_header.h"

namespace {

constexpr uint8_t kSquaresTag = 72;

// Goes row by row from the top, left to right. The order of the stored squares and the index into
// the offsets both rest on this.
template <class Visit>
void ForEachSquare(Rect area, Visit visit) {
  for (int y = area.y; y < area.Bottom(); ++y) {
    for (int x = area.x; x < area.Right(); ++x) visit(Point{x, y});
  }
}

// The flag travels with the ground, so the ground must come first; the upper storey follows only
// when the flag is set.
void SerializeStoreys(SStream& stream, int version, const WorldIndex& index, SMapSquare& ground,
                      SMapSquare2& upper) {
  bool hasUpperStorey = !upper.IsEmpty();
  ground.Serialize(stream, version, index, hasUpperStorey);
  if (hasUpperStorey) upper.Serialize(stream, version, index);
}

// Where each square of a section's stored block begins in the record of squares.
void SerializeOffsets(SStream& stream, Rect block, std::vector<uint16_t>& offsets) {
  stream.Skip(sizeof(uint16_t));
  stream.Elements(offsets, static_cast<size_t>(block.width) * block.height,
                  [&](uint16_t& offset) { stream.Value16(offset); });
}

}  // namespace

// The id is the map's base plus the record's place in MapRecord: with base 100, Objects is record
// 103. Damage shows only after `read` has run, so `read` may already have acted on part of the
// record.
RecordOutcome MapRecords::Read(MapRecord record, const RecordBody& read) const {
  if (database_ == nullptr) return RecordOutcome::Missing;
  const std::optional<SRecord> taken =
      database_->GetRecord(static_cast<uint16_t>(recordBase_ + static_cast<uint16_t>(record)));
  if (!taken) return RecordOutcome::Missing;
  SStream stream = SStream::OpenRead(taken->Data());
  read(stream);
  return stream.Ok() ? RecordOutcome::Read : RecordOutcome::Damaged;
}

RecordOutcome MapRecords::VisitSquares(const MapHeader& map, Rect area,
                                       const SquareVisitor& visit) const {
  const Rect block = map.GetStoredBlock();
  const auto readSquare = [&](SStream& stream, Point at) {
    SMapSquare ground;
    SMapSquare2 upper;
    // Decoded even outside `area`, because a whole map has no offsets and the next square is
    // reached only by reading this one.
    SerializeStoreys(stream, version_, *index_, ground, upper);
    if (area.Contains(at)) visit(at, ground, upper);
  };

  return Read(MapRecord::Squares, [&](SStream& stream) {
    if (!map.IsSurface()) {
      stream.Tag(kSquaresTag);
      ForEachSquare(block, [&](Point at) { readSquare(stream, at); });
      return;
    }
    std::vector<uint16_t> offsets;
    const RecordOutcome outcome = Read(
        MapRecord::SquareOffsets, [&](SStream& table) { SerializeOffsets(table, block, offsets); });
    // A section that stores no squares needs no offsets. For any other, an unreadable table fails
    // this stream too, and the outcome is Damaged.
    if (block.IsEmpty() || !stream.Require(outcome == RecordOutcome::Read)) return;
    ForEachSquare(area.Intersection(block), [&](Point at) {
      stream.Rewind();
      // Offsets count from the start of the record, hence the rewind. In a block at (5, 2) that is
      // 4 wide, square (6, 3) has index (3 - 2) * 4 + 6 - 5 = 5.
      stream.Skip(offsets[(at.y - block.y) * block.width + at.x - block.x]);
      readSquare(stream, at);
    });
  });
}

RecordOutcome MapRecords::ReadSquares(const MapHeader& map, Rect area, Point to,
                                      SquareGrid& grid) const {
  const auto store = [&](Point at, const SMapSquare& ground, const SMapSquare2& upper) {
    // With an area from (10, 5) and `to` at (2, 3), square (12, 6) lands on (4, 4). What falls
    // outside the grid is dropped.
    const Point place = at - area.Origin() + to;
    if (!SquareGrid::Contains(place.x, place.y)) return;
    grid.At(place.x, place.y) = ground;
    grid.UpperAt(place.x, place.y) = upper;
  };
  // Empties the target first, since the visit reaches only stored squares and would leave old ones
  // in the gaps.
  ForEachSquare(area, [&](Point at) { store(at, {}, {}); });
  return VisitSquares(map, area, store);
}

bool MapRecords::CheckSquares(const MapHeader& map) const {
  const RecordOutcome outcome =
      VisitSquares(map, map.GetStoredBlock(), [](Point, const SMapSquare&, const SMapSquare2&) {});
  // A section without squares is open ground; a whole map without them is no place to be.
  return outcome == RecordOutcome::Read || (outcome == RecordOutcome::Missing && map.IsSurface());
}

bool MapRecords::WriteSquares(WorldWriter& world, const MapHeader& map, const WorldIndex& index,
                              const SquareGrid& grid) {
  const Rect block = map.GetStoredBlock();
  std::vector<uint16_t> offsets;
  const auto writeSquares = [&](SStream& stream) {
    stream.Tag(kSquaresTag);
    ForEachSquare(block, [&](Point at) {
      stream.Align(sizeof(uint16_t));
      // Only a section's offsets are kept, so only a section has to fit 16 bits; a whole map's
      // table is written without entries.
      stream.Require(!map.IsSurface() || stream.Tell() <= std::numeric_limits<uint16_t>::max());
      offsets.push_back(static_cast<uint16_t>(stream.Tell()));
      SMapSquare ground = grid.At(at.x, at.y);
      SMapSquare2 upper = grid.UpperAt(at.x, at.y);
      SerializeStoreys(stream, world.Version(), index, ground, upper);
    });
  };
  const auto writeOffsets = [&](SStream& stream) {
    SerializeOffsets(stream, map.IsSurface() ? block : Rect{}, offsets);
  };
  // The squares must be written first: that fills `offsets`, and it matches the order of
  // MapRecord.
  return world.WriteRecord(writeSquares) && world.WriteRecord(writeOffsets);
}
