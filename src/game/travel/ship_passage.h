#pragma once

#include <string_view>

class Ambience;
class PlayTime;
class Prompts;
class SkySetUp;
struct GameDialogs;

// A passage by ship: the dialog that offers it, and the hour that it takes.
class ShipPassage {
 public:
  ShipPassage(GameDialogs& dialogs, Prompts& prompts, Ambience& ambience, PlayTime& time,
              SkySetUp& sky)
      : dialogs_(dialogs), prompts_(prompts), ambience_(ambience), time_(time), sky_(sky) {}

  // `target` names the map object at which the passage ends.
  void OpenShipTravel(std::string_view target, std::string_view text);

 private:
  GameDialogs& dialogs_;
  Prompts& prompts_;
  Ambience& ambience_;
  PlayTime& time_;
  SkySetUp& sky_;
};
