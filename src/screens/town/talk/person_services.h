#pragma once

#include <string_view>
#include <vector>

#include "data/people/npc.h"
#include "game/dialogs/dialog_rest.h"
#include "game/dialogs/enchanting/dialog_enchant_item.h"
#include "game/game_context.h"
#include "screens/town/duel/dialog_card_bet.h"
#include "screens/town/shop/dialog_repair_shop.h"
#include "screens/town/talk/dialog_training.h"
#include "ui/state_code.h"
#include "ui/state_params.h"

class SState;

// A service and the caption of its button.
struct ServiceOffer {
  Service service;
  std::string_view caption;
};

// What the person offers, in the order of the buttons. Only a house has rooms to let.
std::vector<ServiceOffer> ListServices(const SNpc& person);

// The price of a night in one of the host's rooms, after bargaining.
int GetRoomPrice(const SNpc& host, const SPlayer& player, const GameContent& content);

// What a person does for the player, in a conversation and in an interior alike. Each service opens
// a dialog over the screen, or suspends it for another screen.
class PersonServices {
 public:
  PersonServices(SState& screen, GameContext& context);

  // At the start of each visit.
  void Begin(const PersonParams& visit);
  const PersonParams& Visit() const { return visit_; }
  SNpc& Person() const { return *visit_.person; }
  // Whether the player has spent a night here during this visit.
  bool HasSlept() const { return hasSlept_; }

  // Answers the screen to show next.
  [[nodiscard]] StateCode Open(Service service);

 private:
  void OpenTraining();
  void OpenRepair();
  void OpenEnchant();
  void OpenCardBet();
  StateCode StartDuel(int bet);
  void RentRoom();
  void Sleep();
  // Lays a dialog over the screen until its first answer.
  void Show(SDialog& dialog);

  SState& screen_;
  GameContext& context_;
  PersonParams visit_;
  bool hasSlept_ = false;

  SDialogTraining training_{context_};
  SDialogRepairShop repairShop_{context_};
  SDialogEnchantItem enchant_{context_};
  SDialogRest rest_{context_};
  SDialogCardBet cardBet_{context_.ui};
};
