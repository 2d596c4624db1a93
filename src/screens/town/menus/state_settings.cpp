/*
 * Builds the settings page and applies each change as the player makes it. Enter calls
 * CreateControls, which picks a layout, looks up the sections that the screen type shows, and adds
 * the volumes, orientations, view size and key rows. The handlers of those controls pass the new
 * value on, refresh what is shown and, except for single keys, end in Save. Page() is read from
 * the display, so the view size and the keys belong to the orientation in use, and a change of
 * orientation rebuilds the whole page.
 */
#include "screens/town/menus/state_settings.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/device/device_info.h"
#include "core/layouts/control_ids.h"
#include "core/layouts/layouts.h"
#include "core/sound/sound_player.h"
#include "graphics/display/display.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kSoundLabelId = SettingsControls::kLabel[1];
// Silence comes after the loud bars in the array: the sound's loud bars start at index 0 with
// silence at 10, the music's start at 11 with silence at 21.
constexpr int kSilentSoundId = SettingsControls::kBar[10];
constexpr int kFirstSoundId = SettingsControls::kBar[0];
constexpr int kMusicLabelId = SettingsControls::kLabel[2];
constexpr int kSilentMusicId = SettingsControls::kBar[21];
constexpr int kFirstMusicId = SettingsControls::kBar[11];
constexpr int kOrientationLabelId = SettingsControls::kLabel[3];
constexpr int kKeysLabelId = SettingsControls::kLabel[4];
constexpr int kDefaultKeysId = SettingsControls::kDefaults;
constexpr int kViewSizeLabelId = SettingsControls::kLabel[13];
constexpr int kViewSizeId = SettingsControls::kSize;
constexpr int kSmallerViewId = SettingsControls::kSmaller;
constexpr int kLargerViewId = SettingsControls::kLarger;

constexpr ArrowStyle kChoiceArrows{.previous = ButtonId{Pictures::kArrowLeftButton},
                                   .next = ButtonId{Pictures::kArrowRightButton}};
constexpr TextStyle kChoiceText = kValueText.Centred();

// The texts of one orientation. PageOf and the radio group both use the row number as the
// Orientation value, so the rows must keep the order of that enum.
struct OrientationPage {
  int buttonId;
  std::string_view name;
  std::string_view viewSizeLabel;
  std::string_view keysLabel;
};

// By orientation.
constexpr OrientationPage kPages[] = {
    {SettingsControls::kChoice[0], "Portrait", "Portrait view size:", "Portrait keys:"},
    {SettingsControls::kChoice[1], "Left Landscape",
     "Left landscape view size:", "Left landscape keys:"},
    {SettingsControls::kChoice[2], "Right Landscape",
     "Right landscape view size:", "Right landscape keys:"},
};

// Indexed by the view size preference, where 0 is the largest. It needs a name for each value from
// 0 to kSmallestView.
constexpr std::string_view kViewSizeNames[] = {"largest", "moderate", "smallest"};

struct KeyAction {
  std::string_view name;
  Key key;
};

// The position in this table is the value of a key row's stepper. "none" must stay first, because
// FindActionIndex falls back to 0.
constexpr KeyAction kKeyActions[] = {
    {"none", Key::None},
    {"forward", Key::Forward},
    {"back", Key::Back},
    {"turn left", Key::TurnLeft},
    {"turn right", Key::TurnRight},
    {"strafe left", Key::StrafeLeft},
    {"strafe right", Key::StrafeRight},
    {"spell", Key::Spell},
    {"hit", Key::Hit},
    {"use", Key::Use},
};

// One physical key: its name on ordinary devices and on the Tapwave, and the ids of its label,
// arrows and value.
struct KeyRow {
  std::string_view label;
  std::string_view tapwaveLabel;
  int labelId;
  int previousId;
  int valueId;
  int nextId;
};

