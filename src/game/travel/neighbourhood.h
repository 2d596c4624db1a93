#pragma once

class Ambience;
class MonsterRounds;
class TargetBoxes;
class Walkers;

// The people, the sounds and the fight around the player, and the targets in front, as a move
// finds them on the square that it has put the player on.
class Neighbourhood {
 public:
  Neighbourhood(Walkers& walkers, Ambience& ambience, MonsterRounds& rounds, TargetBoxes& targets)
      : walkers_(walkers), ambience_(ambience), rounds_(rounds), targets_(targets) {}

  // Ends the fight. On another map the monsters' rounds begin afresh.
  void CatchUp(bool mapChanged);

 private:
  Walkers& walkers_;
  Ambience& ambience_;
  MonsterRounds& rounds_;
  TargetBoxes& targets_;
};
