/*
 * Turns obstacles and error numbers from writes into the home folder into phrases for the player.
 * CauseOfFailedWrite chooses between what stood in the way and what the disk reported. Either way
 * the result is a WriteCause, whose ofTheHome flag tells Said whether the text still lacks its
 * subject. The words for home faults are shared, so a folder within the home is described just as
 * the home itself is.
 */
#include "core/storage/write_faults.h"

#include <cerrno>

#include "core/text/format.h"
#include "platform/host.h"
#include "platform/storage/folder_note.h"

namespace {

// What follows the name of what is in the way.
std::string_view ObstacleWords(Obstacle::Kind kind) {
  switch (kind) {
    case Obstacle::Kind::Folder: return "is a folder";
    case Obstacle::Kind::NotAFolder: return "is not a folder";
    case Obstacle::Kind::Unreplaceable: return "cannot be replaced";
    case Obstacle::Kind::ReadOnlyFolder: return DescribeHomeFault(HomeFault::ReadOnly);
    case Obstacle::Kind::AppendOnlyFolder: return DescribeHomeFault(HomeFault::AppendOnly);
    case Obstacle::Kind::AnotherUsers: return "is another user's";
  }
  // A kind without a case above gets the same words as Unreplaceable.
  return "cannot be replaced";
}

}  // namespace

std::string WriteCause::Said() const { return ofTheHome ? "the home folder " + text : text; }

WriteCause CauseOf(const Obstacle& obstacle) {
  const std::string_view words = ObstacleWords(obstacle.kind);
  if (obstacle.name.empty()) return {std::string(words), true};
  // The text names its own subject here, so ofTheHome keeps its default of false and Said adds
  // nothing.
  return {FormatText("%s %s", obstacle.name.string(), words)};
}

std::optional<WriteCause> CauseOfFailedWrite(const HeldFolder& home,
                                             const std::filesystem::path& name) {
  if (!home.LastWriteFailedInPlace()) {
    if (const std::optional<Obstacle> obstacle = home.ObstacleAt(name)) return CauseOf(*obstacle);
    if (home.LastObstacle()) return CauseOf(*home.LastObstacle());
    // Tested only after both obstacles, since one of them can explain a failure that left no error
    // number. A write that failed in place skips this test and so yields a cause even when the
    // error is 0.
    if (home.LastError() == 0) return std::nullopt;
  }
  return DiskCauseOf(home);
}

WriteCause DiskCauseOf(const HeldFolder& home) {
  const std::string_view words = DescribeWriteError(home.LastError());
  // Without a folder to name, the home is the subject. If LastErrorIn is "preferences" and the
  // error maps to HomeFault::Full, the text is "preferences is on a full disk".
  if (home.LastWriteFailedInPlace() || home.LastErrorIn().empty()) {
    return {std::string(words), true};
  }
  return {FormatText("%s %s", home.LastErrorIn().string(), words)};
}

std::string DescribeObstacle(const Obstacle& obstacle) { return CauseOf(obstacle).Said(); }

std::string DescribeLeftCopy(const std::filesystem::path& copy) {
  return FormatText("the copy %s could not be removed", copy.string());
}

void NoteLeftCopy(Host& host, const HeldFolder& home) {
  if (!home.LeftCopy().empty()) {
    host.Note(InFolder(DescribeLeftCopy(home.LeftCopy()), "home", home.Path()));
  }
}

std::string_view DescribeHomeFault(HomeFault fault) {
  switch (fault) {
    case HomeFault::ReadOnly: return "is read-only";
    case HomeFault::NotAFolder: return "is not a folder";
    case HomeFault::Full: return "is on a full disk";
    case HomeFault::Unwritable: return "cannot be written";
    case HomeFault::AppendOnly: return "is append-only";
  }
  return "cannot be written";
}

// A folder that the start could write in may fail a write later for what its disk does.
std::string_view DescribeWriteError(int error) {
  // None of the HomeFault phrases speaks of a failing disk, so EIO is picked out before the error
  // is mapped to one.
  if (error == EIO) return "is on a disk that reports an input or output error";
  return DescribeHomeFault(HomeFaultOf(error));
}
