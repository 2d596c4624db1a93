/*
 * Declares one class that fills two roles, spell services and creature information, so that their
 * callers can reach dialogs, travel and the event queue without knowing them. The private Cast
 * methods are what the queued events run. It holds only references, and waiting events keep a
 * pointer to it, so it must outlive those events.
 */
#pragma once

#include "core/geometry/geometry.h"
#include "data/roles/spell_services.h"
#include "world/roles/monster_actions.h"

class Ambience;
class EventQueue;
class MonsterRounds;
class NearbyMonsters;
class Prompts;
class SMap;
class SpellCasting;
class SquareWindow;
class Travel;
struct GameContext;
struct GameDialogs;
struct SMonster;

// The spell effects that open a dialog, move the player or show a text. Each waits for its turn
// among the game's events.
class SpecialSpells final : public SpellServices, public CreatureInfo {
 public:
  SpecialSpells(const GameContext& context, EventQueue& events, Prompts& prompts,
                GameDialogs& dialogs, Travel& travel, Ambience& ambience, SquareWindow& window,
                NearbyMonsters& nearby, MonsterRounds& rounds, SpellCasting& casting)
      : context_(context),
        events_(events),
        prompts_(prompts),
        dialogs_(dialogs),
        travel_(travel),
        ambience_(ambience),
        window_(window),
        nearby_(nearby),
        rounds_(rounds),
        casting_(casting) {}

  void CastSpellAtSkill(const SSpell& spell, int skill) override;
  void CalmMonstersAround(int distance) override;
  // The skill matters only to the Enchant event; the others ignore it.
  void QueueSpellEvent(SpellEvent event, int skill) override;
  // Only one at a time.
  void QueueCreatureInfo(SMap& map, const SMonster& monster, int magnitude) override;

 private:
  void CastMark();
  void CastRecall();
  void CastTownPortal();
  void CastRechargeWand();
  void CastEnchantItem(int magnitude);
  void ShowEnchanting();
  // When this returns false it has already queued the refusal, so the caller just returns.
  bool MayTeleport();
  // False when the section has no map, is no town or lacks its portal, so that the search can go
  // on to the next one.
  bool TeleportToTownPortal(Point section);

  const GameContext& context_;
  EventQueue& events_;
  Prompts& prompts_;
  GameDialogs& dialogs_;
  Travel& travel_;
  Ambience& ambience_;
  SquareWindow& window_;
  NearbyMonsters& nearby_;
  MonsterRounds& rounds_;
  SpellCasting& casting_;
};
