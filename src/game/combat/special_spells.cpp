/*
 * Carries out the spells that need a dialog, a journey or a text. QueueSpellEvent puts a spell on
 * the event queue, and when its turn comes one of the Cast methods checks the map or the player's
 * situation and then acts or queues a refusal. Mark and recall share one dialog, as do recharging
 * and enchanting. Casting at a given skill and calming monsters are passed straight on, without
 * the queue.
 */
#include "game/combat/special_spells.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/player/player.h"
#include "game/actors/monster_rounds.h"
#include "game/actors/nearby_monsters.h"
#include "game/combat/creature_info.h"
#include "game/combat/spell_casting.h"
#include "game/dialogs/game_dialogs.h"
#include "game/events/event_queue.h"
#include "game/events/prompts.h"
#include "game/game_context.h"
#include "game/sound/ambience.h"
#include "game/travel/travel.h"
#include "game/window/square_window.h"
#include "world/database/map_by_name.h"
#include "world/database/world_db.h"

namespace {

// The sections in which the town portal looks for a town, as offsets: ring by ring, the upper and
// lower rows of each before its sides. The centre comes after the first ring.
std::vector<Point> PortalSearchOrder() {
  constexpr int kFarthestRing = 19;
  std::vector<Point> order;
  // Ring 1 gives (-1,-1), (0,-1), (1,-1), then the same three with y = 1, then (-1,0) and (1,0).
  // Up to ring 19 this makes 39 x 39 = 1521 offsets, the centre included.
  for (int ring = 1; ring <= kFarthestRing; ++ring) {
    for (const int y : {-ring, ring}) {
      for (int x = -ring; x <= ring; ++x) order.push_back({x, y});
    }
    for (const int x : {-ring, ring}) {
      // The rows already hold the corners, so the sides leave them out and no offset is listed
      // twice.
      for (int y = 1 - ring; y < ring; ++y) order.push_back({x, y});
    }
    if (ring == 1) order.push_back({0, 0});
  }
  return order;
}

}  // namespace

void SpecialSpells::CastSpellAtSkill(const SSpell& spell, int skill) {
  casting_.CastPlayerSpell({spell, skill});
}

void SpecialSpells::CalmMonstersAround(int distance) { nearby_.SetMoodAround(distance, false); }

void SpecialSpells::QueueSpellEvent(SpellEvent event, int skill) {
  // The event runs after this call has returned, so the kind and the skill are captured by value.
  // The captured `this` must still exist by then.
  events_.Queue([this, event, skill] {
    switch (event) {
      case SpellEvent::Mark: return CastMark();
      case SpellEvent::Recall: return CastRecall();
      case SpellEvent::TownPortal: return CastTownPortal();
      case SpellEvent::RechargeWand: return CastRechargeWand();
      case SpellEvent::Enchant: return CastEnchantItem(skill);
    }
  });
}

void SpecialSpells::QueueCreatureInfo(SMap& map, const SMonster& monster, int magnitude) {
  // A second request is dropped while one is waiting, not put off.
  if (events_.HasEventOfKind(GameEventKind::CreatureInfo)) return;
  // The monster may be gone when the event runs, so it is remembered by name and looked up again
  // then; if it is not found, nothing is shown.
  const auto show = [this, creature = MonsterByName(context_.worlds, map, monster), magnitude] {
    if (const auto [where, found] = creature.Find(context_.worlds); found) {
      events_.QueueMessage(DescribeCreature(context_.content, *where, *found, magnitude));
    }
  };
  events_.Queue(show, GameEventKind::CreatureInfo);
}

bool SpecialSpells::MayTeleport() {
  const bool denied = window_.GetMap()->Has(MapFlag::NoTeleport);
  if (denied) events_.QueueMessage("Teleport magic is denied on this map.");
  return !denied;
}

void SpecialSpells::CastMark() {
  // Mark has a flag of its own, asked first, so a map with both flags gives only one message.
  if (window_.GetMap()->Has(MapFlag::NoMark)) {
    return events_.QueueMessage("Mark is denied on this map.");
  }
  if (!MayTeleport()) return;
  dialogs_.markRecall.Open(SDialogMarkRecall::Mode::Mark);
  prompts_.Show(dialogs_.markRecall, GameMode::MarkRecall);
}

void SpecialSpells::CastRecall() {
  if (!MayTeleport()) return;
  if (!context_.player.HasMarkedPosition()) {
    return events_.QueueMessage("You haven't marked any positions to recall.");
  }
  dialogs_.markRecall.Open(SDialogMarkRecall::Mode::Recall);
  prompts_.Show(dialogs_.markRecall, GameMode::MarkRecall);
}

void SpecialSpells::CastTownPortal() {
  if (!MayTeleport()) return;
  // Cells count from 0 and sections from 1, so this is the section north-west of the player's.
  const Point centre = window_.GetWorld()->GetMapCoords();
  // The first town in this order wins. With map coordinates (4,4) the search begins at section
  // (3,3), and the player's own section, (5,5), comes sixth.
  for (const Point offset : PortalSearchOrder()) {
    if (TeleportToTownPortal(centre + offset)) return;
  }
  events_.QueueMessage("Teleport failed.");
}

bool SpecialSpells::TeleportToTownPortal(Point section) {
  const SWorldDb& world = *window_.GetWorld();
  const SMap* town = world.MapAt(section.x, section.y);
  if (town == nullptr || !town->Has(MapFlag::Town)) return false;
  const std::string portal = town->name.GetText() + "townportal";
  // A town named "oak" needs an object named "oaktownportal". The lookup goes through the whole
  // world, so a find on another map does not count.
  if (world.FindObjectByName(portal).map != town) return false;
  travel_.TeleportTo(portal, MoveMode::Teleport);
  return true;
}

void SpecialSpells::CastRechargeWand() {
  // Asked when the event runs, so a fight that began after the spell was queued still prevents it.
  if (rounds_.IsFighting()) {
    return events_.QueueMessage("You cannot recharge wands when there might be immediate threat.");
  }
  dialogs_.enchant.Open(nullptr, 0, SDialogEnchantItem::Mode::Recharge);
  ShowEnchanting();
}

void SpecialSpells::CastEnchantItem(int magnitude) {
  if (rounds_.IsFighting()) {
    return events_.QueueMessage("You cannot enchant items when there might be immediate threat.");
  }
  // A negative magnitude is raised to 0 before the dialog gets it.
  dialogs_.enchant.Open(nullptr, std::max(magnitude, 0), SDialogEnchantItem::Mode::Enchant);
  ShowEnchanting();
}

void SpecialSpells::ShowEnchanting() {
  // The answer is ignored, so the sounds are updated whatever it was.
  prompts_.Show(dialogs_.enchant, GameMode::Enchanting,
                [this](int /*answer*/) { ambience_.UpdateSounds(); });
}
