#pragma once

#include <string>

#include "core/names/name.h"
#include "data/tables/content_table.h"

// A quest as the journal shows it. How far the player has got with it is the player's to know.
struct SQuest {
  SName name;
  std::string title;
  std::string description;

  void Serialize(SStream& stream, int version);
};

class SQuestTable : public ContentTable<SQuest, SectionTag::Quests> {};
