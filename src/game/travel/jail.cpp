/*
 * Runs a stay in prison from capture to release. SendToJail looks for a prison, and TryPrisonOf
 * records the stay and starts the journey. CheckTerm then waits for the term to end and hands over
 * to ServeSentence, which lets the player out, passes the days and takes the toll. The fields
 * jailed_, arrivalMinute_ and jailName_ carry the stay between these calls and go through
 * Serialize together.
 */
#include "game/travel/jail.h"

#include "core/stream/stream.h"
#include "data/player/player.h"
#include "game/events/event_queue.h"
#include "game/game_context.h"
#include "game/time/game_clock.h"
#include "game/travel/sentence.h"
#include "game/travel/travel.h"
#include "game/window/square_window.h"
#include "script/script_engine.h"
#include "world/database/world_db_set.h"

namespace {

constexpr int kMinutesInCell = 10;

}  // namespace

void Jail::Reset() {
  ClearJailed();
  jailName_.clear();
}

void Jail::Serialize(SStream& stream) {
  stream.Value32(jailed_);
  stream.Value32s(arrivalMinute_);
  stream.String(jailName_);
}

// jailName_ stays, because ServeSentence builds the exit's name from it after this call.
void Jail::ClearJailed() {
  jailed_ = false;
  arrivalMinute_ = 0;
}

void Jail::SendToJail(std::string_view mapName) {
  const SMap* here = window_.GetMap();
  if (!here) return;
  // An empty name means the map that the player is on, and that prison is not announced.
  if (TryPrisonOf(mapName.empty() ? here->name.GetText() : mapName)) {
    if (!mapName.empty()) Announce(context_.worlds.FindMap(mapName));
    return;
  }
  for (const WindowSection& section : window_.Sections()) {
    // Failing that, the maps in the window are tried in order, but only from the surface.
    if (here->IsSurface() && section.map && TryPrisonOf(section.map->name.GetText())) {
      Announce(section.map);
      return;
    }
  }
  events_.AddMessageLine("There's no prison nearby - you're free - at least for a while.",
                         MessageStyle::Emphasised);
}

void Jail::QueueJail(std::string_view mapName) {
  events_.Queue([this, name = std::string(mapName)] { SendToJail(name); });
}

bool Jail::TryPrisonOf(std::string_view mapName) {
  const std::string jailName = std::string(mapName) + "_jail";
  const std::string entry = jailName + "entry";
  // Tested before any field changes, so a failed try leaves the stay as it was. A map called town
  // needs an object town_jailentry, and the exit is town_jailexit.
  if (!window_.GetWorld()->FindObjectByName(entry).instance) return false;
  jailName_ = jailName;
  jailed_ = true;
  arrivalMinute_ = clock_.GetMinutes();
  travel_.BeginTransition(entry, MoveMode::Fall);
  return true;
}

void Jail::Announce(const SMap* town) {
  events_.AddMessageLine(
      town ? FormatText("You're being transported to the prison of %s.", town->title)
           : "You're being transported to a prison.",
      MessageStyle::Plain);
}

void Jail::CheckTerm() {
  if (jailed_ && clock_.Now().MinutesSince(arrivalMinute_) >= kMinutesInCell) ServeSentence();
}

void Jail::ServeSentence() {
  SPlayer& player = context_.player;
  ClearJailed();
  travel_.TeleportTo(jailName_ + "exit", MoveMode::None);
  // Read before ClearCrime below wipes what the length rests on.
  const int days = DaysInPrison(player.GetCrime());
  clock_.PassTime(days * GameTime::kHoursPerDay);

  const Sentence sentence = DrawSentence(player, days, context_.random);
  for (const Attribute attribute : sentence.attributes) player.ChangeAttribute(attribute, -1);
  for (const Skill skill : sentence.skills) player.ChangeSkill(skill, -1);
  events_.QueueMessage(DescribeSentence(sentence, context_.content));
  player.ClearCrime(Report::Yes);
  context_.scripts.SetContextFromPlayer(Trigger::Use, OutputMode::Game);
}
