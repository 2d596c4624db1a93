/*
 * Builds a complete handheld for a test out of temporary folders and the headless host, and
 * installs databases in it as .pdb files. The members depend on the order in which the struct
 * declares them: folders takes its paths from temp, home opens a path of folders, and handheld is
 * given folders, host and home.
 */
#include "support/test_device.h"

#include <gtest/gtest.h>

#include <utility>

DeviceProfile NamedDevice(std::string_view name) { return FindDeviceProfile(name).value(); }

PdbFile GameDatabase(std::string name, std::vector<PdbRecord> records) {
  return {.header = {std::move(name), MakeFourCc("DATA"), kGameCreator},
          .records = std::move(records)};
}

TestDevice::TestDevice(const DeviceProfile& profile, const std::filesystem::path& dataFolder)
    : folders{.data = dataFolder.empty() ? temp.Path() / "data" : dataFolder,
              .home = temp.Path() / "home",
              .cards = {{temp.Path() / "card"}}},
      home(HeldFolder::Open(folders.home, &OpenThenMarkAppendOnly)),
      handheld(profile, folders, host, &home),
      storage(handheld),
      clock(handheld) {
  // Set once the handheld exists, so the handheld's constructor runs before this value is in
  // place.
  host.fingerprint = Fingerprint::FromEnvironment(folders.home);
}

void TestDevice::Install(const PdbFile& database) const {
  EXPECT_TRUE(database.Write(folders.home / (database.header.name + ".pdb")));
}

void TestDevice::InstallOnCard(const PdbFile& database) const {
  const auto launcher = folders.cards.front().root / "Palm/Launcher";
  EXPECT_TRUE(database.Write(launcher / (database.header.name + ".pdb")));
}

std::unique_ptr<SDatabase> TestDevice::OpenDatabaseOf(std::vector<PdbRecord> records,
                                                      const std::string& name) {
  // The name becomes both the header's name and the file's, so "Test" is written as "Test.pdb"
  // before it is opened.
  Install(GameDatabase(name, std::move(records)));
  auto database = std::make_unique<SDatabase>(storage);
  EXPECT_TRUE(database->Open(name));
  return database;
}
