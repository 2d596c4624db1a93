/*
 * Sets up a player whose surroundings are all under the test's control: the records come from the
 * Define methods, the rolls from loaded dice, and everything the player reports goes to one
 * audience object. A test defines records, brings the player into the wanted state with the
 * helpers, acts, and then reads the audience. Calls to the audience become short texts or plain
 * public fields; other public fields are the answers it gives when the player asks about the
 * world.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/content.h"
#include "data/player/player.h"
#include "support/loaded_dice.h"

// Plays every role that the player reports to, and writes down what it hears.
class PlayerAudience final : public MessageSink,
                             public MessageBoxQueue,
                             public PlayerView,
                             public PlayerGauges,
                             public PlayerHands,
                             public PlayerSurroundings,
                             public SpellServices {
 public:
  using Texts = std::vector<std::string>;

  // The same object seven times, each converted to the interface that its place in PlayerLinks
  // asks for.
  PlayerLinks Links() { return {this, this, this, this, this, this, this}; }

  // Each answers what has come since it was last asked.
  Texts TakeLines() { return std::exchange(lines_, {}); }
  // Taking the boxes leaves lastSound as it was; it belongs to the box queued last.
  Texts TakeBoxes() { return std::exchange(boxes_, {}); }
  Texts TakeEvents() { return std::exchange(events_, {}); }

  std::string lastSound;
  // Both gauges stay at -1 until the player first sets them, which tells "never reported" from an
  // empty gauge of 0.
  int hpGauge = -1;
  int manaGauge = -1;
  int handRefreshes = 0;
  // This and the fields from `facing` on are set by the test; the player only reads them through
  // the overrides below.
  bool guardRaised = false;
  int facing = 0;
  bool outdoors = false;
  bool night = false;
  int rain = 0;

 private:
  void ShowMessage(std::string_view text, MessageStyle) override { lines_.emplace_back(text); }
  void QueueMessage(std::string_view text, std::string_view soundName) override {
    boxes_.emplace_back(text);
    lastSound = soundName;
  }

  void SetHpGauge(int percent) override { hpGauge = percent; }
  void SetManaGauge(int percent) override { manaGauge = percent; }
  void RefreshHands() override { ++handRefreshes; }
  // The texts are what tests compare: 5 damage from side 2 is written as "hit 5 from 2". All event
  // kinds share one list, so their order can be checked too.
  void QueuePlayerHit(int damage, int side) override {
    events_.push_back(FormatText("hit %d from %d", damage, side));
  }
  void QueuePoisonHit(int damage) override { events_.push_back(FormatText("poison %d", damage)); }
  bool SoundRaisedGuard(int) override { return guardRaised; }

  int GetFacing() const override { return facing; }
  bool IsOutdoors() const override { return outdoors; }
  bool IsNight() const override { return night; }
  int GetRainIntensity() const override { return rain; }

  void CastSpellAtSkill(const SSpell& spell, int skill) override {
    events_.push_back(FormatText("cast %s at %d", spell.displayName, skill));
  }
  void CalmMonstersAround(int distance) override {
    events_.push_back(FormatText("calm %d", distance));
  }
  void QueueSpellEvent(SpellEvent event, int skill) override {
    events_.push_back(FormatText("spell event %d at %d", static_cast<int>(event), skill));
  }

  Texts lines_;
  Texts boxes_;
  Texts events_;
};

// A player at the defaults (attributes 15, skills 10, 100 of 60 hit points) in worlds that hold
// only the player's face and what the test defines. A record's display name is its script name.
class PlayerFixture : public testing::Test {
 protected:
  using Texts = PlayerAudience::Texts;

  // The face is inserted under the name the player already has, so that looking it up in the
  // otherwise empty content finds a record.
  PlayerFixture() {
    player.Connect(audience.Links());
    content.faces.Insert(SFace{SName(player.GetFaceName())});
  }

  template <typename Subtype>
  SItemType& DefineItem(std::string_view name, ItemCategory category, Subtype subtype) {
    // The reference returned is to the stored record, which lets DefineRing() fill in the effects
    // after the insertion.
    return content.itemTypes.types.Insert(SItemType{.name = SName(name),
                                                    .displayName = std::string(name),
                                                    .category = category,
                                                    .subtype = static_cast<uint8_t>(subtype)});
  }

  SSpell& DefineSpell(std::string_view name, std::vector<SEffect> effects = {},
                      SpellSchool school = SpellSchool::Attack) {
    return content.spells.Insert(SSpell{.name = SName(name),
                                        .displayName = std::string(name),
                                        .effects = std::move(effects),
                                        .school = school});
  }

  void DefineDisease(std::string_view name, std::vector<SEffect> effects = {}) {
    content.diseases.Insert(SDisease{SName(name), std::string(name), std::move(effects)});
  }

  void DefineAbility(std::string_view name, std::vector<SEffect> effects = {}) {
    content.abilities.Insert(SAbility{SName(name), std::string(name), std::move(effects)});
  }

  void DefineQuest(std::string_view name) {
    content.quests.Insert(SQuest{SName(name), std::string(name)});
  }

  // A ring whose one effect acts while it is worn.
  SItemType& DefineRing(std::string_view name, SEffect effect) {
    SItemType& ring = DefineItem(name, ItemCategory::Accessory, AccessoryType::Ring);
    // Replaces whatever use class the test gave the effect.
    effect.useClass = UseClass::Constant;
    ring.effects = SEffectList{{std::move(effect)}};
    return ring;
  }

  // The item has to be among the player's items before it can go into a slot. The reference is to
  // that carried item, not to a copy.
  SItem& Wear(const SItemType& type, Hand hand = Hand::First) {
    SItem& item = *player.AddItems(type, 1);
    player.SetEquipmentSlot(item, hand);
    return item;
  }

  // One change may move the base by less than was asked, ten points at most, so this repeats until
  // nothing is missing: from 15 to 40 it asks for 25, 15 and 5 and passes through 25 and 35. The
  // value must be one that the base can reach, as only a difference of zero ends the loop.
  void SetAttribute(Attribute attribute, int value) {
    while (const int missing = value - player.GetAttributes().GetBase(attribute)) {
      player.ChangeAttribute(attribute, missing);
    }
  }

  // One call is enough here: from 10 to 60 it asks for 50 at once.
  void SetSkill(Skill skill, int value) {
    player.ChangeSkill(skill, value - player.GetSkills().GetBase(skill));
  }

  // Adds the effect directly to the player, so the test needs no disease record for it.
  void Afflict(EffectKind kind, int value, int turns = 0) {
    player.AddEffect(EffectSourceType::Ailment, {}, value, turns, kind);
  }

  // Goes through the start of a new game, so it belongs before the other changes a test makes to
  // the player.
  void BecomeUndead() { player.StartNewGame({.race = kUndeadRace}); }

  // The player is built from the content and the dice and linked to the audience, so it is
  // declared last: it is then constructed after them and destroyed before them.
  GameContent content;
  LoadedDice dice;
  PlayerAudience audience;
  SPlayer player{content, dice};
};
