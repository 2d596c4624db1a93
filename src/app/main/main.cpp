#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/data_folder.h"
#include "app/entry.h"
#include "app/game_files.h"
#include "app/options.h"
#include "app/saves/save_warning.h"
#include "platform/handheld.h"
#include "platform/sdl/sdl_host.h"
#include "platform/storage/folder_note.h"
#include "platform/storage/home_folder.h"

namespace {

constexpr int kExitBadUsage = 2;

void Say(const std::string& message) { std::fprintf(stderr, "valdrune: %s\n", message.c_str()); }

int Fail(const std::string& message, int status = EXIT_FAILURE) {
  Say(message);
  return status;
}

// A player who started the game from the desktop's menu has no terminal to read. The box has the
// same words, the folder on a line of its own.
int FailOnDesktop(SdlHost& host, std::string_view title, std::string_view message,
                  std::string_view folder, const std::filesystem::path& path) {
  Say(InFolder(message, folder, path));
  std::string sentence(message);
  sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
  const std::string lines[] = {sentence, FolderNote(folder, path)};
  host.ShowFailure(title, lines);
  return EXIT_FAILURE;
}

// Said at once, and over the main menu, so that the player can quit and mend it rather than lose
// a whole game at its end.
std::optional<SaveWarning> TellOfSaveWarning(const HomeFolder& home) {
  std::optional<SaveWarning> warning = FindSaveWarning(home);
  if (warning) Say(TerminalText(*warning));
  return warning;
}

// The folder's word and its path.
std::pair<std::string_view, std::filesystem::path> FolderAtFault(const HandheldFolders& folders,
                                                                 RunFailure::Folder folder) {
  switch (folder) {
    case RunFailure::Folder::Home: return {"home", folders.home};
    case RunFailure::Folder::Card:
      if (!folders.cards.empty()) return {"card", folders.cards.front().root};
      break;
    case RunFailure::Folder::Data: break;
  }
  return {"data", folders.data};
}

std::filesystem::path FolderFromVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

LaunchEnvironment ReadEnvironment() {
  std::error_code error;
  return {.executableFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path(),
          .xdgDataHome = FolderFromVariable("XDG_DATA_HOME"),
          .userHome = FolderFromVariable("HOME"),
          .installedDataFromProgram = VALDRUNE_DATA_FROM_PROGRAM};
}

// No default data folder holds the main database, nor does the home folder or a card: each default
// is named, on the terminal and in the box.
int FailWithoutData(SdlHost& host, const LaunchOptions& options) {
  const std::string message = MissingDataMessage();
  const std::string note = MissingDataNote(options.dataFolders);
  Say(message + ' ' + note);
  const std::string lines[] = {message, note};
  host.ShowFailure(TitleOf(RunFailure::Stage::Start), lines);
  return EXIT_FAILURE;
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

std::optional<RunFailure> PlayOn(const LaunchOptions& options, Host& host, const HomeFolder& home) {
  // The display turns SIGTERM into its quit event.
  const HangUpAsTermination hangUp;
  Handheld handheld(options.device, options.folders, host, &home.Folder());
  return pnomain(handheld, TellOfSaveWarning(home));
}

// Only a display's failure goes to the terminal alone: there is no desktop to show it on.
int Play(LaunchOptions options) {
  SdlHost host;
  if (const auto reason = host.OpenDisplay()) return Fail("cannot open the display: " + *reason);
  // Without --data the first default folder that holds the main database is read. A single one is
  // left to the game, which tells what it finds there. Where none holds it the first is read, as
  // the home folder or a card may hold the databases in its place.
  bool noDefaultHoldsData = false;
  if (options.dataFolders.size() > 1) {
    const auto found = FindDataFolder(options.dataFolders);
    if (found) options.folders.data = *found;
    noDefaultHoldsData = !found;
  }
  // A second copy of the game on the same home folder would write over the saves of the first.
  // The folder is held from before the first file is read until after the last is written.
  std::optional<HomeFolder> home = HomeFolder::Claim(options.folders.home, GameUseOfHome());
  if (!home) {
    return FailOnDesktop(host, TitleOf(RunFailure::Stage::Start),
                         "the home folder is in use by another copy of the game", "home",
                         options.folders.home);
  }
  const auto failure = PlayOn(options, host, *home);
  // No other copy need wait for the player to answer the box.
  home.reset();
  if (!failure) return EXIT_SUCCESS;
  // A start fails over the main database alone, and in the data folder only where neither the home
  // folder nor a card had one to read: then it was looked for in every default folder.
  if (noDefaultHoldsData && failure->stage == RunFailure::Stage::Start &&
      failure->folder == RunFailure::Folder::Data) {
    return FailWithoutData(host, options);
  }
  const auto [folder, path] = FolderAtFault(options.folders, failure->folder);
  const std::optional<std::string_view> title = BoxTitleOf(*failure);
  if (!title) return Fail(InFolder(failure->reason, folder, path));
  return FailOnDesktop(host, *title, failure->reason, folder, path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine commandLine = ParseCommandLine(arguments, ReadEnvironment());
  if (const auto* options = std::get_if<LaunchOptions>(&commandLine)) return Play(*options);
  if (const auto* error = std::get_if<OptionError>(&commandLine)) {
    return Fail(error->message + " (try --help)", kExitBadUsage);
  }
  if (std::holds_alternative<VersionRequest>(commandLine)) {
    std::puts("Valdrune " VALDRUNE_VERSION);
    return EXIT_SUCCESS;
  }
  std::fputs(UsageText().c_str(), stdout);
  return EXIT_SUCCESS;
}
