#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/item.h"
#include "data/items/item_type.h"
#include "data/magic/effect.h"
#include "data/player/active_effects.h"
#include "data/player/attribute_set.h"
#include "data/player/belongings.h"
#include "data/player/experience.h"
#include "data/player/known_spells.h"
#include "data/player/mark_slots.h"
#include "data/player/new_character.h"
#include "data/player/player_links.h"
#include "data/player/quest_journal.h"
#include "data/player/reputation.h"
#include "data/player/skill_set.h"
#include "data/player/stat.h"
#include "data/player/vital_pool.h"

class SRandom;
class SResourceDir;
struct GameContent;
struct SMonsterType;

enum class MoneySource { Received, Found };
enum class Trade { PlayerPays, PlayerIsPaid };

// A spell as it reaches the player.
struct IncomingSpell {
  int skill = 0;          // The caster's.
  bool noResist = false;  // The player's own spell, which magic resistance mostly lets through.
  int side = 0;           // Where it comes from.
  bool areaOnly = false;  // It struck nearby, so only effects with a radius act.
};

// A monster's blow or missile as it reaches the player.
struct IncomingAttack {
  int damage = 0;  // As the monster rolled it, before weather and armour.
  int side = PlayerView::kNoSide;
  bool missile = false;
  std::span<const SEffect> effects;  // The monster type's; those that act on a strike may.
};

// The player character. Its state lies in pieces that know nothing of each other; this class holds
// the rules that span them and tells the player what happened. Names handed in are script names,
// and one that the worlds lack does nothing. The source files follow the groups below.
class SPlayer {
 public:
  static constexpr int kMostMoney = 1'000'000'000;

  SPlayer(const GameContent& content, SRandom& random);
  SPlayer(const SPlayer&) = delete;
  SPlayer& operator=(const SPlayer&) = delete;

  void Connect(const PlayerLinks& links) { links_ = links; }

  // Life cycle

  // Lets go of everything that points into the content tables. Call it before they are reset.
  void DropContent();
  // Does nothing unless `worldPrefix`, the current world's, is that of the base world ("base_").
  void ResetToDefaults(std::string_view worldPrefix);
  // After ResetToDefaults. The caller then passes time to GetStartTime and goes to GetStartPlace.
  void StartNewGame(const NewCharacter& character);
  std::string_view GetStartTime() const;   // As "3pm".
  std::string_view GetStartPlace() const;  // The name of a map object.
  void Save(SStream& stream, SaveNames& names);
  // A damaged record leaves the player as it was.
  [[nodiscard]] bool Load(SStream& stream, int version, SaveNames& names);
  void LoadItemIcons(SResourceDir& resources) const;

  // Who the player is

  const std::string& GetName() const { return state_.name; }
  void SetName(std::string_view name) { state_.name = name; }
  const std::string& GetFaceName() const { return state_.faceName; }
  void SetFaceName(std::string_view faceName) { state_.faceName = faceName; }
  bool IsMale() const { return state_.gender != Gender::Female; }
  Race GetRace() const { return state_.race; }
  bool IsRace(Race race) const { return state_.race == race; }
  bool IsUndeadRace() const { return IsRace(kUndeadRace); }
  std::string_view GetRaceName() const;
  std::string_view GetRaceScriptName() const;

  // Hit points and mana. The gauges follow every change.

  int GetHp() const { return state_.hp.Get(); }
  int GetMaxHp() const { return GetMaxHpEx().value; }
  Stat GetMaxHpEx() const;
  int GetHpPercent() const { return state_.hp.GetPercent(GetMaxHp()); }
  void SetHp(int value, Report report = Report::No);
  void ChangeHp(int delta, Report report = Report::No, Overflow overflow = Overflow::Forbid);
  void RestoreHp(Report report = Report::No);

  int GetMana() const { return state_.mana.Get(); }
  int GetMaxMana() const { return GetMaxManaEx().value; }
  Stat GetMaxManaEx() const;
  int GetManaPercent() const { return state_.mana.GetPercent(GetMaxMana()); }
  void SetMana(int value, Report report = Report::No);
  void ChangeMana(int delta, Report report = Report::No, Overflow overflow = Overflow::Forbid);
  void RestoreMana(Report report = Report::No);

  // Experience

  int GetLevel() const { return state_.experience.GetLevel(); }
  uint32_t GetXp() const { return state_.experience.GetXp(); }
  uint32_t GetNextLevelXp() const { return state_.experience.GetNextLevelXp(); }
  uint32_t GetRestorableXp() const { return state_.experience.GetRestorableXp(); }
  bool HasSavedXp() const { return GetRestorableXp() != 0; }
  void AddXp(int amount, Report report = Report::No);
  void LoseXp(int amount, Report report, XpLoss loss);
  // A level lost with the experience comes back only at the next gain or loss.
  void RestoreXp(Report report = Report::No);
  // One potion with a permanent effect is allowed for each level; the drinker notes it here.
  bool HasTakenPermanentPotion() const { return state_.permanentPotionTaken; }
  void NotePermanentPotion() { state_.permanentPotionTaken = true; }

