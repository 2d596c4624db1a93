#pragma once

#include <string>

class SItemContainer;
class SPlayer;
struct GameServices;
struct PersonParams;
struct SItem;
struct SNpc;

// The merchant's container on the map, filled anew at the first visit of each day. Null for a
// merchant who has none.
SItemContainer* PrepareStock(const PersonParams& visit, const GameServices& services);

// Why the merchant will not have the item; empty if a deal is possible.
std::string GetSaleRefusal(const SNpc& merchant, const SItem& item);

// Each hands one item over for the price, which the buyer is known to have.
void BuyFromStock(SPlayer& player, SItemContainer& stock, const SItem& item, int price);
void SellToStock(SPlayer& player, SItemContainer& stock, const SItem& item, int price);
