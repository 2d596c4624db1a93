/*
 * Serves host folders as read-only cards. Callers name a volume by its place in volumes_ and a
 * file by a ref from VFSFileOpen; each open file has its own position, which seeks set and reads
 * advance. HostPath turns card paths into host paths for both opening and looking. Lookups with an
 * unknown volume or ref yield nothing or an error.
 */
#include "platform/storage/card_manager.h"

#include <fcntl.h>

#include <algorithm>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Cards take both kinds of slash. Nothing for a path that tries to go up.
std::optional<fs::path> HostPath(const fs::path& root, std::string_view cardPath) {
  std::string text(cardPath);
  // Must come before the path is split: a host that takes no backslash for a separator would see
  // "..\x" as one harmless-looking name.
  std::ranges::replace(text, '\\', '/');
  // The leading slash goes, for joining an absolute path would replace the root: "/Palm/a.pdb"
  // becomes Palm/a.pdb under the root.
  const fs::path relative = fs::path(text).relative_path();
  if (std::find(relative.begin(), relative.end(), "..") != relative.end()) return std::nullopt;
  // A null character would end the path early once the system reads it as a C string.
  if (text.find('\0') != std::string::npos) return std::nullopt;
  return root / relative;
}

}  // namespace

CardManager::CardManager(std::vector<CardVolume> volumes) : volumes_(std::move(volumes)) {}

std::optional<VolumeRef> CardManager::VFSVolumeEnumerate(uint32_t& iterator) const {
  if (iterator >= volumes_.size()) return std::nullopt;
  return static_cast<VolumeRef>(iterator++);
}

std::optional<std::string> CardManager::VFSGetDefaultDirectory(VolumeRef volume,
                                                               std::string_view extension) const {
  const CardVolume* card = FindVolume(volume);
  if (!card || (extension != ".prc" && extension != ".pdb")) return std::nullopt;
  return card->applicationDirectory;
}

const fs::path* CardManager::RootOf(VolumeRef volume) const {
  const CardVolume* card = FindVolume(volume);
  return card ? &card->root : nullptr;
}

std::optional<CardFileRef> CardManager::VFSFileOpen(VolumeRef volume, std::string_view path) {
  const CardVolume* card = FindVolume(volume);
  const auto hostPath = card ? HostPath(card->root, path) : std::nullopt;
  auto file = hostPath ? InputFile::Open(*hostPath) : std::nullopt;
  if (!file) return std::nullopt;
  const CardFileRef ref{++lastRef_};
  files_.emplace(ref, OpenFile{std::move(*file)});
  return ref;
}

FileStanding CardManager::WhatStandsAt(VolumeRef volume, std::string_view path) const {
  const CardVolume* card = FindVolume(volume);
  const auto hostPath = card ? HostPath(card->root, path) : std::nullopt;
  if (!hostPath) return NothingThere{};
  return ::WhatStandsAt(AT_FDCWD, *hostPath);
}

void CardManager::VFSFileClose(CardFileRef file) { files_.erase(file); }

std::optional<uint32_t> CardManager::VFSFileSize(CardFileRef file) const {
  if (!files_.contains(file) || files_.at(file).file.Size() > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(files_.at(file).file.Size());
}

std::optional<PdbSummary> CardManager::VFSFileDBInfo(CardFileRef file) const {
  return files_.contains(file) ? ReadPdbSummary(files_.at(file).file) : std::nullopt;
}

SysError CardManager::VFSFileSeek(CardFileRef file, uint32_t offset) {
  const auto size = VFSFileSize(file);
  // The end itself is a valid place: a file of 10 bytes takes 10 but not 11. A file that
  // VFSFileSize gives no size for cannot be sought in.
  if (!size || offset > *size) return SysError::InvalidParameter;
  files_.at(file).position = offset;
  return SysError::None;
}

SysError CardManager::VFSFileRead(CardFileRef file, std::span<uint8_t> bytes) {
  if (!files_.contains(file)) return SysError::InvalidParameter;
  OpenFile& open = files_.at(file);
  if (!open.file.ReadAt(open.position, bytes)) return SysError::InputOutput;
  // Reached only after a full read, so a failed one can be tried again from the same place.
  open.position += bytes.size();
  return SysError::None;
}

SysError CardManager::VFSFileReadData(CardFileRef file, std::span<uint8_t> block, uint32_t offset) {
  // An offset equal to the block's size leaves an empty span; a greater one would break subspan's
  // precondition.
  if (offset > block.size()) return SysError::InvalidParameter;
  return VFSFileRead(file, block.subspan(offset));
}

const CardVolume* CardManager::FindVolume(VolumeRef volume) const {
  const auto index = static_cast<size_t>(volume);
  return index < volumes_.size() ? &volumes_[index] : nullptr;
}
