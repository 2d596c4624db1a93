#pragma once

class SMap;
struct CommandCall;
struct SMonster;
struct SMonsterType;
struct SResourceEx;
struct WorldContext;

// The monster that a script command is addressed to.
struct MonsterTarget {
  WorldContext& world;
  SMap& map;
  SResourceEx* instance;     // Null for a monster that is linked to none.
  SMonster* monster;         // Null when it is dead or gone...
  const SMonsterType& type;  // ...and then a placeholder type gives the answers.
};

// A command that monsters do not know does nothing.
void ExecMonsterCommand(const MonsterTarget& target, CommandCall& call);
