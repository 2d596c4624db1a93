#pragma once

class SRandom;
struct SCardBoard;

// The place of the card that the computer plays: the one with the best score, give or take a
// tenth. The hand must not be empty.
int ChooseCard(const SCardBoard& own, const SCardBoard& enemy, SRandom& random);
