#include "core/storage/write_faults.h"

#include <cerrno>

#include "core/text/format.h"

std::string DescribeObstacle(const Obstacle& obstacle) {
  const std::string name = obstacle.name.string();
  switch (obstacle.kind) {
    case Obstacle::Kind::Folder: return FormatText("%s is a folder", name);
    case Obstacle::Kind::NotAFolder: return FormatText("%s is not a folder", name);
    case Obstacle::Kind::Unreplaceable: return FormatText("%s cannot be replaced", name);
    case Obstacle::Kind::Link: return FormatText("%s is a link", name);
    case Obstacle::Kind::NotAFile: return FormatText("%s is not a file", name);
  }
  return FormatText("%s cannot be replaced", name);
}

std::string_view DescribeHomeFault(HomeFault fault) {
  switch (fault) {
    case HomeFault::ReadOnly: return "is read-only";
    case HomeFault::NotAFolder: return "is not a folder";
    case HomeFault::Full: return "is on a full disk";
    case HomeFault::Unwritable: return "cannot be written";
  }
  return "cannot be written";
}

// A folder that the start could write in may fail a write later for what its disk does.
std::string_view DescribeWriteError(int error) {
  if (error == EIO) return "is on a disk that reports an input or output error";
  return DescribeHomeFault(HomeFaultOf(error));
}
