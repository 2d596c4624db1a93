/*
 * The base for tests that play in the town. SetUp starts the game and prepares the stranger. A
 * test then either walks to a place with Visit or fills in the stranger and calls MeetStranger.
 * The stranger sits in the first base class, which is built before the game and destroyed after
 * it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/content.h"
#include "data/player/player.h"
#include "game/game_components.h"
#include "game/interaction/interaction.h"
#include "script/script_engine.h"
#include "support/game_test.h"
#include "ui/state_switcher.h"

// Outlives the game that points at it.
struct MadeUpPerson {
  SNpc stranger;
};

// Plays in the town, with its people or with a stranger whom the test describes.
class TownTest : protected MadeUpPerson, public GameTest {
 protected:
  void SetUp() override {
    StartGame();
    stranger.displayName = "Stranger";
    stranger.talk = std::make_unique<STalkTable>();
  }

  void Visit(std::string_view place) {
    GoTo(place);
    Play(Key::Use);
    Frames(2);
  }

  void MeetStranger() {
    // Comes before the switch, so that scripts run on entering already find the stranger and write
    // to the conversation.
    Game().scripts.ResetContext(Trigger::Use, nullptr, &stranger, OutputMode::Conversation);
    Game().interaction.SwitchTo(
        stranger.interiorName.empty() ? StateCode::Conversation : StateCode::Interior,
        PersonParams{&stranger});
    Ui().states.SwitchState(Game().presence.TakeSwitch());
    Frames(2);
  }

  // The name must exist in the content, as the result is dereferenced unchecked.
  SNpc& Person(std::string_view name) { return *Game().content.people.FindByName(name); }
  int Gold() { return Player().GetMoney(); }
  void SetGold(int gold) {
    Player().RemoveMoney(Gold());
    Player().AddMoney(gold);
  }
  SItem& Give(std::string_view type, int count = 1) {
    return *Player().ReportItemsFound(type, count);
  }
  // What the player really pays for a base price, for comparing with prices on screen.
  int Bargained(int price) { return Player().GetTradeValue(price, Trade::PlayerPays); }
};
