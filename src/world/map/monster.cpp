/*
 * Keeps a monster's condition during play and carries it to and from its two stored forms. Mood,
 * facing and mode share the flags byte, and each setter changes just its own bits there. The hit
 * point setters all go through ClampHp, which takes the limit from the type, so the type must be
 * set before they are called. Serialize and SerializeSaved each serve both reading and writing, so
 * the order of their calls is the stored order.
 */
#include "world/map/monster.h"

#include <algorithm>
#include <limits>

#include "core/stream/stream.h"
#include "data/monsters/monster_type.h"
#include "world/database/world_index.h"
#include "world/map/bit_field.h"
#include "world/map/presence_mask.h"

namespace {

// Position and width of each field; bit 7 is left for Hurt. Provoked (0x02), facing 2 (0x10) and
// Walking (0x60) together give 0x72.
constexpr BitField kMood{0, 3};
constexpr BitField kFacing{3, 2};
constexpr BitField kMode{5, 2};

constexpr int kVersionWithTwoSpareBytes = 65;
constexpr int kVersionWithFacing = 70;
constexpr int kVersionWithoutHp = 71;
constexpr int kVersionWithContainer = 89;

// The limit also respects the 16 bits of hp, so a type with 40000 hit points gives 32767 instead
// of wrapping in the cast.
int16_t ClampHp(int64_t hp, const SMonsterType& type) {
  const int64_t most = std::min<int64_t>(type.maxHp, std::numeric_limits<int16_t>::max());
  return static_cast<int16_t>(std::clamp<int64_t>(hp, 0, most));
}

}  // namespace

void SMonster::Set(MonsterState state, bool on) { SetFlag(flags, state, on); }

int SMonster::GetFacing() const { return kFacing.Get(flags); }
void SMonster::SetFacing(int facing) { kFacing.Set(flags, facing); }

MonsterMode SMonster::GetMode() const { return static_cast<MonsterMode>(kMode.Get(flags)); }

void SMonster::SetMode(MonsterMode mode, uint8_t ticks) {
  kMode.Set(flags, static_cast<int>(mode));
  Set(MonsterState::Hurt, false);
  animCount = ticks;
}

void SMonster::Flinch() {
  // SetMode clears Hurt, so it has to come before the line that sets it.
  SetMode(MonsterMode::Idle, kHurtTicks);
  Set(MonsterState::Hurt);
}

void SMonster::SetHp(int value) { hp = ClampHp(value, *type); }
void SMonster::AddHp(int amount) { hp = ClampHp(int64_t{hp} + amount, *type); }
void SMonster::SetFullHp() { SetHp(type->maxHp); }

int SMonster::HpPercent() const {
  // Rounds down, so 1 of 300 hit points shows as 0 percent although the monster lives.
  return type->maxHp == 0 ? 0 : std::clamp(hp * 100 / type->maxHp, 0, 100);
}

bool SMonster::IsAggressive() const { return !type->IsPerson() && IsAngry(); }

// Provoked counts only for a type that is hostile by nature, while Aggressive is enough for any
// type.
bool SMonster::IsAngry() const {
  return Has(MonsterState::Aggressive) ||
         (Has(MonsterState::Provoked) && type->Has(MonsterFlag::Hostile));
}

void SMonster::SetAggressive() {
  Set(MonsterState::Provoked, false);
  Set(MonsterState::Aggressive);
}

void SMonster::SetPeaceful() {
  Set(MonsterState::Provoked, false);
  Set(MonsterState::Aggressive, false);
}

bool SMonster::HasPartToPlay() const { return objectId != 0 || !type->talkName.empty(); }

void SMonster::Serialize(SStream& stream, int version, const WorldIndex& index) {
  index.Reference(stream, type);
  if (!stream.Require(type != nullptr)) return;
  // Before version 71 the record holds hit points. Later ones have none, so a monster that is read
  // starts with its type's maximum, which is why the type must come first.
  if (version < kVersionWithoutHp) {
    stream.Value16s(hp);
  } else if (stream.IsReading()) {
    SetFullHp();
  }
  stream.Value8(id);
  stream.Value8(flags);
  stream.Value8(objectId);
  if (version < kVersionWithFacing) {
    // One spare byte below version 65, two from 65 to 69. Facing is then set to north whatever the
    // flags held.
    stream.Skip(version < kVersionWithTwoSpareBytes ? 1 : 2);
    if (stream.IsReading()) SetFacing(0);
  }
  stream.Value8(x);
  stream.Value8(y);
  if (version >= kVersionWithContainer) stream.Value8(containerId);
}

void SMonster::SerializeSaved(SStream& stream) {
  PresenceMask mask(stream,
                    {hp != 0, flags != 0, objectId != 0, containerId != 0, x != 0 || y != 0});
  mask.Next(hp);
  mask.Next(flags);
  mask.Next(objectId);
  mask.Next(containerId);
  mask.Next(x, y);
  if (stream.IsWriting() || type == nullptr) return;
  SetHp(hp);
  // Only the mood of a monster comes back, so it starts idle and unhurt: 0x72 becomes 0x02. A
  // person keeps all its flags.
  if (!type->IsPerson()) flags = static_cast<uint8_t>(kMood.Get(flags));
}