  // Money

  int GetMoney() const { return state_.money; }
  // False for a negative amount.
  bool HasMoney(int amount) const { return amount >= 0 && state_.money >= amount; }
  void AddMoney(int amount, Report report = Report::No, MoneySource source = MoneySource::Received);
  void RemoveMoney(int amount, Report report = Report::No);
  // The price after the player's bargaining.
  int GetTradeValue(int price, Trade trade) const;

  // Attributes and skills. One that is not valid, and the skill barred to the race, reads as 0 and
  // cannot be changed.

  // Base values, points to spend and raises allowed.
  const AttributeSet& GetAttributes() const { return state_.attributes; }
  int GetAttribute(Attribute attribute) const { return GetAttributeParts(attribute).value; }
  Stat GetAttributeParts(Attribute attribute) const;
  int GetAttributeByName(std::string_view name) const;
  void ChangeAttribute(Attribute attribute, int delta, Report report = Report::No);
  void ChangeAttributeByName(std::string_view name, int delta, Report report = Report::No);
  // The caller makes sure that a point and a raise are left.
  void SpendAttributePoint(Attribute attribute);
  // Undoes that.
  void RefundAttributePoint(Attribute attribute);
  int GetAlcoholLevel() const { return state_.effects.GetAlcoholLevel(); }
  bool IsDrunk() const;

  // The same for the skills, and which of them are the class's.
  const SkillSet& GetSkills() const { return state_.skills; }
  Skill GetBarredSkill() const { return IsUndeadRace() ? Skill::HealMagic : Skill::UndeadMagic; }
  int GetSkill(Skill skill) const { return GetSkillParts(skill).value; }
  Stat GetSkillParts(Skill skill) const;
  int GetSkillByName(std::string_view name) const;
  // Of script names joined by commas; empty when none is above 0.
  std::string_view GetHighestSkillName(std::string_view list) const;
  void ChangeSkill(Skill skill, int delta, Report report = Report::No);
  void ChangeSkillByName(std::string_view name, int delta, Report report = Report::No);
  bool CanTrainSkill(Skill skill) const;
  // Answers the cost. The caller makes sure that the points and a raise are left.
  int UseTrainingPoint(Skill skill);
  // Undoes that.
  void RefundTrainingPoint(Skill skill);
  // The most used skills rise by themselves at the next level.
  void CountSkillUse(Skill skill);

  // Spells, quests, books and marked positions

  std::span<const SSpell* const> GetSpells(SpellSchool school) const {
    return state_.spells.OfSchool(school);
  }
  bool KnowsSpell(std::string_view name) const;
  bool KnowsAnySpell() const { return state_.spells.KnowsAny(); }
  void LearnSpell(std::string_view name, Report report = Report::No);
  void ForgetSpell(std::string_view name, Report report = Report::No);
  // Healing is barred to the undead, and undead magic to the living.
  bool CanUseSpellSchool(const SSpell& spell) const;
  bool CanCastSpellByName(std::string_view name) const;
  bool CanUseItemSpell(const SItem& item) const;
  // The same, and it has charges left.
  bool CanCastFromItem(const SItem& item) const;
  void ExecuteSpell(std::string_view name, int skill) const;

  std::span<const SPlayerQuest> GetQuests() const { return state_.quests.GetAll(); }
  const SPlayerQuest* FindQuest(std::string_view name) const { return state_.quests.Find(name); }
  bool HasQuest(std::string_view name) const { return FindQuest(name) != nullptr; }
  bool IsQuestSolved(std::string_view name) const;
  bool IsQuestFailed(std::string_view name) const;
  void AddQuest(std::string_view name, Report report = Report::No);
  void SetQuestState(std::string_view name, QuestOutcome outcome, Report report = Report::No);
  void RemoveQuest(std::string_view name, Report report = Report::No);

  // The books read, by the name of their item type.
  bool KnowsName(std::string_view name) const;
  void AddKnownName(std::string_view name);

  // Makes as many slots as intelligence allows.
  void EnsureMarkSlots();
  std::span<const SMarkedPosition> GetMarkSlots() const { return state_.marks.GetAll(); }
  void SetMarkSlot(int index, SMarkedPosition position);
  bool HasMarkedPosition() const { return state_.marks.HasMarkedPosition(); }

  // Diseases, abilities, fame and crime

