#pragma once

#include <cstdint>
#include <functional>

#include "core/geometry/geometry.h"
#include "data/tables/world_reader.h"

class SDatabase;
class WorldIndex;
struct MapHeader;
struct SMapSquare;
struct SMapSquare2;
struct SquareGrid;

// A map's records, in the order of their ids.
enum class MapRecord : uint16_t { Squares, SquareOffsets, Monsters, Objects, Containers };

enum class RecordOutcome { Read, Missing, Damaged };

// Where the records of one map lie in its world's database.
class MapRecords {
 public:
  static constexpr uint16_t kCount = 5;

  // Those of a map that belongs to no database: all are missing.
  MapRecords() = default;
  MapRecords(SDatabase& database, uint16_t recordBase, int version, const WorldIndex& index)
      : database_(&database), index_(&index), recordBase_(recordBase), version_(version) {}

  int Version() const { return version_; }
  // Only while a record is being read.
  const WorldIndex& Index() const { return *index_; }

  RecordOutcome Read(MapRecord record, const RecordBody& read) const;
  // Copies `area` of the map into `grid` from `to` on. What the world does not store is empty.
  RecordOutcome ReadSquares(const MapHeader& map, Rect area, Point to, SquareGrid& grid) const;
  // Whether every stored square can be read, so that no later visit meets a damaged one.
  bool CheckSquares(const MapHeader& map) const;

  // Adds the record of the squares and that of their offsets.
  [[nodiscard]] static bool WriteSquares(WorldWriter& world, const MapHeader& map,
                                         const WorldIndex& index, const SquareGrid& grid);

 private:
  using SquareVisitor = std::function<void(Point, const SMapSquare&, const SMapSquare2&)>;

  // The stored squares within `area`.
  RecordOutcome VisitSquares(const MapHeader& map, Rect area, const SquareVisitor& visit) const;

  SDatabase* database_ = nullptr;
  const WorldIndex* index_ = nullptr;
  uint16_t recordBase_ = 0;
  int version_ = 0;
};
