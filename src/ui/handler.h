#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "ui/state_code.h"

// Something to do in answer to the player. The callable may return the next screen, or nothing to
// stay; an empty handler does nothing.
template <typename... Arguments>
class Handler {
 public:
  Handler() = default;

  template <typename Callable>
  requires(!std::same_as<Callable, Handler> && std::invocable<Callable, Arguments...>)
      Handler(Callable callable)  // NOLINT(google-explicit-constructor)
      : function_([callable = std::move(callable)](Arguments... arguments) {
          if constexpr (std::is_void_v<std::invoke_result_t<Callable, Arguments...>>) {
            callable(arguments...);
            return StateCode::Stay;
          } else {
            return callable(arguments...);
          }
        }) {}

  explicit operator bool() const { return static_cast<bool>(function_); }

  StateCode operator()(Arguments... arguments) const {
    // A copy runs, because a handler may rebuild the dialog that holds it.
    const auto function = function_;
    return function ? function(arguments...) : StateCode::Stay;
  }

 private:
  std::function<StateCode(Arguments...)> function_;
};

using Action = Handler<>;
// Receives the command id or the message button with which a sub-dialog ended.
using AnswerHandler = Handler<int>;
