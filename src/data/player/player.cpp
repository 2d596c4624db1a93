// The player's life cycle: defaults, saving and loading.

#include "data/player/player.h"

#include <utility>

#include "data/content.h"
#include "data/player/player_format.h"
#include "data/save_names.h"

namespace {

constexpr std::string_view kBaseWorldPrefix = "base_";

// By name. Reading drops those that `table` lacks.
template <typename Record, typename Table>
void SerializeHeld(SStream& stream, std::vector<const Record*>& records, const Table& table) {
  stream.List16(records, [&](const Record*& record) {
    std::string name = record ? record->name.GetText() : "";
    stream.String(name);
    if (stream.IsReading()) record = table.FindByName(name);
  });
  // Done after the loop, so that the list keeps its length while List16 walks it.
  std::erase(records, nullptr);
}

void SerializeBooks(SStream& stream, std::vector<std::string>& books, SaveNames& names,
                    const SItemTypeTable& table) {
  stream.List16(books, [&](std::string& book) {
    uint16_t id = stream.IsWriting() ? names.IdOf(table.FindType(book)) : 0;
    stream.Value16(id);
    if (stream.IsWriting()) return;
    // An id without a type leaves a new entry's text empty, and the erase below drops it.
    if (const SItemType* type = names.ItemTypeFromId(id)) book = type->name.GetText();
  });
  std::erase(books, "");
}

void SerializeRace(SStream& stream, Race& race) {
  auto number = static_cast<uint32_t>(race);
  stream.Value32(number);
  // The number is checked before the cast, so one out of range leaves `race` as it was.
  if (stream.Require(number < kRaceCount)) race = static_cast<Race>(number);
}

}  // namespace

SPlayer::SPlayer(const GameContent& content, SRandom& random)
    : content_(content), random_(random) {}

// Replaces the pieces that hold pointers to content records, such as the spells and the types of
// the items. Name, experience, money and the like stay, so this is no reset of the player.
void SPlayer::DropContent() {
  state_.spells = {};
  state_.belongings = {};
  state_.abilities.clear();
  state_.diseases.clear();
  state_.effects = {};
}

void SPlayer::ResetToDefaults(std::string_view worldPrefix) {
  if (worldPrefix == kBaseWorldPrefix) state_ = State();
}

void SPlayer::Save(SStream& stream, SaveNames& names) {
  state_.Serialize(stream, kPlayerVersion, names, content_);
}

bool SPlayer::Load(SStream& stream, int version, SaveNames& names) {
  // Reading goes into a fresh State for two reasons: a failure leaves state_ untouched, and spells
  // and effects add what they read to what they hold, so reading over the old state would mix two
  // players.
  State loaded;
  loaded.Serialize(stream, version, names, content_);
  if (!stream.Ok()) return false;
  // A face that the worlds lack can only be damage: the player shows the race's own instead, and
  // the next save mends it.
  if (!content_.faces.FindByName(loaded.faceName)) {
    loaded.faceName = content_.races.GetFaceName(loaded.race);
  }

  state_ = std::move(loaded);
  // The constant effects are not in the record, so they are made anew from worn items, abilities
  // and diseases. These calls work on state_ and have to follow the move.
  RecalcEquipment();
  ApplyAbilities();
  ApplyDiseases();
  // A record that holds 0 hit points is loaded with 1.
  if (GetHp() == 0) state_.hp.Set(1);
  return true;
}

void SPlayer::LoadItemIcons(SResourceDir& resources) const {
  for (const SItem& item : GetInventory()) content_.itemTypes.LoadIcon(*item.type, resources);
}

// One routine both reads and writes, so the order of the calls is the layout of the record, and a
// field added later needs a version test around it. An older record skips such a field and leaves
// its default: no potion taken, no mark slots.
void SPlayer::State::Serialize(SStream& stream, int version, SaveNames& names,
                               const GameContent& content) {
  stream.Tag(PlayerTag::Record);
  stream.Tag(PlayerTag::Basics);
  stream.String(name);
  stream.String(faceName);
  stream.Value8(gender);
  hp.Serialize(stream, version);
  mana.Serialize(stream, version);
  experience.Serialize(stream);
  stream.Value32s(money);
  stream.Require(money >= 0 && money <= kMostMoney);
  reputation.Serialize(stream);
  SerializeRace(stream, race);
  if (version >= kPlayerVersionWithPotionFlag) stream.Value8(permanentPotionTaken);

  attributes.Serialize(stream, version);
  skills.Serialize(stream, version);
  spells.Serialize(stream, names);
  quests.Serialize(stream, content.quests);
  belongings.Serialize(stream, names);
  stream.Tag(PlayerTag::Abilities);
  SerializeHeld(stream, abilities, content.abilities);
  stream.Tag(PlayerTag::Diseases);
  SerializeHeld(stream, diseases, content.diseases);
  stream.Tag(PlayerTag::ReadBooks);
  SerializeBooks(stream, readBooks, names, content.itemTypes);
  if (version >= kPlayerVersionWithMarks) marks.Serialize(stream);
  effects.Serialize(stream, names);
}
