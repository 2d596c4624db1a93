#pragma once

#include <cstdint>
#include <string_view>

#include "core/names/name.h"
#include "core/text/variant.h"
#include "data/tables/content_table.h"

// A variable that a world declares, and that keeps its value for the whole game. It starts as the
// number 0, and is a number or a text by its last assignment.
struct SGlobal {
  SName name;
  SVariant value;

  // The declaration in a world.
  void Serialize(SStream& stream, int version);
};

// The globals of the loaded worlds. Scripts cannot add to them.
class SGlobalTable : public ContentTable<SGlobal, SectionTag::Globals> {
 public:
  // Null when no world declares the name.
  SGlobal* Find(std::string_view name) { return FindByName(name); }
  const SGlobal* Find(std::string_view name) const { return FindByName(name); }

  // 0 and the empty text for a missing global.
  int32_t GetNumber(std::string_view name) const;
  std::string_view GetText(std::string_view name) const;

  // The values in a saved game. Those of globals that the worlds no longer have are dropped.
  void Save(SStream& stream);
  void LoadState(SStream& stream);
};
