#pragma once

#include <string_view>

#include "screens/town/talk/person_services.h"
#include "ui/state.h"

struct GameContext;
struct SAnim;

// The inside of a house: its picture and music, the host's welcome, and buttons for talking and for
// the host's services.
class SStateDialogInterior final : public SState {
 public:
  explicit SStateDialogInterior(GameContext& context);

  // Takes PersonParams.
  void Enter(const StateParams& params) override;
  void Leave() override;
  std::string_view MusicName() const override;

 private:
  void AddScenery();
  void AddButtons();
  void AddTextButton(int id, std::string_view caption, Key shortcut = Key::None);
  StateCode StepOutside();

  GameContext& context_;
  PersonServices services_;
  const SAnim* room_ = nullptr;  // its pictures are locked while it is set
};
