#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/geometry/geometry.h"
#include "data/roles/player_hands.h"
#include "game/roles/hand_bob.h"

struct GameContext;
struct SFpsItem;
struct SItem;
struct SItemType;
struct SViewGrid;
struct ViewHand;

// A set of first-person pictures in one of its palettes.
struct HandLook {
  const SFpsItem* picture = nullptr;  // Null when the worlds lack it.
  uint16_t palette = 0;

  int GetFrameCount() const;
  // 0 for a frame that it lacks.
  uint16_t GetFrame(int frame) const;
  void ShowOn(ViewHand& hand, int frame) const;
  // How much less of it shows at rest than of other hands, in percent of each axis.
  Point GetOffset() const;
  bool IsMissing() const { return GetFrameCount() == 0; }
};

// The player's two hands in the view: what they look like, where they rest and how they bob.
// A hand's reach is the part of its picture that is inside the view, in percent of each axis.
class Hands final : public PlayerHands, public HandBob {
 public:
  Hands(const GameContext& context, SViewGrid& grid) : context_(context), grid_(grid) {}

  void Reset();

  // Both hands at rest, with what they hold.
  void RefreshHands() override;
  void RestWeaponHand();
  void RestOffHand();
  void SetReach(ViewHand& hand, Point reach);

  void StartHandBob() override;
  void StepHandBob() override;

  HandLook LookNamed(std::string_view name) const;
  HandLook LookOf(const SItemType& type) const;
  // The fist for no item.
  HandLook LookOfHeld(const SItem* item) const;

 private:
  void Rest(ViewHand& hand, HandLook look, int fullReach);

  const GameContext& context_;
  SViewGrid& grid_;
  Point weaponHandRest_;
  Point offHandRest_;
  size_t bobCount_ = 0;
  size_t bobIndex_ = 0;
};
