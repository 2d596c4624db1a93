#pragma once

class SquareWindow;
struct PlayerPosition;
struct WorldContext;
struct SMonster;

// Somebody who shares the player's square and stands in the half that the player faces; else null.
const SMonster* PersonInFrontOnOwnSquare(const PlayerPosition& position, const SquareWindow& window,
                                         const WorldContext& world);
