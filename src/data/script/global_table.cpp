/*
 * Keeps script variables by name. A world supplies only the declarations, while a saved game
 * supplies the values, so LoadState needs the worlds to be loaded first: it fills in globals that
 * exist and creates none.
 */
#include "data/script/global_table.h"

#include <utility>

#include "core/stream/stream.h"

namespace {

constexpr uint8_t kGlobalTag = 17;
constexpr int kLastVersionWithValue = 67;

}  // namespace

void SGlobal::Serialize(SStream& stream, int version) {
  stream.Tag(kGlobalTag);
  stream.Name(name);
  if (version <= kLastVersionWithValue) {
    // Up to version 67 a value follows the name. It is read only to move the stream past it.
    SVariant unused;
    stream.Object(unused);
  }
}

int32_t SGlobalTable::GetNumber(std::string_view name) const {
  const SGlobal* global = Find(name);
  return global ? global->value.GetNumber() : 0;
}

std::string_view SGlobalTable::GetText(std::string_view name) const {
  const SGlobal* global = Find(name);
  return global ? std::string_view(global->value.GetText()) : "";
}

void SGlobalTable::Save(SStream& stream) {
  stream.Tag(SectionTag::Globals);
  stream.Count16(GetCount());
  for (SGlobal& global : *this) {
    stream.Name(global.name);
    stream.Object(global.value);
  }
}

void SGlobalTable::LoadState(SStream& stream) {
  stream.Tag(SectionTag::Globals);
  const size_t count = stream.Count16(0);
  for (size_t i = 0; i < count; ++i) {
    SGlobal saved;
    stream.Name(saved.name);
    stream.Object(saved.value);
    // Checked before the assignment, so that a value cut short never replaces a good one.
    if (!stream.Ok()) return;
    if (SGlobal* global = Find(saved.name)) global->value = std::move(saved.value);
  }
}
