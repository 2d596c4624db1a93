#include "pack/picture/picture_names.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace pack {

std::vector<NamedPicture> ReadInterfacePictureNames(
    const std::vector<std::filesystem::path>& manifests, Workshop& workshop) {
  std::vector<NamedPicture> names;
  for (const std::filesystem::path& file : manifests) {
    for (NamedPicture& named : ReadPictureManifest(YamlNode::Load(file), workshop.drawings).names) {
      names.push_back(std::move(named));
    }
  }
  return names;
}

std::string WritePictureNames(const std::vector<NamedPicture>& pictures) {
  // By the names of the constants, so that two names that differ only in their first letter
  // cannot both be given.
  std::map<std::string, const NamedPicture*> byName;
  for (const NamedPicture& picture : pictures) {
    const std::string& name = picture.name;
    const bool isName =
        !name.empty() && std::isalpha(static_cast<unsigned char>(name[0])) != 0 &&
        std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    if (!isName) {
      throw SourceError(picture.place, "'" + name + "' is not a name of letters and digits");
    }
    std::string constant = "k" + name;
    constant[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const auto [entry, added] = byName.try_emplace(std::move(constant), &picture);
    if (!added) {
      throw SourceError(picture.place,
                        "'" + name + "' also names a picture at " + entry->second->place.Text());
    }
  }
  std::ostringstream text;
  text << "#pragma once\n\n"
          "// Made from content/interface/pictures/ when the game is built: the pictures that the "
          "picture\n// lists name with `call`, by their first record on the large, small and tiny "
          "screens.\n\n"
          "#include \"ui/skin/picture_ids.h\"\n\n"
          "struct Pictures {\n";
  for (const auto& [constant, picture] : byName) {
    text << "  static constexpr PictureId " << constant << "{" << picture->large << ", " << picture->small << ", "
         << picture->tiny << "};\n";
  }
  text << "};\n";
  return text.str();
}

}  // namespace pack
