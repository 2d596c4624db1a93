#pragma once

struct GameParts;
struct SMonster;

// Somebody who shares the player's square and stands in the half that the player faces; else null.
const SMonster* PersonInFrontOnOwnSquare(const GameParts& game);
