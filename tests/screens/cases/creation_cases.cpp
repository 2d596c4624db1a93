/*
 * Brings the game to the screens seen before play begins, and to the save slots. Each case has a
 * name, a function that drives a GameDriver to the screen, and in some cases the ids of controls
 * that may be absent.
 */
#include "app/app.h"
#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "game/game_components.h"
#include "support/screen_cases.h"

namespace {

constexpr int kPortraitId = GameControls::kFace;
constexpr int kFirstSkillId = CreationControls::kSkill[0];
constexpr int kSecondSlotId = LoadSaveControls::kFrame[2];  // the first is the outer frame

void StartIntro(GameDriver& game) {
  game.ChooseFromMenu("Start new game");
  game.Wait(7000);
}

// The lambda outlives this call, so it captures the pointer by value; the button's text must live
// as long, as a literal does.
ScreenCase Chooser(const char* name, const char* button, std::vector<int> optionalIds = {}) {
  const auto open = [button](GameDriver& game) {
    game.OpenCreation();
    game.TapText(button);
  };
  return {name, open, std::move(optionalIds)};
}

void OpenSkills(GameDriver& game) {
  game.OpenCreation();
  game.Tap(kFirstSkillId);
}

void OpenSlots(GameDriver& game) {
  game.StartGame();
  game.Tap(kPortraitId);
  // The saves come before the switch, so that both slots are filled when the screen opens.
  for (const int slot : {1, 2}) ASSERT_TRUE(game.App().Saves().SaveGame(slot));
  game.SwitchTo(StateCode::LoadSave);
  game.Tap(kSecondSlotId);
}

void ShowCredits(GameDriver& game) {
  game.ChooseFromMenu("Credits");
  game.Wait(7000);
}

}  // namespace

// Which of the dividing lines there are depends on the shape of the screen.
SCREEN_CASES(Beginning, {"intro", StartIntro}, {"credits", ShowCredits},
             {"creation", &GameDriver::OpenCreation, {552, 558, 559}},
             Chooser("races", "Change", {205}), Chooser("classes", "Select"),
             {"skills", OpenSkills}, {"slots", OpenSlots});
