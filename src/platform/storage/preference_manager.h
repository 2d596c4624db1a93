#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/system_types.h"

class HeldFolder;
struct PdbRecord;

struct StoredPreferences {
  uint16_t version = 0;
  size_t size = 0;
};

// Application preferences, one file for each block. Every model of handheld keeps its own, because
// buttons and orientations mean different things on each.
class PreferenceManager {
 public:
  // Within the home folder.
  static constexpr std::string_view kFolder = "preferences";

  PreferenceManager(const HeldFolder& homeFolder, std::string_view deviceName);

  // Copies as much of the block as `buffer` holds. Nothing when no block is stored, or when its
  // file holds none that can be read.
  std::optional<StoredPreferences> PrefGetAppPreferences(FourCc creator, uint16_t id,
                                                         std::span<uint8_t> buffer) const;
  // The block's file is there and can be read, but holds no block: it is cut short, damaged, or
  // no database of preferences. A file that is missing, or that cannot be opened, is not.
  bool IsDamaged(FourCc creator, uint16_t id) const;
  [[nodiscard]] SysError PrefSetAppPreferences(FourCc creator, uint16_t id, uint16_t version,
                                               std::span<const uint8_t> block);

  // Where a block is kept: the home folder, and the file's name within it.
  const HeldFolder& Folder() const { return homeFolder_; }
  std::filesystem::path NameOf(FourCc creator, uint16_t id) const;
  // The same for the handheld of that name, whichever this one is.
  static std::filesystem::path NameOf(std::string_view deviceName, FourCc creator, uint16_t id);

 private:
  // Nothing when the file is missing, or holds no block.
  std::optional<PdbRecord> ReadBlock(FourCc creator, uint16_t id) const;

  const HeldFolder& homeFolder_;
  std::string deviceName_;
};
