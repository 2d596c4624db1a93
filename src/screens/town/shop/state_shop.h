#pragma once

#include <string_view>

#include "data/items/item_container.h"
#include "game/widgets/item_info_box.h"
#include "game/widgets/items_ctrl.h"
#include "ui/controls/ctrl_message_button.h"
#include "ui/state.h"

struct GameContext;

// Buying from a person and selling to them. One grid shows either the stock or what the player can
// offer; the buttons for buying and selling first turn it to their side.
class SStateShop final : public SState {
 public:
  explicit SStateShop(GameContext& context);

  // Takes PersonParams.
  void Enter(const StateParams& params) override;
  void Leave() override;

 private:
  enum class Goods { Shop, Player };
  // Whether the player has agreed to less than the item is worth.
  enum class Consent { NotAsked, Given };

  void AddFrames();
  void AddTradeControls();
  void AddDealButton(SCtrlMessageButton& button, int id, std::string_view caption);
  // Whatever the player does ends the question about a deal.
  void OnPlayer(int id, Click click, Action action);
  void ShowDealButtons(bool shown);

  void ShowGoods(Goods goods);
  void TurnTo(Goods goods);
  void ShowSelectedItem();
  void UpdateGoldText();

  void BuyItem();
  void SellItem(Consent consent);
  void Refuse(std::string_view reason);
  void AskDeal();
  void FinishDeal(std::string_view verb, const SItemType& type, int price, std::string_view sound);

  GameContext& context_;
  const SNpc* merchant_ = nullptr;
  SItemContainer* stock_ = nullptr;
  SItemContainer stockForVisit_;  // of a merchant who has no container on the map
  Goods goods_ = Goods::Shop;

  SItemsCtrl grid_;
  ItemInfoBox info_;
  STextCtrl gold_;
  SCtrlMessageButton yes_;
  SCtrlMessageButton no_;
};