  std::span<const SDisease* const> GetDiseases() const { return state_.diseases; }
  // Without a name: any disease.
  bool HasDisease(std::string_view name = {}) const;
  // The display name; empty in good health.
  std::string_view GetFirstDiseaseName() const;
  void Infect(std::string_view name, Report report = Report::No);
  void Cure(std::string_view name, Report report = Report::No);

  std::span<const SAbility* const> GetAbilities() const { return state_.abilities; }
  bool HasAbility(std::string_view name) const;
  void GainAbility(std::string_view name, Report report = Report::No);
  void LoseAbility(std::string_view name, Report report = Report::No);

  int GetFame() const { return state_.reputation.GetFame(); }
  std::string_view GetFameTitle() const { return state_.reputation.GetFameTitle(); }
  bool IsGood() const { return GetFame() >= 0; }
  bool IsEvil() const { return !IsGood(); }
  void ChangeFame(int delta, Report report = Report::No);

  int GetCrime() const { return state_.reputation.GetCrime(); }
  int GetFine() const { return state_.reputation.GetFine(); }
  bool CanPayFine() const { return HasMoney(GetFine()); }
  void AddCrime(int delta, Report report = Report::No);
  void ClearCrime(Report report = Report::No);

  // Items. Weights are in hundredths.

  // To take an item out use RemoveFromInventory, for a slot may point at it.
  SItemContainer& GetInventory() { return state_.belongings.GetPack(); }
  const SItemContainer& GetInventory() const { return state_.belongings.GetPack(); }
  // Null outside the list.
  SItem* GetInventoryItem(int index) const { return GetInventory().GetAt(index); }
  int CountItemsNamed(std::string_view typeName) const;
  bool HasLockpick() const;
  bool HasEnchantableItem() const;
  int GetInventoryWeight() const { return state_.belongings.GetWeight(); }
  int GetCarryCapacity() const;
  bool IsOverloaded() const { return GetInventoryWeight() > GetCarryCapacity(); }

  // In all of these money goes to the purse. Those that make items answer the last one, or null.
  SItem* AddItems(const SItemType& type, int count);
  void AddFoundItems(std::unique_ptr<SItem> item);
  SItem* ReportItemsFound(std::string_view typeName, int count, Report report = Report::No);
  SItem* ReportItemsReceived(std::string_view typeName, int count, Report report = Report::No);

  // All or none.
  void ReportItemsLost(std::string_view typeName, int count, Report report = Report::No);
  // As many of them as there are.
  void RemoveItemsByCount(const SItemType& type, int count);
  // Takes it off first. The item is destroyed unless the caller keeps it.
  std::unique_ptr<SItem> RemoveFromInventory(const SItem& item);
  static void UseItemCharge(SItem& item);
  // Destroys an item that has no charges or units left, and says so.
  bool RemoveItemIfSpent(const SItem& item);

  bool HasFoodAndWater() const;
  void ConsumeFoodAndWater();
  void CreateFood();

  // Equipment

  SItem* GetEquipped(EquipSlot slot) const { return state_.belongings.GetEquipped(slot); }
  SItem* GetFirstHandItem() const { return GetEquipped(EquipSlot::Weapon); }
  // The second item of an attack: the quiver of a launcher, else the weapon in the other hand.
  SItem* GetWeaponItem() const;
  bool IsEquipped(const SItem& item) const;
  bool CanEquip(const SItem& item) const;
  // For an item of the inventory. It does not ask CanEquip.
  void SetEquipmentSlot(SItem& item, Hand hand = Hand::First);
  void ClearEquipmentSlot(const SItem& item);
  // Needed from outside only after a worn item's effects were changed.
  void RecalcEquipment();

  int GetArmorClass() const { return GetArmorClassEx().value; }
  Stat GetArmorClassEx(int shieldFactor = 1) const;
  int GetOutfitValue() const { return GetOutfitValueEx().value; }
  Stat GetOutfitValueEx() const;
  std::string_view GetOutfitWord() const;

  // A minute's wear of the boots.
  void TickItemWear();

  // Active effects and resistances (in percent)

  const ActiveEffects& GetEffects() const { return state_.effects; }
  int GetPoison() const { return state_.effects.GetTotal(PlayerEffectKind::Poison).value; }
  int GetFortifyMagic() const {
    return state_.effects.GetTotal(PlayerEffectKind::FortifyMagic).value;
  }
  bool HasMagicImmunity() const { return state_.effects.Has(PlayerEffectKind::MagicImmunity); }
  bool IsParalyzed() const { return state_.effects.Has(PlayerEffectKind::Paralysis); }
  bool IsCursed() const { return state_.effects.Has(PlayerEffectKind::Curse); }

