#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/device_profile.h"
#include "platform/handheld.h"

// What the default folders are derived from. A variable that is not set is empty.
struct LaunchEnvironment {
  std::filesystem::path executableFolder;
  std::filesystem::path xdgDataHome;
  std::filesystem::path userHome;
  // Where an install puts the databases, relative to the program's folder; empty for none.
  std::filesystem::path installedDataFromProgram;
};

struct LaunchOptions {
  DeviceProfile device;
  // Without --data, the data folder is the first of the default ones.
  HandheldFolders folders;
  // The default data folders, in the order that they are looked in (DefaultDataFolders); empty
  // where --data names the folder.
  std::vector<std::filesystem::path> dataFolders;
};

struct HelpRequest {};
struct VersionRequest {};

struct OptionError {
  std::string message;
};

using CommandLine = std::variant<LaunchOptions, HelpRequest, VersionRequest, OptionError>;

// `arguments` are those after the program's name. Both `--home DIR` and `--home=DIR` will do.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                             const LaunchEnvironment& environment);

std::string UsageText();
