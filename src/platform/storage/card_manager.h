#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/pdb_file.h"

enum class VolumeRef : uint16_t {};
enum class CardFileRef : uint32_t {};

// A memory card: a folder of the host.
struct CardVolume {
  std::filesystem::path root;
  std::optional<std::string> applicationDirectory = "/Palm/Launcher/";
};

// The read-only file system of the memory cards.
class CardManager {
 public:
  explicit CardManager(std::vector<CardVolume> volumes);

  // Gives the next volume and advances `iterator`, which starts at 0.
  std::optional<VolumeRef> VFSVolumeEnumerate(uint32_t& iterator) const;
  std::optional<std::string> VFSGetDefaultDirectory(VolumeRef volume,
                                                    std::string_view extension) const;
  // The host's folder that holds the volume, to name it to the player; null for no volume.
  const std::filesystem::path* RootOf(VolumeRef volume) const;

  // A path cannot leave its card.
  std::optional<CardFileRef> VFSFileOpen(VolumeRef volume, std::string_view path);
  // What stands at the path, as WhatStandsAt tells it: VFSFileOpen opens a ReadableFile alone.
  FileStanding WhatStandsAt(VolumeRef volume, std::string_view path) const;
  void VFSFileClose(CardFileRef file);
  // Nothing for a file too large for a card's file system to hold, which can only be damaged.
  std::optional<uint32_t> VFSFileSize(CardFileRef file) const;
  std::optional<PdbSummary> VFSFileDBInfo(CardFileRef file) const;
  [[nodiscard]] SysError VFSFileSeek(CardFileRef file, uint32_t offset);
  // Fails unless all of `bytes` can be filled.
  [[nodiscard]] SysError VFSFileRead(CardFileRef file, std::span<uint8_t> bytes);
  // The same, into a block of the storage heap from `offset` on.
  [[nodiscard]] SysError VFSFileReadData(CardFileRef file, std::span<uint8_t> block,
                                         uint32_t offset);

  size_t OpenFileCount() const { return files_.size(); }

 private:
  struct OpenFile {
    InputFile file;
    size_t position = 0;
  };

  const CardVolume* FindVolume(VolumeRef volume) const;

  std::vector<CardVolume> volumes_;
  std::map<CardFileRef, OpenFile> files_;
  uint32_t lastRef_ = 0;
};