  // With 0 turns it does not run out. A kind that cannot stay on the player is ignored.
  void AddEffect(EffectSourceType sourceType, EffectSource source, int value, int turns,
                 EffectKind kind, int param = 0, std::string_view text = {});
  // These three spare the effects of worn items, diseases and abilities.
  void RemoveEffectsOfKind(EffectKind kind);
  void Dispel();
  void ExpireEffects(int minutes);

  Stat GetMagicResistance() const;
  Stat GetPoisonResistance() const;
  Stat GetParalysisResistance() const;
  Stat GetDiseasesResistance() const;
  Stat GetDiseaseResistance(std::string_view name) const;

  // Ailments, each with a roll against its resistance, which also lessens the amount

  void TryPoison(int amount);
  void TryCurse(int turns);
  void TryParalyze(int turns);
  // These two answer the lessened amount even when the player resists.
  int TryDrainHp(int amount);
  int TryDrainMana(int amount);
  void TryInfect(std::string_view name);
  void TryLevelDrop();

  // Fighting

  DamageRange GetDamageRange() const;
  // The damage of one blow or shot. Against a monster it also wears the weapons, which may break
  // and leave their slots, and trains their skills.
  int OnMeleeHit(const SMonsterType* monster);
  // Answers the hit points drained, which are the monster's to gain.
  [[nodiscard]] int OnHitByAttack(const IncomingAttack& attack);
  // A blow that the armour stops may still graze.
  int PierceArmor(int damage, int armorClass);
  void TakeDamage(int damage, int side);

  // Potions, spells and poison

  // The item is not used up here.
  void ApplyItemEffects(const SItem& item);
  void ApplySpellEffects(const SSpell& spell, const IncomingSpell& incoming);
  void Drink(int amount, const SItemType& source);
  // Poison never takes the last hit point.
  void ApplyPoisonTick();

 private:
  // All that a saved game holds, at a new player's defaults.
  struct State {
    std::string name = "Player";
    std::string faceName = "bres_head34";
    Gender gender = Gender::Male;
    Race race = Race::Etherim;
    VitalPool hp{100};
    VitalPool mana{100};
    Experience experience;
    bool permanentPotionTaken = false;
    int32_t money = 100;
    AttributeSet attributes;
    SkillSet skills;
    KnownSpells spells;
    QuestJournal quests;
    Belongings belongings;
    std::vector<const SAbility*> abilities;
    std::vector<const SDisease*> diseases;
    std::vector<std::string> readBooks;
    Reputation reputation;
    MarkSlots marks;
    ActiveEffects effects;

    void Serialize(SStream& stream, int version, SaveNames& names, const GameContent& content);
  };

  // `base` plus the effects of the kind; drink counts as modifying it.
  Stat WithEffects(int base, PlayerEffectKind kind, std::string_view text = {}) const;
  Stat GetFortifiedAttribute(Attribute attribute) const;
  bool CanHaveSkill(Skill skill) const { return IsValid(skill) && skill != GetBarredSkill(); }
  void ShowHpGauge() const;
  void ShowManaGauge() const;
  void ChangeMoney(int64_t delta);

  void CheckLevel();
  // Answers the skills that rose by use.
  std::vector<Skill> GrantLevel();

  void ApplyDiseases();
  void ApplyAbilities();
  // What an ailment comes to, or 0 when the player shakes it off.
  int RollAilment(int amount, int resistance);

  SItem* ReportItemsGained(std::string_view typeName, int count, Report report,
                           std::string_view verb);
  const SItem* FindUsable(ComestibleType kind) const;

  DamageRange GetFirstHandRange() const;
  // The weapon in the other hand, if it takes part in an attack.
  SItem* GetSecondWeapon() const;
  DamageRange HalveIfOverloaded(DamageRange range) const;
  DamageRange StrikeWithWeapons();
  void CountAttackSkillUses();
  // Answers whether the shield took the blow.
  bool WearOnHit(int wear, int side);
  int GetArmorClassForHit(bool shieldTookBlow);
  // Answers the hit points drained.
  int SufferStrikeEffect(const SEffect& effect, int damage);
  void CheckItemBroke(SItem& item, int wear);

  class SpellImpact;
  void ApplyPotionEffect(const SEffect& effect, const SItemType& potion);
  // The cures that potions and spells have in common; any other effect does nothing.
  void ApplyCure(const SEffect& effect);
  // For an effect on hit points: unholy ones heal the undead, the others the living.
  bool IsHealedBy(EffectKind kind) const;
  // All hit points but the last.
  int GetSpareHp() const { return std::max(GetHp() - 1, 0); }

  const GameContent& content_;
  SRandom& random_;
  PlayerLinks links_;
  State state_;
};
