/*
 * Checks that a script keeps its own run context when its default() starts a second script or a
 * conversation. UsePortal gives the arrival object a script, points the context at the portal and
 * runs an outer script whose default() leads to that arrival script. The tests then compare the
 * states which the two scripts have set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "script/script_fixture.h"
#include "world/database/world_db_set.h"
#include "world/objects/map_object_type_table.h"

namespace {

// A script's default() makes the game run a second script, or open a conversation.
class NestedRunsTest : public GameTest {
 protected:
  SResourceEx& Object(std::string_view name) {
    return *Game().worlds.GetCurrentWorld()->FindObjectByName(name).instance;
  }

  // The portal leads to the crypt at once, without a transition.
  void UsePortal(std::string_view arrivalScript) {
    GiveScript(Game().content, Object("base_cryptentry"), arrivalScript);
    portalType_->placement |= static_cast<uint16_t>(PlacementBit::Passage);
    portal.Set(InstanceFlag::MapObject);
    Game().scripts.SetContext(Trigger::Use, &portal, *Game().window.GetMap(), nullptr,
                              portalType_.get(), {}, OutputMode::Game);
    // The state is set after default() returns, so it reaches 2 on the portal only if both the
    // object and the Use trigger are back in the context.
    EXPECT_TRUE(Game().scripts.RunCode(Compiled("default(); setstate(1 + evtuse());")));
  }

  SResourceEx portal{.text = "base_cryptentry", .id = 1};

 private:
  std::unique_ptr<SMapObjectType> portalType_ =
      SMapObjectTypeTable::CreateType(ObjectKind::WallDecor);
};

TEST_F(NestedRunsTest, TheOuterScriptGetsItsContextBack) {
  StartGame();
  UsePortal("setstate(6 + evtarrive());");
  EXPECT_EQ(Object("base_cryptentry").state, 7);
  EXPECT_EQ(portal.state, 2);
  EXPECT_EQ(Game().scripts.GetContext().object, &portal);
}

// The inner script runs twice: answer() is 0 at first, so it asks, and after "No" it is 2, which
// gives 6 + 2 = 8.
TEST_F(NestedRunsTest, TheAnswerGoesToTheInnerScriptThatAsked) {
  StartGame();
  UsePortal(R"(if (answer() == 0) questionyesno("Stay?"); else setstate(6 + answer());)");
  Settle();
  Answer("No");
  EXPECT_EQ(Object("base_cryptentry").state, 8);
  EXPECT_EQ(portal.state, 2);
}

TEST_F(NestedRunsTest, AConversationThatAScriptOpensKeepsItsPerson) {
  StartAt("base_at_tower");
  Play(Key::Use);
  ASSERT_FALSE(IsAt(StateCode::Game));
  // This first talk, without a script, shows which object the person is. A copy is kept because
  // the second talk sets the context anew.
  const RunContext unscripted = Game().scripts.GetContext();
  SwitchTo(StateCode::Back);
  Settle();

  GiveScript(Game().content, *unscripted.object, "default(); setstate(3);");
  Play(Key::Use);
  ASSERT_FALSE(IsAt(StateCode::Game));
  EXPECT_EQ(unscripted.object->state, 3);
  EXPECT_EQ(Game().scripts.GetContext().mode, OutputMode::Conversation);
  EXPECT_EQ(Game().scripts.GetContext().object, unscripted.object);
}

}  // namespace
