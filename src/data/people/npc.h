#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/names/name.h"
#include "data/items/item_kinds.h"
#include "data/tables/content_table.h"
#include "data/talk/talk_table.h"

struct GameContent;
class SItemContainer;
class SItemTypeTable;
class SPlayer;
class SRandom;

// The bits of SNpc::services.
enum class Service : uint8_t {
  Shop = 0x01,
  Training = 0x02,
  Enchanting = 0x04,
  Repair = 0x08,
  Room = 0x20,  // Offered only in an interior.
  Cards = 0x40,
};

// Stored with a person, but no rule reads it.
struct SNpcTextPair {
  std::string text1;
  std::string text2;

  void Serialize(SStream& stream);
};

// A named person whom the player talks to, and who may offer services.
struct SNpc {
  static constexpr uint8_t kOpenByDay = 0x01;
  static constexpr uint8_t kOpenByNight = 0x02;
  static constexpr int kListPriceFactor = 10;

  SNpc();
  SNpc(SNpc&& other) noexcept;
  SNpc& operator=(SNpc&& other) noexcept;
  ~SNpc();

  SName name;
  std::string displayName;
  std::string faceName;      // An SFace, or a monster base type.
  std::string interiorName;  // An SAnim. With one, the person is met indoors and keeps hours.
  std::string welcomeText;
  std::string priceGlobal;           // A script global that, above 0, replaces priceFactor.
  std::unique_ptr<STalkTable> talk;  // Null for a person with nothing to say.
  int32_t maxPayment = 0;            // The most gold paid for one item; with 0 nothing is bought.
  uint16_t categories = 0;           // What is traded, as GetShopMask bits.
  uint16_t maxCardBet = 10;
  uint8_t openHours = kOpenByDay;
  uint8_t lootClass = 0;                   // Of the shop's stock.
  uint8_t talksToUndead = 1;               // 1: to the undead only. Anything else: to the living.
  uint8_t priceFactor = kListPriceFactor;  // In tenths.
  Skill trainedSkill = Skill::Alchemy;
  uint8_t trainingLimit = 10;  // Trains only while the skill is below this.
  uint8_t enchantPower = 10;   // Enchants up to three times this much storage.
  uint8_t services = 0;        // Service bits.

  // Stored, but no rule reads them.
  std::string extraText;
  std::vector<SNpcTextPair> textPairs;
  int8_t extraByte = 1;

  bool willing = false;  // Set by CanTalk.

  uint8_t GetServices() const { return services; }
  bool Offers(Service service) const { return (services & static_cast<uint8_t>(service)) != 0; }
  bool Trades(ItemCategory category) const { return (categories & GetShopMask(category)) != 0; }
  bool IsOpen(bool night) const { return (openHours & (night ? kOpenByNight : kOpenByDay)) != 0; }

  // Decides, when a conversation opens, whether the person is willing to talk.
  void CanTalk(const SPlayer& player, bool night);
  bool IsWilling() const { return willing; }

  // The subjects that the player can raise now, and the topic that opens a conversation.
  std::vector<SNpcTopicRef> CollectTopics(TalkJudge& judge) const {
    return talk ? talk->CollectTopics(*this, judge) : std::vector<SNpcTopicRef>();
  }
  std::optional<SNpcTopicRef> FindTopic(TalkJudge& judge) const {
    return talk ? talk->FindTopic(*this, judge) : std::nullopt;
  }

  // In tenths of the list price.
  int GetPriceFactor(const GameContent& content) const;

  // Replaces the items of `stock` with new goods. The shop's map object remembers that it was done.
  void RestockShop(SItemContainer& stock, const SItemTypeTable& itemTypes, SRandom& random) const;

  // `talks` is the table of the worlds' conversations, which the person's own list refers to.
  void Serialize(SStream& stream, int version, const STalkTable& talks);
};

// The people of the loaded worlds. LoadFromWorld and WriteToWorld also take the table of talks.
class SNpcTable : public ContentTable<SNpc, SectionTag::People, SectionForm::RecordPerEntry> {};
