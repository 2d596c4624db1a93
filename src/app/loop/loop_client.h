#pragma once

#include "core/input/key.h"
#include "ui/pen_event.h"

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

  // On the game screen a held pen acts in every frame, and so does a held key at every reading
  // unless a question is open.
  virtual bool IsGameScreenCurrent() const = 0;
  virtual bool IsQuestionOpen() const = 0;

  virtual const SPreferences& Preferences() const = 0;
  virtual void RequestQuit() = 0;
  virtual bool IsQuitRequested() const = 0;
};
