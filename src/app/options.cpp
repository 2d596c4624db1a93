/*
 * Turns the program's arguments into launch options, a request or an error, and builds the help
 * text. ParseCommandLine fills in the defaults first, then passes each name with its value to
 * Apply, which overwrites the matching field, so the last of a repeated option wins. The first
 * request or error met ends the parse, and the options gathered by then are dropped.
 */
#include "app/options.h"

#include <optional>

#include "app/data_folder.h"
#include "core/text/format.h"

namespace {

constexpr std::string_view kOptionsText = R"(Usage: valdrune [options]

  --device NAME  the handheld to play on (see below)
  --data DIR     the game's databases (default: data/ beside the program, else
                 those that were installed with it)
  --home DIR     saved games and preferences (default: $XDG_DATA_HOME/valdrune
                 where that is absolute, else ~/.local/share/valdrune)
  --card DIR     the root of a memory card; its databases go into Palm/Launcher/
  --help         print this and exit
  --version      print the version and exit

Devices, the first being the default:
)";

constexpr std::string_view kKeysText = R"(
The mouse is the pen. The arrows or W A S D are the navigator, Enter or Space select,
and 1 to 4 are the application buttons. On the tapwave, 1 to 4 are the blue, yellow,
green and red buttons, Q and E the triggers, and F the function button.
)";

std::filesystem::path DefaultHome(const LaunchEnvironment& environment) {
  // A variable that is not set is an empty path, which is not absolute, so it falls through to the
  // user's home just as a relative one does.
  if (environment.xdgDataHome.is_absolute()) return environment.xdgDataHome / "valdrune";
  if (environment.userHome.empty()) return {};
  return environment.userHome / ".local/share/valdrune";
}

std::optional<OptionError> Apply(std::string_view name, std::string_view value,
                                 LaunchOptions& options) {
  if (name == "--data") {
    options.folders.data = value;
    options.dataFolders.clear();
  } else if (name == "--home") {
    options.folders.home = value;
  } else if (name == "--card") {
    options.folders.cards = {{.root = value}};
  } else if (name != "--device") {
    return OptionError{FormatText("unknown option '%s'", name)};
  } else if (const auto device = FindDeviceProfile(value)) {
    options.device = *device;
  } else if (!value.empty()) {
    return OptionError{FormatText("unknown device '%s'", value)};
  }
  // Checked after the names, so that an unknown option is reported as unknown even when it has no
  // value. The fields set above may hold the empty value by now, but the error discards them.
  if (value.empty()) return OptionError{FormatText("%s needs a value", name)};
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                             const LaunchEnvironment& environment) {
  LaunchOptions options{.device = DeviceProfiles().front(),
                        .folders = {.home = DefaultHome(environment)},
                        .dataFolders = DefaultDataFolders(environment.executableFolder,
                                                          environment.installedDataFromProgram)};
  options.folders.data = options.dataFolders.front();
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    std::string_view value;
    if (name == "--help") return HelpRequest{};
    if (name == "--version") return VersionRequest{};
    // Only the first sign splits: --data=a=b gives --data the value a=b. With --home= the value
    // stays empty and the next argument is not taken for it.
    if (const size_t equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    }
    if (auto error = Apply(name, value, options)) return *error;
  }
  // Left until every argument is read, so that --home can make up for a missing default and --help
  // works without one.
  if (options.folders.home.empty()) return OptionError{"HOME is not set, so --home is needed"};
  return options;
}

std::string UsageText() {
  std::string text(kOptionsText);
  // The options text ends with the heading of this list.
  for (const DeviceProfile& device : DeviceProfiles()) {
    text += FormatText("  %-14s %s\n", device.name, device.description);
  }
  return text.append(kKeysText);
}