// The row number is also the entry number in KeyBindingSet, so reordering the rows would attach
// saved bindings to other keys. The last three rows appear only on the Tapwave, which is why their
// ordinary labels are empty.
constexpr KeyRow kKeyRows[] = {
    {"Up arrow:", "Nav up:", SettingsControls::kLabel[5], SettingsControls::kPrevious[0],
     SettingsControls::kValue[0], SettingsControls::kNext[0]},
    {"Down arrow:", "Nav left:", SettingsControls::kLabel[6], SettingsControls::kPrevious[1],
     SettingsControls::kValue[1], SettingsControls::kNext[1]},
    {"Left arrow:", "Nav down:", SettingsControls::kLabel[7], SettingsControls::kPrevious[2],
     SettingsControls::kValue[2], SettingsControls::kNext[2]},
    {"Right arrow:", "Nav right:", SettingsControls::kLabel[8], SettingsControls::kPrevious[3],
     SettingsControls::kValue[3], SettingsControls::kNext[3]},
    {"Select:", "Function:", SettingsControls::kLabel[0], SettingsControls::kPrevious[8],
     SettingsControls::kValue[8], SettingsControls::kNext[8]},
    {"App1:", "Left trigger:", SettingsControls::kLabel[9], SettingsControls::kPrevious[4],
     SettingsControls::kValue[4], SettingsControls::kNext[4]},
    {"App2:", "Right trigger:", SettingsControls::kLabel[10], SettingsControls::kPrevious[5],
     SettingsControls::kValue[5], SettingsControls::kNext[5]},
    {"App3:", "Blue action:", SettingsControls::kLabel[11], SettingsControls::kPrevious[6],
     SettingsControls::kValue[6], SettingsControls::kNext[6]},
    {"App4:", "Yellow action:", SettingsControls::kLabel[12], SettingsControls::kPrevious[7],
     SettingsControls::kValue[7], SettingsControls::kNext[7]},
    {"", "Green action:", SettingsControls::kLabel[14], SettingsControls::kPrevious[9],
     SettingsControls::kValue[9], SettingsControls::kNext[9]},
    {"", "Red action:", SettingsControls::kLabel[15], SettingsControls::kPrevious[10],
     SettingsControls::kValue[10], SettingsControls::kNext[10]},
    {"", "Nav press:", SettingsControls::kLabel[16], SettingsControls::kPrevious[11],
     SettingsControls::kValue[11], SettingsControls::kNext[11]},
};

// The keys that every device has.
constexpr size_t kCommonKeyRows = 9;

// Where a screen names its rows by action, they show no choice and cannot be changed.
constexpr std::string_view kActionLabels[kCommonKeyRows] = {
    "Foward:", "Backward:", "Turn left:",   "Turn right:",   "Use:",
    "Spell:",  "Hit:",      "Strafe left:", "Strafe right:",
};

// No device chooses the types beyond 5.
constexpr SettingsSections kSections[] = {
    {ScreenType::Square, false, true, true, false, false},
    {ScreenType::Portrait, true, true, false, false, false},
    {ScreenType::Landscape, true, true, false, false, false},
    {ScreenType::Small, false, false, true, false, false},
    {ScreenType{6}, true, false, false, false, false},
    {ScreenType{7}, true, false, false, false, false},
    {ScreenType{8}, false, false, true, false, false},
    {ScreenType{9}, true, true, false, false, false},
    {ScreenType{10}, true, true, false, false, false},
    {ScreenType{11}, false, true, true, true, false},
    {ScreenType{14}, false, true, true, true, true},
    {ScreenType{15}, false, true, true, true, true},
    {ScreenType{16}, false, false, true, true, true},
};

// A key that is no action counts as "none".
int FindActionIndex(Key key) {
  const auto* action = std::ranges::find(kKeyActions, key, &KeyAction::key);
  // Key::Back gives 2. Key::Cancel is not in the table and gives 0.
  return action == std::end(kKeyActions) ? 0 : static_cast<int>(action - kKeyActions);
}

const OrientationPage& PageOf(Orientation orientation) {
  return kPages[static_cast<size_t>(orientation)];
}

}  // namespace

// A type without a row gets every flag false: the page then has just the volumes and the key rows,
// with the orientation named in the heading of the keys.
SettingsSections GetSettingsSections(ScreenType type) {
  const auto* sections = std::ranges::find(kSections, type, &SettingsSections::type);
  return sections == std::end(kSections) ? SettingsSections{type} : *sections;
}

SStateSettings::SStateSettings(UiContext& ui, PreferenceStore& preferences,
                               SSoundPlayer& soundPlayer, const DeviceInfo& device)
    : SState(ui), preferences_(preferences), soundPlayer_(soundPlayer), device_(device) {}

void SStateSettings::Enter(const StateParams& params) {
  SState::Enter(params);
  CreateControls();
}

// Asks the display, not the preference, so it changes only once ChangeOrientation has set the
// display.
Orientation SStateSettings::Page() const { return Ui().display.GetOrientation(); }

// Runs on entry and again after each change of orientation. The layout must begin before any
// control is added, and sections_ must be set before the Add methods that read it.
void SStateSettings::CreateControls() {
  BeginLayout(device_.isTapwave ? Layout::SettingsTwelveKeys : Layout::Settings);
  SetBackgroundBitmap(kStoneBackground);
  AddTitle("Settings", kBodyText.Large().Centred());
  sections_ = GetSettingsSections(Ui().GetScreenType());
  AddVolumes();
  // The Tapwave and Garmin devices get no choice of orientation, even on a screen type whose
  // sections include it.
  if (sections_.orientation && !device_.isTapwave && !device_.isGarmin) AddOrientations();
  if (sections_.viewSize) AddViewSize();
  AddKeyRows();
  AddButton(kOkId, kOkButton, Key::Use);
  // Leaving waits for the save: if it fails, the page stays until the message has been answered.
  On(kOkId, Click::Confirm, [this] { return Save(StateCode::Back); });
}

