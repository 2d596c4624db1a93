#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "pack/source/files.h"
#include "pack/source/source_error.h"
#include "platform/system_types.h"

namespace pack {

// The records of one of the game's databases, on their way into a .pdb file.
class DatabaseFile {
 public:
  // The creator is the game's.
  explicit DatabaseFile(std::string name, FourCc type = MakeFourCc("data"));

  // Throws when the id is taken or does not fit 16 bits.
  void Add(int id, Bytes data, const Place& source);

  Bytes Encode() const;
  // Writes <folder>/<name>.pdb, unless it already holds these very bytes.
  void Write(const std::filesystem::path& folder) const;

 private:
  struct Record {
    Bytes data;
    Place source;
  };

  std::string name_;
  FourCc type_;
  std::map<int, Record> records_;
};

}  // namespace pack
