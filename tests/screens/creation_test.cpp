/*
 * Tests the making of a character on three levels: the bare choices, the screen as a player taps
 * through it, and the room for its texts. The fixture's tests open the creation screen, tap
 * choices and compare the player of the started game with them. The layout test drives a
 * GameDriver of its own for each screen type.
 */
#include <gmock/gmock.h>

#include "core/layouts/control_ids.h"
#include "data/player/player.h"
#include "screens/character/creation/character_choices.h"
#include "support/game_test.h"

namespace {

using enum Skill;
using testing::ElementsAre;

constexpr int kNextFaceId = CreationControls::kNext;

TEST(CharacterChoicesTest, TheRaceDecidesBetweenHealingAndUndeadMagic) {
  CharacterChoices choices;
  // A reference, so the checks below see what each later call makes of the skills.
  const MajorSkills& skills = choices.Get().majorSkills;
  choices.SetRace(Race::Rasvim, "Rasvim");
  EXPECT_EQ(choices.Get().faceName, "bres_head00_raceundead");
  EXPECT_EQ(skills[3], UndeadMagic);
  choices.ApplyClass(CharClass::Priest);
  EXPECT_THAT(skills, ElementsAre(LightWeapon, LightArmor, UndeadMagic, ProtectionMagic, Alchemy,
                                  Persuade));
  // The change of race exchanges the kind of magic in its place: slot 2 held UndeadMagic after
  // ApplyClass and now holds HealMagic.
  choices.SetRace(Race::Derth, "Derth");
  EXPECT_EQ(choices.Get().faceName, "bres_head00_racederth");
  EXPECT_EQ(skills[2], HealMagic);
}

TEST(CharacterChoicesTest, NoSkillIsHeldTwice) {
  CharacterChoices choices;
  // The default race keeps to healing, so the undead magic asked for ends as HealMagic in slot 0.
  choices.SetPrimarySkill(0, UndeadMagic);
  choices.SetPrimarySkill(1, LightArmor);
  choices.SetPrimarySkill(5, Stealth);
  EXPECT_THAT(choices.Get().majorSkills,
              ElementsAre(HealMagic, LightArmor, Block, LightWeapon, Mercantile, Stealth));
}

class CreationTest : public GameTest {
 protected:
  // The button opens a list, the choice marks a row and the answer closes the list. With kCancelId
  // the marked row is not taken over.
  void Choose(std::string_view button, std::string_view choice, int answer = kOkId) {
    TapText(button);
    TapText(choice);
    Tap(answer);
  }
};

// The worlds are loaded anew for the game that starts, which may take a while: the box that ends it
// is read before it is answered.
TEST_F(CreationTest, AWorldDamagedBeforeTheStartIsNamedAndLeadsToTheMenu) {
  OpenCreation();
  // Installed only after the creation screen is open, so the damage is met by the second loading
  // and not by the first.
  Device().Install(GameDatabase("ValdruneBase", {{3000, {1, 2, 3}}}));
  Tap(kOkId);
  EXPECT_TRUE(Shows("ValdruneBase in the home folder is damaged")) << Text();
  EXPECT_TRUE(OutlastsAHastySelect());
  TapText("Ok");
  EXPECT_TRUE(IsAt(StateCode::MainMenu));
}

TEST_F(CreationTest, TheGameStartsWithWhatWasChosen) {
  OpenCreation();
  TapText("Female");
  Choose("Change", "Nogur");
  Choose("Select", "Thief");
  // Cancelled, so the skills expected below are the Thief's, with Stealth in the place of
  // Persuade.
  Choose("Select", "Mage", kCancelId);
  Choose("Persuade", "Stealth");
  Tap(kOkId);

  ASSERT_TRUE(IsAt(StateCode::Game));
  EXPECT_EQ(Player().GetName(), "Player");
  EXPECT_FALSE(Player().IsMale());
  EXPECT_EQ(Player().GetRace(), Race::Nogur);
  EXPECT_EQ(Player().GetFaceName(), "bres_head00_racenogur");
  EXPECT_THAT(Player().GetSkills().GetMajorSkills(),
              ElementsAre(LightWeapon, LightArmor, Accuracy, Stealth, Lockpick, Disarm));
}

TEST_F(CreationTest, CancellingDropsTheChoices) {
  OpenCreation();
  Choose("Change", "Seiry");
  Tap(kCancelId);
  OpenCreation();
  EXPECT_TRUE(Shows("Etherim"));
  Tap(kNextFaceId);
  Tap(kOkId);
  EXPECT_EQ(Player().GetRace(), Race::Etherim);
  // Names are compared as text: a later head, such as head01, sorts after head00, so the face has
  // moved on from the first.
  EXPECT_GT(Player().GetFaceName(), "bres_head00_raceetherim");
}

// The test of every screen sees only the first race and the first skill.
TEST(CreationLayoutTest, EveryDescriptionFitsOnEveryScreen) {
  constexpr int kFirstSlotId = CreationControls::kSkill[0];
  for (const ScreenType type : kAllScreenTypes) {
    GameDriver game(type);
    const auto expectAllFits = [&] {
      for (const SCtrl* ctrl : game.Front().Ctrls()) {
        EXPECT_FALSE(ctrl->IsTextCut()) << ScreenName(type) << ": " << ctrl->ShownText();
      }
    };
    game.OpenCreation();
    game.TapText("Change");
    for (size_t race = 0; race < kPlayerRaces.size(); ++race) {
      game.Press(Key::Back);
      expectAllFits();
    }
    game.Tap(kCancelId);
    game.Tap(kFirstSlotId);
    for (const Skill skill : kAllSkills) {
      // Skills count from 1 and the controls from 0, so skill 1 belongs to control 0. A skill of
      // value 0 would wrap to a huge index, which at() refuses by throwing.
      game.Tap(SkillChoiceControls::kSkill.at(static_cast<size_t>(skill) - 1));
      expectAllFits();
    }
  }
}

}  // namespace
