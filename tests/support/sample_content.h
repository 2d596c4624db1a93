#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/stream/stream.h"
#include "data/content.h"
#include "data/player/player.h"

// Short ways to make the records of a test.

using Bytes = std::vector<uint8_t>;

template <class Record>
Record Named(std::string_view name) {
  Record record;
  record.name.Assign(name);
  return record;
}

template <class Subtype = uint8_t>
SItemType SampleItemType(std::string_view name, ItemCategory category,
                         Subtype subtype = kOnlySubtype) {
  auto type = Named<SItemType>(name);
  type.displayName = name;
  type.category = category;
  type.subtype = static_cast<uint8_t>(subtype);
  return type;
}

// The spells "bolt" (Bolt, which hurts by skill), "mend" (Mend, a healing spell that needs none)
// and "wither" (Wither, undead magic), the disease "rot" (Rot) and the base type "rat" (Rats).
inline void AddSampleMagic(GameContent& content) {
  content.spells.Insert({.name = SName("bolt"),
                         .displayName = "Bolt",
                         .value = 60,
                         .effects = {{EffectKind::DamageAll, 10, 50}}});
  content.spells.Insert({.name = SName("mend"),
                         .displayName = "Mend",
                         .value = 60,
                         .effects = {{EffectKind::CurePoison}},
                         .school = SpellSchool::Heal});
  content.spells.Insert(
      {.name = SName("wither"), .displayName = "Wither", .school = SpellSchool::Undead});
  content.diseases.Insert({.name = SName("rot"), .displayName = "Rot", .severity = 5});
  content.monsterTypes.baseTypes.Insert(Named<SMonsterBaseType>("rat")).pluralName = "Rats";
}

// One change moves an attribute by ten points at most.
inline void SetAttribute(SPlayer& player, Attribute attribute, int value) {
  const auto missing = [&] { return value - player.GetAttributes().GetBase(attribute); };
  while (missing() != 0) player.ChangeAttribute(attribute, missing());
}

template <class Record, class... Context>
Bytes BytesOf(Record& record, int version, Context&&... context) {
  SStream stream = SStream::OpenWrite();
  record.Serialize(stream, version, context...);
  EXPECT_TRUE(stream.Ok());
  return {stream.GetBuffer().begin(), stream.GetBuffer().end()};
}

// Expects the record to take all of the bytes.
template <class Record, class... Context>
Record RecordFrom(const Bytes& bytes, int version, Context&&... context) {
  SStream stream = SStream::OpenRead(bytes);
  Record record;
  record.Serialize(stream, version, context...);
  EXPECT_TRUE(stream.Ok());
  EXPECT_EQ(stream.Remaining(), 0U);
  return record;
}
