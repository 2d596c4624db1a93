#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/device_profile.h"
#include "platform/handheld.h"

// What the default folders are derived from. A variable that is not set is empty.
struct LaunchEnvironment {
  std::filesystem::path executableFolder;
  std::filesystem::path xdgDataHome;
  std::filesystem::path userHome;
};

struct LaunchOptions {
  DeviceProfile device;
  HandheldFolders folders;
};

struct HelpRequest {};

struct OptionError {
  std::string message;
};

using CommandLine = std::variant<LaunchOptions, HelpRequest, OptionError>;

// `arguments` are those after the program's name. Both `--home DIR` and `--home=DIR` will do.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                             const LaunchEnvironment& environment);

std::string UsageText();
