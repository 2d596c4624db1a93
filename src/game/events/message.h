#pragma once

#include <string>
#include <vector>

#include "data/roles/message_box_queue.h"
#include "data/roles/message_sink.h"
#include "ui/dialogs/message_buttons.h"

// What a box over the view is to say.
struct Message {
  struct Paragraph {
    std::string text;
    MessageStyle style = MessageStyle::Emphasised;
  };

  std::vector<Paragraph> paragraphs;
  MessageButtons buttons = kAnswerOk;
  std::string soundName{MessageBoxQueue::kUsualSound};
};
