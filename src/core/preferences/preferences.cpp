#include "core/preferences/preferences.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/device/creator.h"
#include "core/storage/write_faults.h"
#include "core/stream/stream.h"
#include "core/text/format.h"
#include "platform/host.h"
#include "platform/storage/folder_note.h"
#include "platform/storage/preference_manager.h"

namespace {

constexpr uint16_t kBlockId = 0;
constexpr uint16_t kBlockVersion = 1;
// The settings follow the reserved word: a block that ends before them holds none.
constexpr size_t kFirstSettingAt = sizeof(uint32_t);

using KeyRow = std::array<Key, KeyBindingSet::kEntries>;
using enum Key;

// In the order of KeyEntry, for each orientation.
constexpr std::array<KeyRow, SPreferences::kOrientations> kStandardKeys{{
    {Forward, Back, TurnLeft, TurnRight, Use, Spell, StrafeLeft, StrafeRight, Hit},
    {TurnLeft, TurnRight, Back, Forward, Use, StrafeLeft, StrafeRight, Spell, Hit},
    {TurnRight, TurnLeft, Forward, Back, Use, Spell, Hit, StrafeLeft, StrafeRight},
}};

// In the order of TapwaveKeyEntry.
constexpr std::array<KeyRow, SPreferences::kOrientations> kTapwaveKeys{{
    {Forward, TurnLeft, Back, TurnRight, Use, TurnLeft, TurnRight, Hit, StrafeRight, Spell,
     StrafeLeft, Use},
}};

void Serialize(SStream& stream, SPreferences& preferences) {
  stream.Value32(preferences.reserved);
  stream.Value32(preferences.orientation);
  for (KeyBindingSet& set : preferences.keys) {
    for (uint32_t& word : set.words) stream.Value32(word);
  }
  stream.Value32s(preferences.soundVolume);
  stream.Value32s(preferences.musicVolume);
  for (int& size : preferences.viewSizes) stream.Value32s(size);
}

std::vector<uint8_t> BlockOf(SPreferences preferences) {
  auto stream = SStream::OpenWrite();
  Serialize(stream, preferences);
  return {stream.GetBuffer().begin(), stream.GetBuffer().end()};
}

// What follows the file's name on the terminal, where the file gave less than a block.
std::optional<std::string_view> WhatDamageIsTold(StoredSettings stored) {
  switch (stored) {
    case StoredSettings::None:
    case StoredSettings::Read: break;
    case StoredSettings::CutShort:
      return "is cut short, so the settings that it does not hold start from the defaults";
    case StoredSettings::CutBeforeAnySetting:
      return "is cut short, so the settings start from the defaults";
    case StoredSettings::Damaged: return "is damaged, so the settings start from the defaults";
  }
  return std::nullopt;
}

}  // namespace

KeyBindingSet DefaultKeyBindings(Orientation orientation, bool isTapwave) {
  const KeyRow& row =
      (isTapwave ? kTapwaveKeys : kStandardKeys).at(static_cast<size_t>(orientation));
  KeyBindingSet set;
  for (size_t entry = 0; entry < row.size(); ++entry) set.Set(entry, row[entry]);
  return set;
}

void SPreferences::SetDefaults(bool isTapwave) {
  *this = {};
  for (size_t i = 0; i < kOrientations; ++i) {
    keys[i] = DefaultKeyBindings(static_cast<Orientation>(i), isTapwave);
  }
}

StoredSettings SPreferences::Load(const PreferenceManager& manager, bool isTapwave) {
  SetDefaults(isTapwave);
  std::vector<uint8_t> block = BlockOf(*this);
  const PreferencesFound found = manager.ReadAppPreferences(kGameCreator, kBlockId, block);
  if (std::holds_alternative<DamagedPreferences>(found)) return StoredSettings::Damaged;
  const auto* stored = std::get_if<StoredPreferences>(&found);
  if (!stored) return StoredSettings::None;
  auto stream = SStream::OpenRead(block);
  Serialize(stream, *this);
  if (static_cast<size_t>(orientation) >= kOrientations) orientation = Orientation::Portrait;
  // An older or damaged block may hold anything; the screens index and multiply by these.
  soundVolume = std::clamp(soundVolume, 0, kLoudest);
  musicVolume = std::clamp(musicVolume, 0, kLoudest);
  // A size that means nothing is the largest view, as the settings show it.
  for (int& size : viewSizes) size = size >= 0 && size <= kSmallestView ? size : 0;
  if (stored->version != kBlockVersion || stored->size >= block.size()) return StoredSettings::Read;
  return stored->size <= kFirstSettingAt ? StoredSettings::CutBeforeAnySetting
                                         : StoredSettings::CutShort;
}

bool SPreferences::Save(PreferenceManager& manager) const {
  return manager.PrefSetAppPreferences(kGameCreator, kBlockId, kBlockVersion, BlockOf(*this)) ==
         SysError::None;
}

std::filesystem::path PreferencesFileName(std::string_view deviceName) {
  return PreferenceManager::NameOf(deviceName, kGameCreator, kBlockId);
}

void PreferenceStore::LoadPreferences() {
  const auto told = WhatDamageIsTold(preferences_.Load(manager_, isTapwave_));
  if (!told || damageTold_) return;
  damageTold_ = true;
  // The next save replaces the file.
  const std::string name = manager_.NameOf(kGameCreator, kBlockId).string();
  host_.Note(InFolder(name + " in the home folder " + std::string(*told), "home",
                      manager_.Folder().Path()));
}

bool PreferenceStore::SavePreferences() {
  if (preferences_.Save(manager_)) return true;
  const HeldFolder& folder = manager_.Folder();
  NoteLeftCopy(host_, folder);
  const WriteCause cause = WhatWentWrong();
  const std::string told = cause.Said();
  const std::string note =
      manager_.Folder().LastWriteFailedInPlace()
          ? "the settings were saved, but their folder could not be synced, so a power cut may "
            "lose them: " +
                told
          : "the settings could not be saved: " + told;
  host_.Note(InFolder(note, "home", manager_.Folder().Path()));
  return false;
}

// A failure that nothing explains is told as the disk's.
WriteCause PreferenceStore::WhatWentWrong() const {
  const HeldFolder& folder = manager_.Folder();
  return CauseOfFailedWrite(folder, manager_.NameOf(kGameCreator, kBlockId))
      .value_or(DiskCauseOf(folder));
}

// Its sentence begins with more than the name, which would read as the end of the folder's path.
PreferencesNotSaved PreferenceStore::WhyNotSaved() const {
  const WriteCause cause = WhatWentWrong();
  PreferencesNotSaved why{.folder = manager_.Folder().Path().string(),
                          .inPlace = manager_.Folder().LastWriteFailedInPlace()};
  if (why.inPlace) {
    // As the slot's box says it; the terminal is told what the disk said.
    why.reason = "The disk reports an error, so a power cut may lose them.";
  } else if (cause.ofTheHome) {
    why.reason = FormatText("It %s.", cause.text);
  } else {
    why.reason = FormatText("In it, %s.", cause.text);
  }
  return why;
}

PreferenceStore::PreferenceStore(PreferenceManager& manager, Host& host, bool isTapwave)
    : manager_(manager), host_(host), isTapwave_(isTapwave) {
  preferences_.SetDefaults(isTapwave);
}
