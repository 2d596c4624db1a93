#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/system_types.h"

class HeldFolder;

struct StoredPreferences {
  uint16_t version = 0;
  size_t size = 0;
};
// No block's file, or one that cannot be opened.
struct NoPreferences {};
// A block's file that is there and can be read, but holds no block: it is cut short, damaged, or
// no database of preferences.
struct DamagedPreferences {};
using PreferencesFound = std::variant<NoPreferences, DamagedPreferences, StoredPreferences>;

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
  // The same, and tells a file that holds no block from none, in one read of it.
  PreferencesFound ReadAppPreferences(FourCc creator, uint16_t id, std::span<uint8_t> buffer) const;
  [[nodiscard]] SysError PrefSetAppPreferences(FourCc creator, uint16_t id, uint16_t version,
                                               std::span<const uint8_t> block);

  // Where a block is kept: the home folder, and the file's name within it.
  const HeldFolder& Folder() const { return homeFolder_; }
  std::filesystem::path NameOf(FourCc creator, uint16_t id) const;
  // The same for the handheld of that name, whichever this one is.
  static std::filesystem::path NameOf(std::string_view deviceName, FourCc creator, uint16_t id);

 private:
  const HeldFolder& homeFolder_;
  std::string deviceName_;
};
