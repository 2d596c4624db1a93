/*
 * Decides whether a person will talk, picks the price factor, and reads or writes the person's
 * record. CanTalk leaves its verdict in willing, which IsWilling reports until the next call, so
 * it has to run before anyone asks. In the record, the text pairs and the person's own talk list
 * each follow a byte that tells whether they are present.
 */
#include "data/people/npc.h"

#include "data/content.h"
#include "data/player/player.h"
#include "data/talk/talk_table.h"

namespace {

constexpr uint8_t kTextPairTag = 41;
constexpr uint8_t kPersonTag = 42;
constexpr int kVersionWithInterior = 49;
constexpr int kVersionWithWelcome = 56;
constexpr int kVersionWithOpenHours = 57;
constexpr int kVersionWithExtraByte = 67;
constexpr int kVersionWithLootClass = 69;
constexpr int kVersionWithPriceGlobal = 81;
constexpr int kVersionWithCardBet = 104;

// Everyone talks to a player with this much fame or personality.
constexpr int kWinningFame = 50;
constexpr int kWinningPersonality = 40;
constexpr int kLeastPersonality = 10;

void SerializeTextPairs(SStream& stream, std::vector<SNpcTextPair>& pairs) {
  // Matters for writing only; on reading, the stored byte replaces it.
  bool present = !pairs.empty();
  stream.Value8(present);
  if (present) stream.List16(pairs, [&](SNpcTextPair& pair) { pair.Serialize(stream); });
}

void SerializeTalk(SStream& stream, int version, std::unique_ptr<STalkTable>& talk,
                   const STalkTable& worldTalks) {
  bool present = talk != nullptr;
  stream.Value8(present);
  if (!present) return;
  if (stream.IsReading()) talk = std::make_unique<STalkTable>();
  talk->SerializeList(stream, version, TalkForm::World);
  // The world's talks are used on reading alone, to connect the list that was just read.
  if (stream.IsReading()) talk->LinkTo(worldTalks);
}

}  // namespace

void SNpcTextPair::Serialize(SStream& stream) {
  stream.Tag(kTextPairTag);
  // text2 comes first in the record; swapping these calls would exchange the two texts of stored
  // people.
  stream.String(text2);
  stream.String(text1);
}

SNpc::SNpc() = default;
SNpc::SNpc(SNpc&& other) noexcept = default;
SNpc& SNpc::operator=(SNpc&& other) noexcept = default;
SNpc::~SNpc() = default;

void SNpc::CanTalk(const SPlayer& player, bool night) {
  const int personality = player.GetAttributes().GetBase(Attribute::Personality);
  // Either one is enough and overrides everything below: crime, race and the hour.
  if (player.GetFame() >= kWinningFame || personality >= kWinningPersonality) {
    willing = true;
    return;
  }
  const bool respectable = player.GetFame() >= 0 && player.GetCrime() == 0;
  // Night turns away living players only. For a living player with no fame, no crime and
  // personality 10, a talksToUndead of 0 gives true by day and false by night.
  const bool welcome = player.IsUndeadRace() ? talksToUndead == 1 : talksToUndead != 1 && !night;
  willing = respectable && welcome && personality >= kLeastPersonality;
}

int SNpc::GetPriceFactor(const GameContent& content) const {
  // A global of 0 or less leaves the person's own factor in force; 15 would mean one and a half
  // times the list price.
  const int scripted = content.globals.GetNumber(priceGlobal);
  return scripted > 0 ? scripted : priceFactor;
}

void SNpc::Serialize(SStream& stream, int version, const STalkTable& talks) {
  stream.Tag(kPersonTag);
  stream.Name(name);
  stream.String(displayName);
  stream.String(extraText);
  stream.String(faceName);
  if (version >= kVersionWithInterior) stream.String(interiorName);
  if (version >= kVersionWithWelcome) stream.String(welcomeText);
  if (version >= kVersionWithPriceGlobal) stream.String(priceGlobal);
  stream.Value32s(maxPayment);
  if (version >= kVersionWithLootClass) stream.Value8(lootClass);
  stream.Value16(categories);
  stream.Value8(talksToUndead);
  stream.Value8(priceFactor);
  stream.Value8(trainedSkill);
  stream.Value8(trainingLimit);
  stream.Value8(enchantPower);
  stream.Value8(services);
  if (version >= kVersionWithCardBet) stream.Value16(maxCardBet);
  SerializeTextPairs(stream, textPairs);
  SerializeTalk(stream, version, talk, talks);
  if (version >= kVersionWithOpenHours) stream.Value8(openHours);
  if (version >= kVersionWithExtraByte) stream.Value8s(extraByte);
  // Needs services, which is read after the skill. An invalid skill is accepted in a person who
  // trains nobody.
  stream.Require(IsValid(trainedSkill) || !Offers(Service::Training));
}
