#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/geometry/geometry.h"
#include "core/input/key.h"
#include "graphics/colour.h"
#include "graphics/picture/picture_data.h"
#include "ui/control_ids.h"
#include "ui/controls/border_ctrl.h"
#include "ui/controls/button_ctrl.h"
#include "ui/controls/fill_bmp_ctrl.h"
#include "ui/controls/text_ctrl.h"
#include "ui/dialogs/message_buttons.h"
#include "ui/handler.h"
#include "ui/layout.h"
#include "ui/pen_event.h"
#include "ui/skin/click.h"
#include "ui/skin/standard_pictures.h"
#include "ui/skin/text_styles.h"
#include "ui/state_code.h"
#include "ui/ui_context.h"

class SDialogMessage;
class SDialogTextCtrl;

enum class Placement { TopLeft, CentreOfScreen, CentreOfView };

// How a sub-dialog comes to open. One that the game opens on its own, not at a press of the
// player's just before it (a notice at the start, the end of a duel), or that tells of a failure at
// the end of a load, a start or a save, answers only a key or a tap that begins once it has been on
// screen for a moment, so that none meant for what was there before goes to it unread.
enum class Opening { Asked, Unasked };

// The base of every dialog and screen: a rectangle with a background, a list of controls and at
// most one modal sub-dialog. It paints what has changed, offers each event to the sub-dialog or to
// its controls (the last added first), and acts on the first command that comes back.
class SDialog {
 public:
  explicit SDialog(UiContext& ui);
  SDialog(const SDialog&) = delete;
  SDialog& operator=(const SDialog&) = delete;
  virtual ~SDialog();

  virtual void Draw();
  // Gets the commands that On has not bound, and the answers of sub-dialogs without a handler.
  virtual StateCode OnCommand(int /*id*/) { return StateCode::Stay; }
  virtual StateCode HandleKey(Key key);
  virtual StateCode HandlePen(const PenEvent& pen);
  virtual StateCode HandleTick();
  // The dialog that takes the player's input: this one, or the innermost one open over it.
  SDialog& FrontDialog();

  UiContext& Ui() const { return ui_; }
  void PlayClick(Click click) const;

  // Building.

  // Starts afresh: no controls, the layout's size, and no pen input before the next touch.
  void BeginLayout(Layout layout, Placement placement = Placement::TopLeft);
  // The same with the stone background and the outer frame that most dialogs have.
  void BeginFramedLayout(Layout layout, Placement placement = Placement::CentreOfScreen);

  // Puts a control where the layout says, ready for its set-up; its commands carry `id`. If this
  // screen type lacks it, it stays out of the dialog, and may still be set up and changed.
  template <typename Ctrl>
  Ctrl& Place(Ctrl& ctrl, int id) {
    PlaceCtrl(ctrl, id);
    return ctrl;
  }
  // The same for a control whose place the code computes.
  template <typename Ctrl>
  Ctrl& PlaceAt(Ctrl& ctrl, int id, const Rect& rect) {
    PlaceCtrlAt(ctrl, id, rect);
    return ctrl;
  }
  // Places a control that needs no member: the dialog keeps it until its controls are removed.
  template <typename Ctrl>
  Ctrl& Add(int id) {
    return Place(static_cast<Ctrl&>(*kept_.emplace_back(std::make_unique<Ctrl>())), id);
  }
  STextCtrl& AddLabel(int id, std::string_view text, const TextStyle& style = kBodyText);
  STextCtrl& AddTitle(std::string_view text, const TextStyle& style = kTitleText.Centred());
  SBorderCtrl& AddFrame(int id, FrameId frame = kSmallFrame, FrameSides sides = kAllSides);
  // A frame filled with black.
  SBorderCtrl& AddBox(int id, FrameId frame = kSmallFrame, FrameSides sides = kAllSides);
  SFillBmpCtrl& AddPanel(int id, PanelId panel, Transparency transparency = Transparency::Opaque);
  SButtonCtrl& AddButton(int id, ButtonId pictures, Key shortcut = Key::None);
  // A button that clicks and answers the owner with its id.
  SButtonCtrl& AddAnswerButton(int id, ButtonId pictures, Key shortcut = Key::None);
  void AddOkCancel(Key okShortcut = Key::None, Key cancelShortcut = Key::None);

  // Binds a command until the controls are removed: the click, the action, then a repaint.
  void On(int id, Click click, Action action);

  // Where the layout puts a control on the screen; nothing if this screen type lacks it.
  std::optional<Rect> LayoutRectOf(int id) const;

  // Sub-dialogs and answers.

