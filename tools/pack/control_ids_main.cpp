// valdrune-control-ids: writes the header of named control ids from the layouts. It is a program
// of its own, apart from the packer, so that the game's lower layers need not wait for the
// packer's libraries, nor the packer for theirs.

#include <cstdlib>
#include <iostream>
#include <string>

#include "pack/layout/control_ids.h"
#include "pack/source/files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: valdrune-control-ids CONTENT HEADER\n";
    return 2;
  }
  try {
    const std::filesystem::path content = argv[1];
    const std::filesystem::path header = argv[2];
    const std::string text = pack::WriteControlIds(pack::SolveLayoutFiles(
        content, pack::FilesBelow(content / "interface/layouts", ".layout")));
    // An unchanged header keeps its time, so that nothing that includes it is built again.
    if (std::filesystem::exists(header) && pack::ReadText(header) == text) return EXIT_SUCCESS;
    pack::WriteFile(header, pack::Bytes(text.begin(), text.end()));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
