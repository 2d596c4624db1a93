#pragma once

// What a screen answers to an event: the screen to show next.
enum class StateCode {
  Stay = 0,
  Game = 1,
  Conversation = 2,
  Interior = 3,
  Inventory = 4,
  Shop = 5,
  Splash = 6,
  Death = 7,
  LoadSave = 8,
  MainMenu = 9,
  Creation = 10,
  Scene = 11,
  Duel = 12,
  Settings = 14,
  AdditionalWorlds = 15,
  Back = 99,  // the screen that was suspended last
};