  // With a handler, the child's answer closes it, repaints this dialog and goes to the handler.
  // Without one it goes to OnCommand, which has to close the child.
  void OpenSubDialog(SDialog& child, AnswerHandler onAnswer = {}, Opening opening = Opening::Asked);
  void CloseSubDialog();
  SDialog* SubDialog() const { return subDialog_; }
  // For a screen that draws its sub-dialog itself: after it has handed the sub-dialog an event,
  // an answer given in it closes the sub-dialog and goes to the handler.
  StateCode FinishSubDialogEvent();
  // Tells the owner that this dialog is done. Without an owner the answer goes nowhere.
  StateCode Answer(int id);

  // Opens a message box over this dialog. It closes by itself before the handler runs.
  void ShowMessageBox(std::string_view text, MessageButtons buttons = kAnswerOk,
                      AnswerHandler onAnswer = {}, Opening opening = Opening::Asked);
  // The same for a text of several paragraphs, begun with SDialogMessage::MakeText(*this).
  void ShowMessageBox(std::unique_ptr<SDialogTextCtrl> text, MessageButtons buttons = kAnswerOk,
                      AnswerHandler onAnswer = {}, Opening opening = Opening::Asked);
  void AskYesNo(std::string_view question, Action onYes);

  // Place and look.

  const Rect& GetRect() const { return rect_; }
  void SetRect(const Rect& rect) { rect_ = rect; }
  void SetPos(Point origin) { rect_ = Rect::At(origin, rect_.GetSize()); }
  void CenterOnScreen();
  void CenterInView();
  Layout LayoutId() const { return layout_; }
  // Takes the layout's size, if it has one on this screen type.
  void SetLayoutId(Layout layout);
  void SetBackgroundBitmap(PictureId picture);
  // Shows only while no picture is set.
  void SetBackgroundColor(Colour colour);
  void SetNoBackground() { drawsBackground_ = false; }

  // The list of controls.

  // Makes the control valid, shown and enabled, whether it was listed already or not.
  void AddCtrl(SCtrl& ctrl);
  void RemoveCtrl(SCtrl& ctrl);
  void RemoveAllCtrls();
  std::span<SCtrl* const> Ctrls() const { return ctrls_; }
  // The controls that were placed and that the layout lacks on this screen type.
  std::span<const int> AbsentIds() const { return absentIds_; }

  // Repainting.

  bool IsInvalid() const { return invalid_; }
  void Invalidate() { invalid_ = true; }
  void Validate() { invalid_ = false; }
  void Paint();

  // The gate that keeps the tap which opened or closed something from pressing what lies beneath.

  // Also invalidates, and forgets the sub-dialog.
  void Reset();
  void ResetTimer();
  bool OpenedThisTick() const;
  bool IgnorePen(const PenEvent& pen);

 protected:
  // For a screen that hands its sub-dialog every event, draws it in every frame and gates the pen
  // by itself: the sub-dialog does not draw itself after its commands, its answer waits for
  // FinishSubDialogEvent, and it leaves this screen's pen gate as it was.
  virtual bool DrawsSubDialogItself() const { return false; }
  // Acts on a command as if a control had sent it.
  StateCode RunCommand(int id);
  void CenterIn(const Rect& area);
  // Shifts the dialog onto the screen, and shrinks it if it is larger.
  void KeepOnScreen();

 private:
  friend class SCtrl;

  void PlaceCtrl(SCtrl& ctrl, int id);
  void PlaceCtrlAt(SCtrl& ctrl, int id, const Rect& rect);
  void Unlist(SCtrl& ctrl);
  template <typename Offer>
  int OfferToCtrls(EventMask kind, Offer offer);
  StateCode FinishInput(int command);
  StateCode ReceiveAnswer(int id);
  SDialogMessage& MessageBox();
  void OpenMessageBox(AnswerHandler onAnswer, Opening opening);

  UiContext& ui_;
  SDialog* owner_ = nullptr;
  SDialog* subDialog_ = nullptr;
  AnswerHandler onAnswer_;
  std::optional<int> heldAnswer_;
  std::unique_ptr<SDialogMessage> messageBox_;

  Layout layout_{};
  Rect rect_;
  bool invalid_ = false;
  bool drawsBackground_ = true;
  SPictureData backgroundPicture_;
  Colour backgroundColour_;

  std::vector<SCtrl*> ctrls_;
  std::vector<std::unique_ptr<SCtrl>> kept_;
  std::vector<int> absentIds_;
  std::map<int, Action> actions_;

  std::uint32_t openTick_ = 0;
  bool penArmed_ = false;
};
