#pragma once

#include "data/magic/effect.h"
#include "ui/dialog.h"

struct GameContext;

// What the two editors of an enchantment's entry share: a copy of the entry to work on, and the
// storage that it needs above the storage that is left. An editor answers kOkId to keep the copy
// and kCancelId to discard it.
class EntryEditor : public SDialog {
 public:
  virtual void Open(const SEffect& entry, int availableStorage, DescriptionMode mode) = 0;
  const SEffect& Entry() const { return entry_; }

 protected:
  explicit EntryEditor(GameContext& context);

  void BeginEditing(Layout layout, const SEffect& entry, int availableStorage,
                    DescriptionMode mode);
  void ShowNeeded();

  GameContext& context_;
  SEffect entry_;
  DescriptionMode mode_ = DescriptionMode::None;

 private:
  STextCtrl needed_;
};
