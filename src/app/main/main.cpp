#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/entry.h"
#include "app/options.h"
#include "core/text/format.h"
#include "platform/handheld.h"
#include "platform/sdl/sdl_host.h"

namespace {

constexpr int kExitBadUsage = 2;

int Fail(const std::string& message, int status = EXIT_FAILURE) {
  std::fprintf(stderr, "valdrune: %s\n", message.c_str());
  return status;
}

std::filesystem::path FolderFromVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

LaunchEnvironment ReadEnvironment() {
  std::error_code error;
  return {.executableFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path(),
          .xdgDataHome = FolderFromVariable("XDG_DATA_HOME"),
          .userHome = FolderFromVariable("HOME")};
}

// A signal handler may raise another signal, and the display's handler knows SIGTERM only.
extern "C" void TerminateOnHangUp(int /*signal*/) { std::raise(SIGTERM); }

// While it lives, the terminal's closing ends the game as closing its window does: with the
// automatic save.
class HangUpAsTermination {
 public:
  HangUpAsTermination() {
    struct sigaction hangUp {};
    hangUp.sa_handler = TerminateOnHangUp;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, &before_);
  }
  HangUpAsTermination(const HangUpAsTermination&) = delete;
  HangUpAsTermination& operator=(const HangUpAsTermination&) = delete;
  ~HangUpAsTermination() { sigaction(SIGHUP, &before_, nullptr); }

 private:
  struct sigaction before_ {};
};

int Play(const LaunchOptions& options) {
  SdlHost host;
  if (const auto reason = host.OpenDisplay()) return Fail("cannot open the display: " + *reason);
  // The display turns SIGTERM into its quit event.
  const HangUpAsTermination hangUp;
  Handheld handheld(options.device, options.folders, host);
  if (const auto failure = pnomain(handheld)) {
    const bool home = failure->folder == RunFailure::Folder::Home;
    return Fail(FormatText("%s (the %s folder is %s)", failure->reason, home ? "home" : "data",
                           (home ? options.folders.home : options.folders.data).string()));
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine commandLine = ParseCommandLine(arguments, ReadEnvironment());
  if (const auto* options = std::get_if<LaunchOptions>(&commandLine)) return Play(*options);
  if (const auto* error = std::get_if<OptionError>(&commandLine)) {
    return Fail(error->message + " (try --help)", kExitBadUsage);
  }
  std::fputs(UsageText().c_str(), stdout);
  return EXIT_SUCCESS;
}
