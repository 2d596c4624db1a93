#pragma once

#include <variant>

class SItemContainer;
class SMap;
struct SNpc;
struct SPicture;
struct SResourceEx;

// For the game screen: place the player at the start. Without it the game goes on where it is.
struct NewGameParams {};

// For the conversation, the interior and the shop.
struct PersonParams {
  SNpc* person = nullptr;
  SResourceEx* object = nullptr;  // the map object that stands for the person, if any
  SMap* map = nullptr;
};

// For the inventory.
struct InventoryParams {
  enum class Mode { Container, Bag };

  Mode mode = Mode::Bag;
  SItemContainer* container = nullptr;  // for the bag: the pile on the player's square, if any
  SResourceEx* object = nullptr;
  SMap* map = nullptr;
};

struct DuelParams {
  int bet = 0;
  SNpc* person = nullptr;
};

struct SceneParams {
  enum class Kind { Intro, InGame, Credits };

  Kind kind = Kind::InGame;
  const SPicture* scene = nullptr;  // null when the world lacks it
};

struct LoadSaveParams {
  enum class Mode { Save, Load };

  Mode mode = Mode::Save;
};

// What one screen hands to the next.
using StateParams = std::variant<std::monostate, NewGameParams, PersonParams, InventoryParams,
                                 DuelParams, SceneParams, LoadSaveParams>;
