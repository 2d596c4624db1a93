/*
 * Ties a control to its dialog and turns pen events into its id. Attach has to precede SetLayout
 * with an item, which adds the owner's origin to the item's rectangle.
 */
#include "ui/ctrl.h"

#include "core/layouts/layouts.h"
#include "ui/dialog.h"
#include "ui/ui_context.h"

SCtrl::~SCtrl() {
  if (listedIn_) listedIn_->Unlist(*this);
}

void SCtrl::Attach(SDialog& dialog) {
  owner_ = &dialog;
  ui_ = &dialog.Ui();
}

void SCtrl::SetLayout(const SLayoutItem* item) {
  // Clears pressed and checked too; without an item the control stays invalid and keeps its old id
  // and rectangle.
  flags_ = {};
  if (!item) return;
  id_ = item->id;
  rect_ = item->rect.Moved(owner_->GetRect().Origin());
  flags_ = {.dirty = true, .enabled = true, .visible = true, .valid = true};
}

void SCtrl::SetVisible(bool visible) {
  flags_.visible = visible;
  if (visible) {
    Invalidate();
  } else if (owner_) {
    owner_->Invalidate();
  }
}

SDisplay& SCtrl::Display() const { return ui_->display; }

SFontSet& SCtrl::Fonts() const { return ui_->fonts; }

int SCtrl::AnswerTouch(const PenEvent& pen, const Rect& area) const {
  return pen.IsTouch() && area.Contains(pen.at) ? id_ : kNoCommand;
}

int SCtrl::AnswerTap(const PenEvent& pen) {
  const bool inside = rect_.Contains(pen.at);
  const bool wasPressed = IsPressed();
  const bool pressed = inside && pen.down;
  // SetPressed marks the control dirty, so calling it without a change would redraw on every pen
  // event.
  if (pressed != wasPressed) SetPressed(pressed);
  return inside && wasPressed && !pen.down ? id_ : kNoCommand;
}
