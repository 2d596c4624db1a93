/*
 * Turns what the player or a script does to doors, people, containers and squares into a switch to
 * the inventory or a conversation. Talks set the script engine's context before they switch, so
 * the conversation starts with the right person and object. SwitchTo passes the request to
 * ScreenPresence, while CmdBag returns the new state to its caller instead. A creature without a
 * record of its own speaks through passerBy_, which the conversation holds by pointer, so it must
 * stay untouched until the talk is over.
 */
#include "game/interaction/interaction.h"

#include <memory>
#include <utility>

#include "core/sound/sound_table.h"
#include "data/content.h"
#include "data/roles/message_box_queue.h"
#include "game/game_context.h"
#include "game/interaction/person_in_front.h"
#include "game/interaction/square_events.h"
#include "game/motion/player_position.h"
#include "game/panel/game_view.h"
#include "game/screen_presence.h"
#include "game/time/game_clock.h"
#include "game/window/placement.h"
#include "game/window/square_window.h"
#include "game/window/view_builder.h"
#include "script/script_engine.h"
#include "ui/state.h"
#include "world/map/map.h"

namespace {

// What any creature says that has no more words of its own.
constexpr std::string_view kCommonTalk = "bres_monster";

// A person who fails this test is treated like nobody at all: a knock and a talk both get
// kNoAnswer.
bool HasSomethingToOffer(const SNpc& person) {
  return person.talk || person.GetServices() != 0 || !person.interiorName.empty();
}

// Empty when the door opens.
std::string_view RefusalAtDoor(const SNpc* person, bool night) {
  if (!person || !HasSomethingToOffer(*person)) return Interaction::kNoAnswer;
  // Opening hours count only for an interior; a person without one can be talked to at the door
  // day and night.
  if (person->interiorName.empty() || person->IsOpen(night)) return {};
  return night ? "It's closed in the night-time." : "It's closed in the day-time.";
}

}  // namespace

void Interaction::Reset() {
  ForgetPasserBy();
  enteredByCityDoor_ = false;
}

void Interaction::UseAhead(int direction, int slot) {
  const Point here = position_.square;
  // The person found here is in slot 0, so the first monster layer is enough, and no side is
  // named.
  if (PersonInFrontOnOwnSquare(position_, window_, world_)) {
    squareEvents_.RunSquareEvents({Trigger::Use, kFirstMonsterLayer, here});
    return;
  }
  // Slot 0 leaves out the second monster; another slot asks for both layers, and the second
  // monster then goes first. The side is the one that faces the player: a use to the north (0)
  // meets the south side (2) of the square ahead.
  const SquareLayers layers = kObjectLayers | (slot == 0 ? kFirstMonsterLayer : kMonsterLayers);
  squareEvents_.RunSquareEvents(
      {Trigger::Use, layers, here + StepOf(direction), OppositeDirection(direction)});
}

void Interaction::OpenContainer(SMap& map, SResourceEx* instance) {
  SItemContainer* container = instance ? map.FindContainerById(instance->containerId) : nullptr;
  if (!container) return;
  PrepareInventory();
  SwitchTo(StateCode::Inventory,
           InventoryParams{InventoryParams::Mode::Container, container, instance, &map});
}

SItemContainer* Interaction::PileHere() const {
  const Point here = position_.square;
  const SMapSquare* square = window_.GetSquare(here);
  return square ? window_.GetContainerAt(here, square->containerId) : nullptr;
}

bool Interaction::OpenPileHere() {
  SItemContainer* pile = PileHere();
  if (!pile) return false;
  SMap& map = *window_.GetMap();
  PrepareInventory();
  SwitchTo(StateCode::Inventory,
           InventoryParams{InventoryParams::Mode::Container, pile, nullptr, &map});
  return true;
}

StateCode Interaction::CmdBag() {
  SItemContainer* pile = PileHere();
  // A bare square gets a container here, where OpenPileHere would give up.
  if (!pile) pile = placement_.AddContainerAt(position_.square);
  SMap& map = *window_.GetMap();
  PrepareInventory();
  return screen_.SuspendFor(StateCode::Inventory,
                            InventoryParams{InventoryParams::Mode::Bag, pile, nullptr, &map});
}

