#pragma once

class SquareWindow;
struct PlayerPosition;
struct SMonster;
struct WorldContext;

// Somebody who shares the player's square and stands in the half that the player faces; else null.
const SMonster* PersonInFrontOnOwnSquare(const PlayerPosition& position, const SquareWindow& window,
                                         const WorldContext& world);
