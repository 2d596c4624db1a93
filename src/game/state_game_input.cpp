// The part of the game screen that turns keys, taps and buttons into what the player does.

#include <utility>

#include "core/sound/sound_table.h"
#include "game/game_components.h"
#include "game/state_game.h"
#include "graphics/view/view_grid.h"

namespace {

// A tap below this many tenths of the view reaches for what lies on the ground.
constexpr int kGroundTenths = 7;

// Quarter turns, clockwise from the way that the player looks.
constexpr int kAhead = 0;
constexpr int kToTheRight = 1;
constexpr int kBehind = 2;
constexpr int kToTheLeft = 3;

}  // namespace

StateCode SStateGame::HandleKey(Key key) {
  if (!gameRunning_) return SState::HandleKey(key);
  if (OpenedThisTick()) return StateCode::Stay;
  if (SDialog* open = SubDialog()) {
    open->HandleKey(key);
    return AfterDialogInput();
  }
  if (!game_.commands.IsBusy()) ActOnKey(key);
  return game_.presence.TakeSwitch();
}

void SStateGame::ActOnKey(Key key) {
  const int direction = game_.position.Direction();
  switch (key) {
    case Key::Forward: game_.motion.Walk(TurnedDirection(direction, kAhead)); break;
    case Key::Back: game_.motion.Walk(TurnedDirection(direction, kBehind)); break;
    case Key::StrafeLeft: game_.motion.Walk(TurnedDirection(direction, kToTheLeft)); break;
    case Key::StrafeRight: game_.motion.Walk(TurnedDirection(direction, kToTheRight)); break;
    case Key::TurnLeft: game_.motion.Turn(TurnSide::Left); break;
    case Key::TurnRight: game_.motion.Turn(TurnSide::Right); break;
    case Key::Hit: game_.commands.CmdAttack(); break;
    case Key::Spell: game_.commands.CmdMagic(); break;
    case Key::Use: game_.interaction.UseAhead(direction, game_.targets.GetSelected()); break;
    default: break;
  }
}

// Only the overlay buttons repeat under a held pen. A lever is pulled once, and a box that opens
// under the pen is not answered by it.
StateCode SStateGame::HandlePen(const PenEvent& pen) {
  if (!gameRunning_) return SState::HandlePen(pen);
  if (IgnorePen(pen)) return StateCode::Stay;

  SDialog* const open = SubDialog();
  const bool dialogIsOpen = open != nullptr;
  const bool busy = game_.commands.IsBusy();
  if (busy && pen.IsLift()) game_.panel.OfferPenToOverlayButtons(pen);
  if (busy && !dialogIsOpen) {
    penIsHeld_ = penIsHeld_ && pen.down;
    return StateCode::Stay;
  }

  const bool wasHeld = std::exchange(penIsHeld_, pen.down);
  if (dialogIsOpen) {
    open->HandlePen({pen.at, pen.down, pen.moved || (pen.down && wasHeld)});
    return AfterDialogInput();
  }
  if (!pen.IsTouch()) return WithSwitch(SState::HandlePen(pen));

  if (const Key key = game_.panel.OfferPenToOverlayButtons(pen); key != Key::None) {
    return HandleKey(key);
  }
  if (!LayoutRectOf(GamePanel::kViewId).value_or(Rect{}).Contains(pen.at)) {
    return WithSwitch(SState::HandlePen(pen));
  }
  if (!wasHeld) TouchView(pen.at);
  return game_.presence.TakeSwitch();
}

void SStateGame::TouchView(Point at) {
  const Rect& view = game_.grid.view;
  if (game_.targets.SelectAt(at) || !view.Contains(at)) return;
  const bool onGround = at.y >= view.y + view.height * kGroundTenths / 10;
  if (onGround && game_.interaction.OpenPileHere()) return;
  game_.interaction.UseAhead(game_.position.Direction(), at.x > view.Centre().x ? 1 : 0);
}

// The dialog's answer has gone to its handler, which may have asked for another screen.
StateCode SStateGame::AfterDialogInput() {
  FinishSubDialogEvent();
  const StateCode next = game_.presence.TakeSwitch();
  if (next == StateCode::Stay) RedrawAfterInput();
  return next;
}

// A switch that a component asked for in the event goes first.
StateCode SStateGame::WithSwitch(StateCode next) {
  const StateCode asked = game_.presence.TakeSwitch();
  return asked != StateCode::Stay ? asked : next;
}

// The tick draws everything else.
void SStateGame::RedrawAfterInput() {
  if (game_.prompts.CoversScreen()) Draw();
}

StateCode SStateGame::OnCommand(int id) {
  game_.panel.PressOverlayButton(id);
  switch (id) {
    case GamePanel::kPortraitId: return game_.interaction.CmdBag();
    case GamePanel::kMapId: CmdMap(); break;
    case GamePanel::kMagicId: game_.commands.CmdMagic(); break;
    case GamePanel::kPotionsId: game_.commands.CmdPotions(); break;
    case GamePanel::kRestId: game_.commands.CmdRest(); break;
    default: return HandleKey(GamePanel::KeyOfButton(id));
  }
  return StateCode::Stay;
}

void SStateGame::CmdMap() {
  if (game_.motion.IsMoving() || !game_.actions.IsEmpty()) return;
  game_.sounds.PlaySound("bsnd_letteropenclose");
  game_.dialogs.map.Open();
  game_.prompts.Show(game_.dialogs.map, GameMode::Map);
}
