// valdrune-pack: turns the sources in content/ into the game's databases.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <stdexcept>

#include "pack/desktop/icon.h"
#include "pack/main_database.h"
#include "pack/picture/picture_names.h"
#include "pack/preview/preview.h"
#include "pack/source/words.h"
#include "pack/world/world_databases.h"

namespace pack {
namespace {

constexpr std::string_view kUsage = R"(Usage:
  valdrune-pack pack FOLDER                 write the databases into FOLDER
  valdrune-pack preview SHEET.png FILE...   draw picture manifests (.yaml) or layouts (.layout)
  valdrune-pack picture-names HEADER        write the header of the pictures named for the code
  valdrune-pack icon DRAWING FOLDER SIZE... write the icon as FOLDER/scalable.svg and FOLDER/SIZE.png
  valdrune-pack icon-pixels DRAWING SIZE HEADER
                                            write the icon's pixels at SIZE as a C++ header
Options:
  --content FOLDER   where the sources are (content)
  --zoom N           enlarge the preview
  --only TEXT        preview only what has TEXT in its id or name
Rendered pictures and sounds are kept in the folder that VALDRUNE_PACK_CACHE names, or else in
pack-cache beside this program.
)";
// Differs from EXIT_FAILURE, so a script can tell a mistyped command from sources that failed to
// pack.
constexpr int kUsageStatus = 2;
constexpr double kLargestZoom = 16;
constexpr int kLargestIcon = 1024;

struct CommandLine {
  // The keys double as the list of known options, and each has a default, so `at` with one of
  // these names finds a value.
  std::map<std::string, std::string> options = {
      {"--content", "content"}, {"--zoom", "1"}, {"--only", ""}};
  std::vector<std::string> words;
};

// Options may stand anywhere, and the last of a repeated one wins. An option without a value after
// it is kept as a plain word, so `pack out --zoom` has three words and ends in the usage text.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (line.options.contains(arguments[i]) && i + 1 < arguments.size()) {
      line.options[arguments[i]] = arguments[i + 1];
      ++i;
    } else {
      line.words.push_back(arguments[i]);
    }
  }
  return line;
}

std::filesystem::path CacheFolder() {
  if (const char* folder = std::getenv("VALDRUNE_PACK_CACHE")) return folder;
  // The link leads to the running program itself, so the folder doesn't depend on where the
  // command is called from.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pack-cache";
}

void PackDatabases(Workshop& workshop, const std::filesystem::path& folder) {
  MakeMainDatabase(workshop).Write(folder);
  for (const DatabaseFile& world : MakeWorldDatabases(workshop, Completeness::Playable)) {
    world.Write(folder);
  }
}

void WritePreview(Workshop& workshop, const CommandLine& line) {
  std::vector<Exhibit> shown;
  // The command and the sheet are words 0 and 1, so the files begin at 2.
  for (size_t i = 2; i < line.words.size(); ++i) {
    for (Exhibit& exhibit : Preview(line.words[i], workshop)) {
      if (exhibit.caption.find(line.options.at("--only")) == std::string::npos) continue;
      shown.push_back(std::move(exhibit));
    }
  }
  // Text that is no number counts as 1, and the cast drops a fraction: 2.7 draws at 2, and 40 is
  // held to 16.
  const double zoom =
      std::clamp(ParseNumber(line.options.at("--zoom")).value_or(1), 1.0, kLargestZoom);
  WritePng(MakeContactSheet(shown, static_cast<int>(zoom)), line.words[1]);
}

// An unchanged header keeps its time, so that nothing that includes it is built again.
void WritePictureHeader(Workshop& workshop, const std::filesystem::path& header) {
  const std::string text = WritePictureNames(ReadInterfacePictureNames(
      FilesBelow(workshop.content / "interface/pictures", ".yaml"), workshop));
  if (std::filesystem::exists(header) && ReadText(header) == text) return;
  WriteFile(header, Bytes(text.begin(), text.end()));
}

int IconSize(const std::string& word) {
  const std::optional<double> size = ParseNumber(word);
  // The empty result is ruled out before the value is read, and the range before the cast. So 48
  // passes, while 48.5, 0 and 2000 are refused.
  if (!size || *size != std::floor(*size) || *size < 1 || *size > kLargestIcon) {
    throw std::runtime_error("an icon's size is a whole number of pixels up to " +
                             std::to_string(kLargestIcon) + ", not '" + word + "'");
  }
  return static_cast<int>(*size);
}

void WriteIcons(Workshop& workshop, const CommandLine& line) {
  std::vector<int> sizes;
  // Every size is read before anything is drawn, so one bad size stops the command before it
  // writes an icon.
  for (size_t i = 3; i < line.words.size(); ++i) sizes.push_back(IconSize(line.words[i]));
  WriteIconFiles(workshop, line.words[1], line.words[2], sizes);
}

void WriteIconHeader(Workshop& workshop, const CommandLine& line) {
  const std::string text =
      IconPixelsHeader(RenderIcon(workshop, line.words[1], IconSize(line.words[2])));
  WriteFile(line.words[3], Bytes(text.begin(), text.end()));
}

// A command must match in both name and number of words, or the usage text is printed. The count
// is tested first, so `words[0]` isn't read from an empty list.
int Run(const CommandLine& line) {
  Workshop workshop(line.options.at("--content"), CacheFolder());
  if (line.words.size() == 2 && line.words[0] == "pack") {
    PackDatabases(workshop, line.words[1]);
  } else if (line.words.size() == 2 && line.words[0] == "picture-names") {
    WritePictureHeader(workshop, line.words[1]);
  } else if (line.words.size() > 3 && line.words[0] == "icon") {
    WriteIcons(workshop, line);
  } else if (line.words.size() == 4 && line.words[0] == "icon-pixels") {
    WriteIconHeader(workshop, line);
  } else if (line.words.size() > 2 && line.words[0] == "preview" &&
             line.words[1].ends_with(".png")) {
    // The sheet must end in .png, so `preview a.yaml b.yaml` prints the usage text instead of
    // drawing over a.yaml.
    WritePreview(workshop, line);
  } else {
    std::cerr << kUsage;
    return kUsageStatus;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pack

int main(int argc, char** argv) {
  // Mistakes in the sources arrive here as exceptions from any depth, and their text is what the
  // user sees.
  try {
    return pack::Run(pack::ReadCommandLine({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
