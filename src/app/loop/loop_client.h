#pragma once

#include "core/input/key.h"
#include "ui/pen_event.h"
#include "ui/state.h"

struct SPreferences;

// What the main loop drives.
class LoopClient {
 public:
  virtual ~LoopClient() = default;

  virtual void DispatchKey(Key key) = 0;
  // In the pixels of the physical screen.
  virtual void DispatchPen(const PenEvent& pen) = 0;
  virtual void DispatchTick() = 0;

  // Whether a frame may be drawn now.
  virtual bool BeginDraw() = 0;
  virtual void EndDraw() = 0;
  // Asked once a frame is presented: whether it is the first of a box that opened unasked, which is
  // then given MainLoop::kReadingMilliseconds to be read. Once asked, the answer is false until a
  // box opens unasked again.
  virtual bool TakeUnaskedOpening() = 0;

  // That of the current screen, which may change with every event.
  virtual InputPolicy CurrentInput() const = 0;

  virtual const SPreferences& Preferences() const = 0;
  virtual void RequestQuit() = 0;
  virtual bool IsQuitRequested() const = 0;
};
