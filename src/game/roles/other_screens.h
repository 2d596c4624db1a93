#pragma once

#include <string_view>

#include "ui/state_code.h"
#include "ui/state_params.h"

// The screens that a game event leads to: a conversation, or another screen such as a scene. The
// game screen is suspended for it once the event has ended.
class OtherScreens {
 public:
  // What a person says who has nothing to say.
  static constexpr std::string_view kNoAnswer = "No answer";

  virtual ~OtherScreens() = default;

  virtual void StartConversationByName(std::string_view personName) = 0;
  virtual void SwitchTo(StateCode screen, const StateParams& params) = 0;
};
