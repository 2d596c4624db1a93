/*
 * Collects the pictures that interface manifests name for the game's code and writes them as the
 * text of a C++ header. Reading keeps just the names of each manifest; writing checks them, sorts
 * them by constant and gives each its three records.
 */
#include "pack/picture/picture_names.h"

#include <map>
#include <sstream>

#include "pack/source/words.h"

namespace pack {

std::vector<NamedPicture> ReadInterfacePictureNames(
    const std::vector<std::filesystem::path>& manifests, Workshop& workshop) {
  std::vector<NamedPicture> names;
  for (const std::filesystem::path& file : manifests) {
    // The rendering jobs are dropped with the manifest, whose names are moved out.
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
    if (!IsCodeName(name)) {
      throw SourceError(picture.place, "'" + name + "' is not a name of letters and digits");
    }
    // A failed insertion leaves the first picture in place, so the error can say where it is.
    const auto [entry, added] = byName.try_emplace(ConstantName(name), &picture);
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
  // The map is sorted by constant, so the order of the manifests does not affect the text.
  for (const auto& [constant, picture] : byName) {
    text << "  static constexpr PictureId " << constant << "{" << picture->large << ", "
         << picture->small << ", " << picture->tiny << "};\n";
  }
  text << "};\n";
  return text.str();
}

}  // namespace pack
