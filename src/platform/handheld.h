#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/device_profile.h"
#include "platform/host.h"
#include "platform/input/event_manager.h"
#include "platform/input/tapwave_input.h"
#include "platform/memory/memory_manager.h"
#include "platform/screen/form_manager.h"
#include "platform/screen/pen_input_manager.h"
#include "platform/screen/silk_library.h"
#include "platform/screen/tapwave_gfx.h"
#include "platform/screen/window_manager.h"
#include "platform/storage/card_manager.h"
#include "platform/storage/data_manager.h"
#include "platform/storage/held_folder.h"
#include "platform/storage/preference_manager.h"
#include "platform/system/feature_manager.h"
#include "platform/system/sound_stream_manager.h"
#include "platform/system/system_manager.h"
#include "platform/system/time_manager.h"

// Where a handheld's storage lies on the host.
struct HandheldFolders {
  std::filesystem::path data;  // The game's databases; never written.
  std::filesystem::path home;  // Saved games and preferences.
  std::vector<CardVolume> cards;
};

// One simulated handheld. Its managers answer the system calls: `handheld.data.DmGetRecord(...)`.
// All that it does in the home folder goes through `homeFolder`, wherever that folder is moved.
struct Handheld {
  // Opens `folders.home`, and makes it if it is missing, unless it is given the folder held.
  Handheld(const DeviceProfile& device, const HandheldFolders& folders, Host& host,
           const HeldFolder* heldHome = nullptr);
  Handheld(const Handheld&) = delete;
  Handheld& operator=(const Handheld&) = delete;

 private:
  std::optional<HeldFolder> openedHome_;  // When it was given none.

 public:
  const HeldFolder& homeFolder;
  // What the handheld runs on. Beyond the managers, the game uses it only to note what the player
  // need not answer (`Host::Note`).
  Host& host;

  const DeviceProfile profile;
  MemoryManager memory;
  TimeManager time;
  SystemManager system;
  FeatureManager features;
  DataManager data;
  CardManager card;
  PreferenceManager preferences;
  PenInputManager penInput;
  SilkLibrary silk;
  WindowManager window;
  FormManager forms;
  TapwaveGfx tapwaveGfx;
  EventManager events;
  TapwaveInput tapwaveInput;
  SoundStreamManager sound;
};
