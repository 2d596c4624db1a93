#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock/system_clock.h"
#include "core/storage/database.h"
#include "core/storage/storage.h"
#include "platform/handheld.h"
#include "platform/storage/held_folder.h"
#include "platform/storage/pdb_file.h"
#include "support/headless_host.h"
#include "support/temp_folder.h"

// One of the players' handhelds: "tall", "square", "small", "sony", "tapwave" or "garmin".
DeviceProfile NamedDevice(std::string_view name);

// A database of the game's creator.
PdbFile GameDatabase(std::string name, std::vector<PdbRecord> records);

// A handheld on the headless host, with an empty home folder and an empty memory card. The home's
// files are opened with OpenThenMarkAppendOnly, so that a test can mark it while a copy is open.
struct TestDevice {
  // The data folder is a temporary one unless it is given: VALDRUNE_DATA_DIR has the real game.
  explicit TestDevice(const DeviceProfile& profile = NamedDevice("tall"),
                      const std::filesystem::path& dataFolder = {});

  // Install puts the file into the home folder, where it hides a packed database of its name.
  void Install(const PdbFile& database) const;
  void InstallOnCard(const PdbFile& database) const;
  // Installs a database of these records and opens it.
  std::unique_ptr<SDatabase> OpenDatabaseOf(std::vector<PdbRecord> records,
                                            const std::string& name = "Test");

  TempFolder temp;
  HandheldFolders folders;
  HeadlessHost host;
  HeldFolder home;
  Handheld handheld;
  Storage storage;
  SystemClock clock;
};
