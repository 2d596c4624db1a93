#pragma once

class SPlayer;
struct SItem;

// For a smith with this price factor (in tenths), after bargaining. Never less than 1.
int GetRepairPrice(const SItem& item, int priceFactor, const SPlayer& player);
