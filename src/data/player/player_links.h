#pragma once

#include <string_view>

#include "core/text/format.h"
#include "data/roles/message_box_queue.h"
#include "data/roles/message_sink.h"
#include "data/roles/player_gauges.h"
#include "data/roles/player_hands.h"
#include "data/roles/player_surroundings.h"
#include "data/roles/player_view.h"
#include "data/roles/spell_services.h"

// Whether a change is told to the player in words.
enum class Report { No, Yes };

// Who hears from the player. Those that play these roles need the player themselves, so they come
// later, and any may be missing: the rules work all the same, indoors by day and facing north.
struct PlayerLinks {
  MessageSink* messages = nullptr;
  MessageBoxQueue* boxes = nullptr;
  PlayerView* view = nullptr;
  const PlayerSurroundings* surroundings = nullptr;
  SpellServices* spells = nullptr;
  PlayerGauges* gauges = nullptr;
  PlayerHands* hands = nullptr;

  template <typename... Arguments>
  void Say(Report report, std::string_view format, const Arguments&... arguments) const {
    if (report == Report::No || !messages) return;
    messages->ShowMessage(FormatText(format, arguments...), MessageStyle::Emphasised);
  }

  void QueueBox(std::string_view text,
                std::string_view soundName = MessageBoxQueue::kUsualSound) const {
    if (boxes) boxes->QueueMessage(text, soundName);
  }

  void RefreshHands() const {
    if (hands) hands->RefreshHands();
  }
};

constexpr std::string_view ChangeWord(int delta) { return delta >= 0 ? "increased" : "decreased"; }
