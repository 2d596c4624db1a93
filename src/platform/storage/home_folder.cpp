#include "platform/storage/home_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kProbeMode = 0600;
// In the form of a write's copy, so that one left by a killed start goes as those do.
constexpr std::string_view kProbeName = ".ValdruneProbe";

// Not every file system makes files without names: there the probe has a name for an instant,
// and is made as a write's copy is, so that what stands at a name that it may take is passed by.
NewCopy OpenNamedProbe(const HeldFolder& folder) {
  NewCopy probe =
      CreateNewCopy(folder.Descriptor(), std::string(kProbeName), kProbeMode, folder.Opener());
  struct stat made {};
  // One that stays is a copy of the form that the next start removes.
  if (probe.descriptor >= 0 && fstat(probe.descriptor, &made) == 0) {
    std::ignore = RemoveMadeFile(folder.Descriptor(), probe.name, made);
  }
  return probe;
}

// Asks for the room that saving needs, in a file that nobody sees. Only the disk's answer counts:
// nothing is written into the blocks.
std::optional<HomeFault> ProbeWriting(const HeldFolder& folder, size_t room) {
  const int descriptor = folder.Descriptor();
  // The folder's marks cost nothing to read, and where they forbid a rename no probe is made: in
  // an append-only folder, one with a name could not be removed again.
  switch (StayMarkAt(descriptor, "")) {
    case StayMark::Immutable: return HomeFault::ReadOnly;
    case StayMark::AppendOnly: return HomeFault::AppendOnly;
    case StayMark::None: break;
  }
  int probe = folder.Opener()(descriptor, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kProbeMode);
  if (probe < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    const NewCopy named = OpenNamedProbe(folder);
    if (named.descriptor < 0) return HomeFaultOf(named.error);
    probe = named.descriptor;
  }
  if (probe < 0) return HomeFaultOf(errno);
  const int refused = room == 0 ? 0 : posix_fallocate(probe, 0, static_cast<off_t>(room));
  close(probe);
  if (refused != 0) return HomeFaultOf(refused);
  return std::nullopt;
}

bool Lock(int folder, HomeFolder::LockCall lock) {
  int locked = 0;
  do {
    locked = lock(folder, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0;
}

}  // namespace

HomeFault HomeFaultOf(int error) {
  switch (error) {
    case EROFS:
    case EACCES:
    case EPERM: return HomeFault::ReadOnly;
    case ENOTDIR: return HomeFault::NotAFolder;
    case ENOSPC:
    case EDQUOT: return HomeFault::Full;
    default: return HomeFault::Unwritable;
  }
}

// A folder that cannot be opened, however long its path, is no home: a folder that could not be
// made says why it could not.
std::optional<HomeFolder> HomeFolder::Claim(const fs::path& folder, const HomeUse& use,
                                            LockCall lock) {
  HomeFolder home(HeldFolder::Open(folder));
  if (!home.folder_.IsOpen()) {
    home.writeFault_ = HomeFaultOf(home.folder_.OpenError());
    return home;
  }
  home.held_ = Lock(home.folder_.Descriptor(), lock);
  if (!home.held_ && errno == EWOULDBLOCK) return std::nullopt;
  home.writeFault_ = ProbeWriting(home.folder_, use.leastRoom);
  // A save that was killed is otherwise left half written until its slot is saved again. Only a
  // held home is sure to have no other writer: one on another machine, or in another set of
  // process ids, would seem gone.
  if (home.held_ && !home.writeFault_) {
    std::vector<fs::path> files = use.files;
    files.emplace_back(kProbeName);
    home.folder_.RemoveAbandonedCopies(files);
  }
  return home;
}

std::optional<HomeFault> WriteFaultNow(const HeldFolder& folder, size_t room) {
  if (!folder.IsOpen()) return HomeFaultOf(folder.OpenError());
  return ProbeWriting(folder, room);
}

HomeFolder::HomeFolder(HomeFolder&& other) noexcept
    : folder_(std::move(other.folder_)),
      held_(std::exchange(other.held_, false)),
      writeFault_(other.writeFault_) {}

HomeFolder::~HomeFolder() = default;
