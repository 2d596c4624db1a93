#pragma once

class PlayerJail;
class PlayerMoves;
class SPlayer;
struct CommandCall;

// Carries out a command that a script aims at "player". Every change is told to the player. A
// command that is not the player's does nothing and gives no result.
void ExecPlayerCommand(SPlayer& player, PlayerMoves& moves, PlayerJail& jail, CommandCall& call);