// What lies on the player's square, or on a shelf that faces it, is drawn anew on the way back.
void Interaction::PrepareInventory() {
  view_.CaptureViewThumbnail();
  context_.sounds.PlaySound("bsnd_bagopen");
  builder_.QueueSquareUpdate({position_.square});
}

void Interaction::RunItemEvents(SMap& map) {
  const std::optional<WindowPlace> place = context_.scripts.GetContext().place;
  // The place comes from the context that the last event or talk left behind. It counts in window
  // squares, so it is used only while that square still belongs to the map whose items changed.
  if (!place || window_.GetMapOfSquare(place->at) != &map) return;
  squareEvents_.RunSquareEvents({Trigger::ItemChange, kObjectLayers, place->at, place->side});
}

bool Interaction::KnockCityDoor(SMap& map, SResourceEx* instance, const SMapObjectType& type,
                                Knock knock) {
  SNpc* person = instance ? context_.content.people.FindByName(instance->text) : nullptr;
  const std::string_view refusal = RefusalAtDoor(person, clock_.Now().IsNight());
  // Without a person there is always a refusal; the test says so to the reader as well.
  if (!person || !refusal.empty()) {
    // A quiet knock still shows the refusal, only without the sound.
    messages_.QueueMessage(
        refusal, knock == Knock::Quiet ? MessageBoxQueue::kNoSound : MessageBoxQueue::kUsualSound);
    return false;
  }
  // The instance cannot be null here, because the person was found through its text.
  context_.scripts.SetContext(Trigger::Use, instance, map, nullptr, &type,
                              window_.SquareOfObject(map, *instance), OutputMode::Conversation);
  SwitchToConversation(&map, *person, instance);
  return true;
}

void Interaction::TalkToPerson(SMap& map, SResourceEx* instance, SMonster& monster) {
  SNpc* person = context_.content.people.FindByName(monster.type->talkName);
  // A record with nothing to offer ends in kNoAnswer even if the creature's type has a talk, for
  // the second branch is only for those without a record.
  if (person && HasSomethingToOffer(*person)) {
    context_.scripts.SetContextEx(Trigger::Use, instance, map, monster, person,
                                  OutputMode::Conversation);
    SwitchToConversation(&map, *person, instance);
  } else if (!person && PrepareMonsterTalk(monster)) {
    context_.scripts.SetContextFromObject(Trigger::Use, instance, map, monster,
                                          OutputMode::Conversation);
    SwitchToConversation(&map, passerBy_, instance);
  } else {
    messages_.QueueMessage(kNoAnswer, MessageBoxQueue::kUsualSound);
  }
}

bool Interaction::PrepareMonsterTalk(const SMonster& monster) {
  const STalkTable& talks = context_.content.talks;
  std::shared_ptr<STalk> own = talks.FindByName(monster.type->name.GetText());
  // Without a talk under its own name a creature says nothing, not even the common one, and
  // passerBy_ stays as it was.
  if (!own) return false;
  passerBy_.displayName = monster.type->displayName;
  passerBy_.talk = std::make_unique<STalkTable>();
  passerBy_.talk->openings.push_back(std::move(own));
  // The common talk goes in last, so the creature's own comes first among the openings.
  if (std::shared_ptr<STalk> common = talks.FindByName(kCommonTalk)) {
    passerBy_.talk->openings.push_back(std::move(common));
  }
  return true;
}

void Interaction::StartConversationByName(std::string_view personName) {
  SNpc* person = context_.content.people.FindByName(personName);
  if (!person) return;
  // No object takes part in a talk that is started by name.
  context_.scripts.ResetContext(Trigger::Use, nullptr, person, OutputMode::Conversation);
  SwitchToConversation(window_.GetMap(), *person, nullptr);
}

void Interaction::SwitchToConversation(SMap* map, SNpc& person, SResourceEx* object) {
  SwitchTo(person.interiorName.empty() ? StateCode::Conversation : StateCode::Interior,
           PersonParams{&person, object, map});
}

void Interaction::SwitchTo(StateCode screen, const StateParams& params) {
  // A script that runs for the inventory or a conversation cannot open a second one over it.
  if (presence_.IsOnScreen()) presence_.AskFor(screen_.SuspendFor(screen, params));
}

// Reading the mark clears it, so one entry by a city door is answered with true only once.
bool Interaction::TakeCityDoorMark() { return std::exchange(enteredByCityDoor_, false); }
