#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/controls/topic_button_ctrl.h"
#include "ui/handler.h"

class SDialog;
class Transcript;

// What the player may answer, as buttons at the end of the transcript. They are collected first,
// because the room that they need decides where a page ends.
class AnswerButtons {
 public:
  // The id of the first answer's button; the others follow it.
  static constexpr int kFirstAnswerId = 0x4100;

  // The handler gets the answer's number, after the buttons have gone.
  AnswerButtons(SDialog& screen, Transcript& transcript, Handler<int> onAnswer);

  void Add(int number, std::string_view text);
  bool IsEmpty() const { return buttons_.empty(); }
  int LineCount() const;

  void Show();
  void Clear() { buttons_.clear(); }

 private:
  SDialog& screen_;
  Transcript& transcript_;
  Handler<int> onAnswer_;
  std::vector<std::unique_ptr<STopicButtonCtrl>> buttons_;
};
