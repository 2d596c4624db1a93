#pragma once

class Ambience;
class EventQueue;
class GameBoxes;
class GameClock;
class Prompts;
class Sky;
class Weather;
struct GameContext;
struct GameDialogs;

// A night's sleep in the field.
class Resting {
 public:
  Resting(const GameContext& context, GameClock& clock, Weather& weather, EventQueue& events,
          Prompts& prompts, GameBoxes& boxes, GameDialogs& dialogs, Ambience& ambience, Sky& sky)
      : context_(context),
        clock_(clock),
        weather_(weather),
        events_(events),
        prompts_(prompts),
        boxes_(boxes),
        dialogs_(dialogs),
        ambience_(ambience),
        sky_(sky) {}

  // Asks whether to rest, in its turn among the events. The caller has made sure that it may be.
  void QueueRestQuestion();

 private:
  void Rest();

  const GameContext& context_;
  GameClock& clock_;
  Weather& weather_;
  EventQueue& events_;
  Prompts& prompts_;
  GameBoxes& boxes_;
  GameDialogs& dialogs_;
  Ambience& ambience_;
  Sky& sky_;
};
