#pragma once

#include <string>

#include "core/geometry/geometry.h"
#include "core/input/key.h"
#include "ui/pen_event.h"

class SDialog;
class SDisplay;
class SFontSet;
struct SLayoutItem;
struct UiContext;

// What a control answers when an event is none of its business.
inline constexpr int kNoCommand = 0;

// The events that a dialog offers a control.
using EventMask = unsigned;
inline constexpr EventMask kNoEvents = 0;
inline constexpr EventMask kKeyEvents = 1;
inline constexpr EventMask kPenEvents = 2;
inline constexpr EventMask kTickEvents = 4;

// The base of every control: a rectangle in a dialog that draws itself and may answer an event
// with its id. Setters mark it dirty, and the dialog draws it later.
class SCtrl {
 public:
  explicit SCtrl(EventMask events = kNoEvents) : events_(events) {}
  SCtrl(const SCtrl&) = delete;
  SCtrl& operator=(const SCtrl&) = delete;
  // Takes the control out of the dialog that lists it.
  virtual ~SCtrl();

  // Each returns the command for the dialog, or kNoCommand.
  virtual int HandleKey(Key /*key*/) { return kNoCommand; }
  virtual int HandlePen(const PenEvent& /*pen*/) { return kNoCommand; }
  virtual int HandleTick() { return kNoCommand; }
  virtual void Draw() {}
  // What the player can read on the control.
  virtual std::string ShownText() const { return {}; }
  // Where the pen reaches a line of that text.
  virtual Rect LineRect(int /*line*/) const { return rect_; }
  // Whether some of that text finds no room.
  virtual bool IsTextCut() const { return false; }

  // Comes before the control's own set-up, which needs the dialog's fonts and skin.
  void Attach(SDialog& dialog);
  // Without an item the control does not exist on this screen type.
  void SetLayout(const SLayoutItem* item);

  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }
  const Rect& GetRect() const { return rect_; }
  // These invalidate nothing.
  void SetRect(const Rect& rect) { rect_ = rect; }
  void SetPos(Point origin) { rect_ = Rect::At(origin, rect_.GetSize()); }
  void SetSize(Size size) { rect_ = Rect::At(rect_.Origin(), size); }

  bool WantsEvents(EventMask events) const { return (events_ & events) != 0; }
  void SetEventMask(EventMask events) { events_ = events; }

  bool IsValid() const { return flags_.valid; }
  void SetValid() { flags_.valid = true; }
  bool IsShown() const { return flags_.valid && flags_.visible; }
  // Hiding invalidates the dialog, whose background has to cover the control.
  void SetVisible(bool visible);
  void Hide() { SetVisible(false); }

  bool IsDirty() const { return flags_.dirty; }
  void Invalidate() { flags_.dirty = true; }
  void Validate() { flags_.dirty = false; }

  bool IsEnabled() const { return flags_.enabled; }
  void SetEnabled(bool enabled) { Change(flags_.enabled, enabled); }
  void Disable() { SetEnabled(false); }
  bool IsChecked() const { return flags_.checked; }
  void SetChecked(bool checked) { Change(flags_.checked, checked); }
  bool IsPressed() const { return flags_.pressed; }
  void SetPressed(bool pressed) { Change(flags_.pressed, pressed); }
  void Release() { SetPressed(false); }

 protected:
  // These need the control to be attached.
  SDialog& Owner() const { return *owner_; }
  UiContext& Ui() const { return *ui_; }
  SDisplay& Display() const;
  SFontSet& Fonts() const;

  // For controls that answer when the pen comes down on them.
  int AnswerTouch(const PenEvent& pen, const Rect& area) const;
  // For controls that are pressed by the pen and answer when it is lifted on them.
  int AnswerTap(const PenEvent& pen);

 private:
  friend class SDialog;

  struct Flags {
    bool pressed = false;
    bool dirty = false;
    bool enabled = false;
    bool checked = false;
    bool visible = false;
    bool valid = false;
  };

  void Change(bool& flag, bool value) {
    flag = value;
    Invalidate();
  }

  SDialog* owner_ = nullptr;
  SDialog* listedIn_ = nullptr;
  UiContext* ui_ = nullptr;
  int id_ = 0;
  Rect rect_;
  Flags flags_;
  EventMask events_;
};