// Returns `next` at once when the preferences are saved. Otherwise it returns Stay and hands
// `next` to the message box, so that OK still leads to Back, but only after the player has seen
// the folder and the reason.
StateCode SStateSettings::Save(StateCode next) {
  if (preferences_.SavePreferences()) return next;
  const PreferencesNotSaved why = preferences_.WhyNotSaved();
  auto text = SDialogMessage::MakeText(*this);
  text->WrapParagraph(why.inPlace ? "The settings have been saved in the home folder"
                                  : "The settings could not be saved in the home folder");
  text->WrapPath(why.folder);
  text->WrapParagraph(why.reason);
  ShowMessageBox(
      std::move(text), kAnswerOk, [next](int) { return next; }, Opening::Unasked);
  return StateCode::Stay;
}

void SStateSettings::AddVolumes() {
  AddLabel(kSoundLabelId, "Sound volume:");
  soundVolume_.Place(*this, kSilentSoundId, kFirstSoundId,
                     [this](int level) { ChangeSoundVolume(level); });
  soundVolume_.Show(preferences_.Get().soundVolume);
  AddLabel(kMusicLabelId, "Music volume:");
  musicVolume_.Place(*this, kSilentMusicId, kFirstMusicId,
                     [this](int level) { ChangeMusicVolume(level); });
  musicVolume_.Show(preferences_.Get().musicVolume);
}

// The player gets the new level before the click, so the click lets the user hear the level just
// picked.
void SStateSettings::ChangeSoundVolume(int level) {
  soundPlayer_.SetVolumes(level, preferences_.Get().musicVolume);
  PlayClick(Click::Select);
  Save();
}

// The click sounds at the music's new level.
void SStateSettings::ChangeMusicVolume(int level) {
  // Read before the first SetVolumes, so that the second call can restore it. With sound at 3 and
  // music set to 7, the calls are (7, 7), the click, then (3, 7).
  const int soundLevel = preferences_.Get().soundVolume;
  soundPlayer_.SetVolumes(level, level);
  PlayClick(Click::Select);
  soundPlayer_.SetVolumes(soundLevel, level);
  Save();
}

// The buttons are numbered 0, 1, 2 in the order of kPages, which lets the handler cast the number
// back to an Orientation. The group itself makes no click, since ChangeOrientation plays one only
// for a real change.
void SStateSettings::AddOrientations() {
  AddLabel(kOrientationLabelId, "Orientation:");
  orientations_.Begin(
      *this, [this](int value) { ChangeOrientation(static_cast<Orientation>(value)); },
      Click::None);
  int value = 0;
  for (const OrientationPage& page : kPages) {
    orientations_.Add(Add<STopicButtonCtrl>(page.buttonId).Setup(page.name), value++);
  }
  orientations_.Select(static_cast<int>(Page()));
}

// Picking the current orientation does nothing. Otherwise the layouts and the display must both be
// switched before CreateControls, which reads the screen type and Page() to choose the sections,
// labels, view size and keys. Saving comes last, so that a failure message opens over the rebuilt
// page.
void SStateSettings::ChangeOrientation(Orientation orientation) {
  if (orientation == Page()) return;
  PlayClick(Click::Select);
  preferences_.Get().orientation = orientation;
  Ui().layouts.SetScreenType(orientation == Orientation::Portrait ? ScreenType::Portrait
                                                                  : ScreenType::Landscape);
  // The new mode presents at once, and the old picture would show with the wrong row length.
  SDisplay& display = Ui().display;
  display.Clear(kBlackPixel);
  display.SetOrientation(orientation);
  display.SetScreenMode();
  CreateControls();
  Save();
}

// The stepper counts up towards the largest view, the preference towards the smallest.
void SStateSettings::AddViewSize() {
  // The short heading is for portrait only; both landscape pages name their orientation even where
  // the flag is set.
  const bool plainLabel = sections_.plainViewSizeLabel && Page() == Orientation::Portrait;
  AddLabel(kViewSizeLabelId, plainLabel ? "View size:" : PageOf(Page()).viewSizeLabel,
           kBodyText.Bottom());
  Place(viewSize_.value, kViewSizeId).Setup({}, kChoiceText);
  viewSize_.stepper.SetRange(0, SPreferences::kSmallestView);
  const auto change = [this](int step) {
    // The top step, kSmallestView, stores 0, the largest view; step 0 stores kSmallestView, the
    // smallest.
    preferences_.Get().ViewSize(Page()) = SPreferences::kSmallestView - step;
    ShowViewSize();
    Save();
  };
  viewSize_.stepper.Place(*this, kSmallerViewId, kLargerViewId, change, kChoiceArrows);
  ShowViewSize();
}

