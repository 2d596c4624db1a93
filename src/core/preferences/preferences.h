#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/input/key.h"
#include "core/layouts/screen_type.h"
#include "core/storage/write_faults.h"

class Host;
class PreferenceManager;

// What each entry of a binding set stands for, on a Tapwave and on every other device.
enum class KeyEntry { Up, Down, Left, Right, Select, App1, App2, App3, App4 };
enum class TapwaveKeyEntry {
  NavUp,
  NavLeft,
  NavDown,
  NavRight,
  Function,
  LeftTrigger,
  RightTrigger,
  Blue,
  Yellow,
  Green,
  Red,
  NavPress,
};

// What the device's keys do in one orientation.
struct KeyBindingSet {
  static constexpr size_t kEntries = 12;

  Key Get(size_t entry) const { return static_cast<Key>(words.at(entry)); }
  void Set(size_t entry, Key key) { words.at(entry) = static_cast<uint32_t>(key); }

  bool operator==(const KeyBindingSet&) const = default;

  std::array<uint32_t, kEntries> words{};
};

// A Tapwave has bindings only for Orientation::Portrait.
KeyBindingSet DefaultKeyBindings(Orientation orientation, bool isTapwave);

// What Load found stored.
enum class StoredSettings {
  None,      // no file, or none that can be opened
  Read,      // a block, of any length and version
  CutShort,  // a shorter block of the game's own version, of which it writes only whole ones
  CutBeforeAnySetting,  // as CutShort, but it ends before the first setting
  Damaged,              // a file that holds no block
};

// The player's settings.
struct SPreferences {
  static constexpr size_t kOrientations = 3;
  static constexpr int kLoudest = 10;
  static constexpr int kSmallestView = 2;

  void SetDefaults(bool isTapwave);
  // The defaults, overlaid with as much as is stored.
  StoredSettings Load(const PreferenceManager& manager, bool isTapwave);
  [[nodiscard]] bool Save(PreferenceManager& manager) const;

  KeyBindingSet& Keys(Orientation of) { return keys.at(static_cast<size_t>(of)); }
  const KeyBindingSet& Keys(Orientation of) const { return keys.at(static_cast<size_t>(of)); }
  int& ViewSize(Orientation of) { return viewSizes.at(static_cast<size_t>(of)); }
  int ViewSize(Orientation of) const { return viewSizes.at(static_cast<size_t>(of)); }

  bool operator==(const SPreferences&) const = default;

  uint32_t reserved = 0;
  Orientation orientation = Orientation::Portrait;  // The main loop picks the keys by it.
  std::array<KeyBindingSet, kOrientations> keys{};
  int soundVolume = kLoudest;
  int musicVolume = kLoudest / 2;
  std::array<int, kOrientations> viewSizes{};  // 0 is the largest view.
};

// Why the preferences could not be saved, to tell the player.
struct PreferencesNotSaved {
  std::string folder;  // The home folder's path.
  std::string reason;  // A sentence of its own: "It is read-only."
  // The file was written, but the folder could not be synced: a power cut may yet bring back the
  // settings that it held before.
  bool inPlace = false;
};

// The file that keeps the preferences of the handheld of that name, within the home folder.
std::filesystem::path PreferencesFileName(std::string_view deviceName);

// The application's preferences together with the place where they are kept.
class PreferenceStore {
 public:
  // Starts with the defaults. A save that fails is told to `host`, as the terminal is told, and so
  // is a stored file that is damaged, once.
  PreferenceStore(PreferenceManager& manager, Host& host, bool isTapwave);

  SPreferences& Get() { return preferences_; }
  const SPreferences& Get() const { return preferences_; }

  void LoadPreferences();
  [[nodiscard]] bool SavePreferences();
  // After SavePreferences has failed.
  PreferencesNotSaved WhyNotSaved() const;

 private:
  // What in the home folder kept the file from being written, after "the home folder" or on its
  // own: "preferences is not a folder", "preferences is read-only".
  WriteCause WhatWentWrong() const;

  PreferenceManager& manager_;
  Host& host_;
  bool isTapwave_;
  SPreferences preferences_;
  // The block is read twice as the game starts.
  bool damageTold_ = false;
};
