#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/talk/talk_table.h"
#include "screens/town/talk/person_services.h"
#include "ui/controls/border_ctrl.h"
#include "ui/controls/topic_button_ctrl.h"
#include "ui/handler.h"

class SDialog;

// The buttons beside a conversation: the person's services, the subjects that can be raised, and
// the one that ends the talk.
class TopicColumn {
 public:
  struct Handlers {
    Handler<Service> onService;
    Handler<SNpcTopicRef> onTopic;
    Action onGoodbye;
  };

  // The ids of its buttons, which follow one another from the first of each kind.
  static constexpr int kFirstTopicId = 0x1000;
  static constexpr int kFirstServiceId = 0x5000;
  static constexpr int kGoodbyeId = 0x5600;

  TopicColumn(SDialog& screen, Handlers handlers);

  // Starts empty, once the screen has its layout.
  void Begin(std::string_view goodbyeCaption);
  // Replaces all buttons by enabled ones. The last is always there.
  void Show(std::span<const ServiceOffer> services, std::span<const SNpcTopicRef> topics);
  void Disable();
  void Clear();

 private:
  // Answers where the topics begin.
  int AddServices(std::span<const ServiceOffer> services, ptrdiff_t topicCount);
  // Answers its height.
  int AddButton(int id, std::string_view caption, const Rect& place, Colour shade, Action action);
  void AddSeparator(int y);
  void AddGoodbye();
  Rect LineAt(int y) const;

  SDialog& screen_;
  Handlers handlers_;
  Rect area_;
  std::string_view goodbyeCaption_;
  std::vector<std::unique_ptr<SCtrl>> ctrls_;
};

// By how much buttons and lists are set in from the left of the column and of the text.
int ConversationMargin(const UiContext& ui);
