#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/layouts/screen_type.h"
#include "core/preferences/preferences.h"
#include "screens/town/menus/volume_bars.h"
#include "ui/controls/topic_button_ctrl.h"
#include "ui/helpers/radio_group.h"
#include "ui/helpers/stepper.h"
#include "ui/state.h"

class SSoundPlayer;
struct DeviceInfo;

// What the settings show on a screen type.
struct SettingsSections {
  ScreenType type;
  bool orientation = false;
  bool viewSize = false;
  // On the portrait page, "Keys:" and "View size:" without the orientation's name.
  bool plainKeysLabel = false;
  bool plainViewSizeLabel = false;
  // The key rows are named by action.
  bool actionLabels = false;
};

SettingsSections GetSettingsSections(ScreenType type);

// The settings: the volumes, the orientation, and the view size and keys of that orientation. It
// edits the preferences in place. Single keys are saved on OK, everything else at once.
class SStateSettings : public SState {
 public:
  SStateSettings(UiContext& ui, PreferenceStore& preferences, SSoundPlayer& soundPlayer,
                 const DeviceInfo& device);

  void Enter(const StateParams& params) override;

 private:
  // A value between two arrows.
  struct Choice {
    Stepper stepper;
    STextCtrl value;
  };

  void CreateControls();
  void AddVolumes();
  void AddOrientations();
  void AddViewSize();
  void AddKeyRows();

  Orientation Page() const;
  size_t KeyRowCount() const;
  std::string_view KeyRowLabel(size_t row) const;
  KeyBindingSet& KeysOfRow(size_t row);
  void ShowKeys();
  void ShowViewSize();

  void ChangeSoundVolume(int level);
  void ChangeMusicVolume(int level);
  void ChangeOrientation(Orientation orientation);
  void ResetKeys();
  // Tells the player when it fails, in a box that is read before it is answered.
  StateCode Save(StateCode next = StateCode::Stay);

  PreferenceStore& preferences_;
  SSoundPlayer& soundPlayer_;
  const DeviceInfo& device_;
  SettingsSections sections_{ScreenType::Square};

  VolumeBars soundVolume_;
  VolumeBars musicVolume_;
  RadioGroup orientations_;
  Choice viewSize_;
  std::array<Choice, KeyBindingSet::kEntries> keyRows_;
};
