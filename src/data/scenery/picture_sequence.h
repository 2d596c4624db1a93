#pragma once

#include <string>
#include <vector>

#include "core/names/name.h"
#include "data/tables/content_table.h"

// One page of a picture sequence. Any of its texts may be empty.
struct SPictureFrame {
  std::string picture;
  std::string text;
  std::string script;  // Runs when the page is shown.

  void Serialize(SStream& stream, int version);
};

// An illustrated story that the scene screen shows page by page.
struct SPicture {
  SName name;
  std::string text;   // Stored, but not shown.
  std::string music;  // Empty keeps the music that is playing.
  std::vector<SPictureFrame> pages;

  void Serialize(SStream& stream, int version);
};

// The picture sequences of the loaded worlds.
class SPictureTable : public RecordList<SPicture> {
 public:
  std::vector<SName> names;  // Stored ahead of the sequences, but no rule reads them.

  void Reset();
  [[nodiscard]] bool LoadFromWorld(WorldReader& world);
  [[nodiscard]] bool WriteToWorld(WorldWriter& world);

 private:
  void SerializeSection(SStream& stream, int version);
};
