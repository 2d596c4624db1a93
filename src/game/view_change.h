#pragma once

// Something in sight has come, gone or changed: the next tick places the monsters' pictures and
// looks up the targets again.
class ViewChange {
 public:
  void Mark() { changed_ = true; }
  void Clear() { changed_ = false; }
  bool IsMarked() const { return changed_; }

 private:
  bool changed_ = false;
};
