/*
 * Keeps each block of application preferences in a file of its own below the home folder. Reading
 * and writing both go through NameOf, so a block is found again only with the same device name,
 * creator and id. ReadAppPreferences does the reading and tells its three outcomes apart;
 * PrefGetAppPreferences turns the two without a block into nothing.
 */
#include "platform/storage/preference_manager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <variant>

#include "platform/storage/files.h"
#include "platform/storage/held_folder.h"
#include "platform/storage/pdb_file.h"

// A block is kept as a database with one record, whose id is the block's version.

namespace {

constexpr FourCc kPreferencesType = MakeFourCc("pref");

}  // namespace

PreferenceManager::PreferenceManager(const HeldFolder& homeFolder, std::string_view deviceName)
    : homeFolder_(homeFolder), deviceName_(deviceName) {}

std::optional<StoredPreferences> PreferenceManager::PrefGetAppPreferences(
    FourCc creator, uint16_t id, std::span<uint8_t> buffer) const {
  const PreferencesFound found = ReadAppPreferences(creator, id, buffer);
  if (const auto* stored = std::get_if<StoredPreferences>(&found)) return *stored;
  return std::nullopt;
}

PreferencesFound PreferenceManager::ReadAppPreferences(FourCc creator, uint16_t id,
                                                       std::span<uint8_t> buffer) const {
  const std::optional<InputFile> file = homeFolder_.OpenFile(NameOf(creator, id));
  if (!file) return NoPreferences{};
  const auto read = PdbFile::Read(*file, /*mostRecords=*/1);
  // An empty database has to be caught here, since front() below needs a record.
  if (!read || read->header.type != kPreferencesType || read->records.empty()) {
    return DamagedPreferences{};
  }
  const PdbRecord& block = read->records.front();
  // A block of 100 bytes read into a buffer of 40 fills the 40 and still reports 100, so the
  // caller can tell that it was cut. A shorter block leaves the rest of the buffer as it was.
  std::copy_n(block.data.begin(), std::min(block.data.size(), buffer.size()), buffer.begin());
  return StoredPreferences{static_cast<uint16_t>(block.uniqueId), block.data.size()};
}

SysError PreferenceManager::PrefSetAppPreferences(FourCc creator, uint16_t id, uint16_t version,
                                                  std::span<const uint8_t> block) {
  const PdbFile file{.header = {"Preferences", kPreferencesType, creator},
                     .records = {{version, {block.begin(), block.end()}}}};
  return file.Write(homeFolder_, NameOf(creator, id)) ? SysError::None : SysError::InputOutput;
}

std::filesystem::path PreferenceManager::NameOf(FourCc creator, uint16_t id) const {
  return NameOf(deviceName_, creator, id);
}

std::filesystem::path PreferenceManager::NameOf(std::string_view deviceName, FourCc creator,
                                                uint16_t id) {
  // Sized by the longest ending, eight hexadecimal digits and the largest 16-bit id, with the
  // literal's closing zero counted, so snprintf cuts nothing off.
  std::array<char, sizeof "-00000000-65535.pdb"> ending{};
  std::snprintf(ending.data(), ending.size(), "-%08x-%u.pdb", creator, unsigned{id});
  return std::filesystem::path(kFolder) / (std::string(deviceName) + ending.data());
}