// Brings the stepper and the name in line with the preference of the current page. Setting the
// stepper here also gives it its first value when the page is built.
void SStateSettings::ShowViewSize() {
  int& size = preferences_.Get().ViewSize(Page());
  // The size indexes kViewSizeNames below, so a stored value out of range is replaced by 0, the
  // largest view. `size` is a reference, so this corrects the preference itself, which is then
  // saved.
  if (size < 0 || size > SPreferences::kSmallestView) {
    size = 0;
    Save();
  }
  viewSize_.stepper.SetValue(SPreferences::kSmallestView - size);
  viewSize_.value.SetText(kViewSizeNames[size]);
}

// Rows from 0 up to this count are placed, shown and reset. Rows beyond it have no controls on the
// page.
size_t SStateSettings::KeyRowCount() const {
  return device_.isTapwave ? std::size(kKeyRows) : kCommonKeyRows;
}

// The Tapwave's three extra keys have one binding for all orientations.
KeyBindingSet& SStateSettings::KeysOfRow(size_t row) {
  // Rows 9 to 11 use the portrait set on every page, so changing row 10 in landscape changes it
  // for portrait too.
  return preferences_.Get().Keys(row < kCommonKeyRows ? Page() : Orientation::Portrait);
}

// Places a label, a value and two arrows for each key, then lets ShowKeys fill in the values,
// which start out empty.
void SStateSettings::AddKeyRows() {
  const bool plainLabel = sections_.plainKeysLabel && Page() == Orientation::Portrait;
  AddLabel(kKeysLabelId, plainLabel ? "Keys:" : PageOf(Page()).keysLabel);
  for (size_t row = 0; row < KeyRowCount(); ++row) {
    const KeyRow& ids = kKeyRows[row];
    Choice& choice = keyRows_[row];
    // `row` is captured by value because the handler runs long after the loop has ended. It does
    // not save: the new binding stays in the preferences in memory until Save runs.
    const auto change = [this, row](int action) {
      KeysOfRow(row).Set(row, kKeyActions[action].key);
      ShowKeys();
    };
    AddLabel(ids.labelId, KeyRowLabel(row));
    Place(choice.value, ids.valueId).Setup({}, kChoiceText);
    // Ten actions give the range 0 to 9. With action labels the range is 0 to 0, so the arrows
    // have nowhere to go and the binding cannot be changed.
    choice.stepper.SetRange(0, sections_.actionLabels ? 0 : std::ssize(kKeyActions) - 1);
    choice.stepper.Place(*this, ids.previousId, ids.nextId, change, kChoiceArrows);
  }
  Add<STopicButtonCtrl>(kDefaultKeysId).Setup("Default keys");
  On(kDefaultKeysId, Click::Select, [this] { ResetKeys(); });
  ShowKeys();
}

// Row 4 reads "Use:" with action labels, otherwise "Function:" on the Tapwave and "Select:"
// elsewhere. The check on the row keeps the three extra rows out of kActionLabels, which has only
// nine entries.
std::string_view SStateSettings::KeyRowLabel(size_t row) const {
  if (sections_.actionLabels && row < kCommonKeyRows) return kActionLabels[row];
  return device_.isTapwave ? kKeyRows[row].tapwaveLabel : kKeyRows[row].label;
}

// Reads all rows back from the bindings, so it serves the first display, a single change and a
// reset alike.
void SStateSettings::ShowKeys() {
  for (size_t row = 0; row < KeyRowCount(); ++row) {
    if (sections_.actionLabels) {
      keyRows_[row].value.SetText({});
      continue;
    }
    // A binding to a key that is no action is shown as "none" but is not altered in the
    // preferences.
    const int action = FindActionIndex(KeysOfRow(row).Get(row));
    keyRows_[row].stepper.SetValue(action);
    keyRows_[row].value.SetText(kKeyActions[action].name);
  }
}

// Takes the defaults of the current page. The common keys of the other orientations stay as they
// are, while the extra Tapwave rows go through KeysOfRow to the portrait set. Unlike a single
// change, this is saved at once.
void SStateSettings::ResetKeys() {
  const KeyBindingSet defaults = DefaultKeyBindings(Page(), device_.isTapwave);
  for (size_t row = 0; row < KeyRowCount(); ++row) KeysOfRow(row).Set(row, defaults.Get(row));
  ShowKeys();
  Save();
}
