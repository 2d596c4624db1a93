#pragma once

#include <string_view>
#include <utility>

#include "data/people/npc.h"
#include "game/roles/other_screens.h"
#include "game/roles/screen_roles.h"
#include "game/roles/square_ahead.h"
#include "ui/state_code.h"
#include "ui/state_params.h"
#include "world/roles/monster_actions.h"
#include "world/roles/object_actions.h"

class GameClock;
class GameView;
class MessageBoxQueue;
class SItemContainer;
class SState;
class ScreenPresence;
class SquareEvents;
class SquarePlacement;
class SquareWindow;
class ViewBuilder;
struct GameContext;
struct PlayerPosition;
struct SMonster;
struct WorldContext;

// The player's use of things and people, as far as it leads to the inventory or a conversation.
class Interaction final : public ObjectActions,
                          public Visits,
                          public PersonTalk,
                          public OtherScreens,
                          public SquareAhead {
 public:
  Interaction(const GameContext& context, SState& screen, WorldContext& world,
              ScreenPresence& presence, PlayerPosition& position, GameClock& clock,
              MessageBoxQueue& messages, GameView& view, SquareWindow& window,
              SquarePlacement& placement, ViewBuilder& builder, SquareEvents& squareEvents)
      : context_(context),
        screen_(screen),
        world_(world),
        presence_(presence),
        position_(position),
        clock_(clock),
        messages_(messages),
        view_(view),
        window_(window),
        placement_(placement),
        builder_(builder),
        squareEvents_(squareEvents) {}

  void Reset();
  // After a conversation.
  void ForgetPasserBy() { passerBy_ = {}; }

  void UseAhead(int direction, int slot) override;
  // False when nothing lies on the player's square.
  bool OpenPileHere();
  // Opens the inventory over the player's square.
  [[nodiscard]] StateCode CmdBag();
  // Tells the object of the script engine's context that the items of its container have changed.
  void RunItemEvents(SMap& map) override;

  void TalkToPerson(SMap& map, SResourceEx* instance, SMonster& monster) override;
  void StartConversationByName(std::string_view personName) override;
  [[nodiscard]] bool TakeCityDoorMark() override;

  // Suspends the game screen for another when its event ends (ScreenPresence::TakeSwitch).
  void SwitchTo(StateCode screen, const StateParams& params) override;

  void OpenContainer(SMap& map, SResourceEx* instance) override;
  bool KnockCityDoor(SMap& map, SResourceEx* instance, const SMapObjectType& type,
                     Knock knock) override;
  void MarkEnteredByCityDoor() override { enteredByCityDoor_ = true; }

 private:
  SItemContainer* PileHere() const;
  void PrepareInventory();
  bool PrepareMonsterTalk(const SMonster& monster);
  void SwitchToConversation(SMap* map, SNpc& person, SResourceEx* object);

  const GameContext& context_;
  SState& screen_;
  WorldContext& world_;
  ScreenPresence& presence_;
  PlayerPosition& position_;
  GameClock& clock_;
  MessageBoxQueue& messages_;
  GameView& view_;
  SquareWindow& window_;
  SquarePlacement& placement_;
  ViewBuilder& builder_;
  SquareEvents& squareEvents_;
  SNpc passerBy_;  // stands in for a person who has no record of their own
  bool enteredByCityDoor_ = false;
};
