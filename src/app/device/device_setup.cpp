/*
 * Takes over the handheld's screen, form and keys for as long as a DeviceSetup lives, and gives
 * them back when it goes. The constructor identifies the device first, because the later steps
 * branch on what it found, then claims the screen area, opens a form over it, sets the screen mode
 * and makes the back buffer. What the system had before is kept in the saved members, which the
 * destructor puts back. The facts gathered on the way fill info_, the kind of record from which
 * ChooseScreenType picks a layout.
 */
#include "app/device/device_setup.h"

#include "app/device/tapwave_format.h"
#include "core/clock/calibration.h"
#include "core/memory/memory.h"

namespace {

constexpr uint32_t kAmpleDynamicHeap = 3'000'000;
constexpr uint16_t kFormId = 1000;
constexpr SizeConstraint kTapwaveFormSide{.minimum = 160, .preferred = 160, .maximum = 240};
constexpr int kScreenDepth = 16;
constexpr uint16_t kWhite = 0xFFFF;

constexpr int kSmallSide = 240;
constexpr int kShortSide = 320;
constexpr int kLongSide = 480;

// A small block is allocated only to learn which heap it lands in. It is freed before the heap is
// measured, so that it does not count as used.
uint32_t GetDynamicHeapFree(const MemoryManager& memory) {
  constexpr uint32_t kProbeBytes = 100;
  MemHandle probe = memory.MemHandleNew(kProbeBytes);
  const HeapId dynamicHeap = memory.MemHandleHeapID(probe);
  memory.MemHandleFree(probe);
  return memory.heaps.MemHeapFreeBytes(dynamicHeap).freeBytes;
}

// True tells the system that the event has been dealt with, so the form's default handling is
// passed over.
bool AcceptAllEvents(const SystemEvent& /*event*/) { return true; }

// An extent with a short side is taken to be in standard coordinates.
ScreenExtent InPixels(ScreenExtent extent, bool isGarmin) {
  if (extent.width >= kShortSide && extent.height >= kShortSide) return extent;
  // A Garmin's height is taken as 480 whatever the extent says; only its width is scaled.
  return {extent.width * kPixelsPerStandardUnit,
          isGarmin ? kLongSide : extent.height * kPixelsPerStandardUnit};
}

}  // namespace

// Feature memory left allocated is freed before Identify measures the free heap, so that it does
// not make the device look short of memory. The form gets the extent as the system reports it, the
// screen mode the same extent in pixels.
DeviceSetup::DeviceSetup(Handheld& handheld) : handheld_(handheld) {
  FreeAllFeatureMemory(handheld_.features);
  Identify();
  const ScreenExtent extent = ClaimScreenArea();
  OpenForm(extent);
  SetUpScreen(InPixels(extent, info_.isGarmin));
  if (info_.isTapwave) OpenTapwaveInput();
  // Every other key is polled.
  savedKeyMask_ = handheld_.events.KeySetMask(kKeyBitPower);
}

DeviceSetup::~DeviceSetup() {
  handheld_.events.KeySetMask(savedKeyMask_);
  handheld_.forms.FrmCloseAllForms();
  if (tapwaveInput_) handheld_.tapwaveInput.TapwaveInputClose(*tapwaveInput_);
  RestoreScreen();
  // Assigning an empty vector gives the memory back, where clear() would keep it reserved.
  backBuffer_ = std::vector<uint16_t>();
  FreeAllFeatureMemory(handheld_.features);
}

void DeviceSetup::Identify() {
  // Only whether the feature exists matters, not its value.
  const auto has = [&](FeatureId id) { return handheld_.features.FtrGet(id).has_value(); };
  info_.isTapwave = has(kTapwaveFeature);
  info_.isGarmin = has(kGarminFeature);
  hasPenInputManager_ = has(kPenInputFeature);
  isSony_ = has(kSonyFeature);
  info_.lowMemory = GetDynamicHeapFree(handheld_.memory) < kAmpleDynamicHeap;
  SetMemoryPolicy({.ownerId = handheld_.system.SysGetAppInfo().memoryOwnerId,
                   .lowMemory = info_.lowMemory,
                   .isGarmin = info_.isGarmin});
  info_.processorMhz = CalibrateTiming(handheld_);
}

// A Sony has its extent from its own screen object and returns early, with no orientation saved,
// so RestoreScreen leaves the orientation alone there. Elsewhere the extent is asked for last,
// after the orientation is set and the system areas are closed, as both bear on it.
ScreenExtent DeviceSetup::ClaimScreenArea() {
  if (isSony_) {
    handheld_.window.WinSetCoordinateSystem(CoordinateSystem::Native);
    return sonyScreen_.emplace(handheld_).Extent();
  }
  if (hasPenInputManager_ || info_.isTapwave) {
    savedOrientation_ = handheld_.penInput.SysGetOrientation();
    handheld_.penInput.SysSetOrientation(info_.isTapwave ? SystemOrientation::Landscape
                                                         : SystemOrientation::Portrait);
    handheld_.window.WinSetCoordinateSystem(CoordinateSystem::Native);
  }
  if (hasPenInputManager_) HideSystemAreas();
  return handheld_.window.WinGetDisplayExtent();
}

void DeviceSetup::HideSystemAreas() {
  PenInputManager& penInput = handheld_.penInput;
  // This runs again after the screen mode is set. By then the areas may already be hidden, and
  // saving them a second time would lose the state to be restored.
  if (!savedAreas_) {
    savedAreas_ = {penInput.PINGetInputAreaState(),
                   penInput.StatGetAttribute(StatusBarAttribute::Visible) != 0};
  }
  penInput.PINSetInputAreaState(InputAreaState::Closed);
  penInput.StatHide();
}

void DeviceSetup::OpenForm(ScreenExtent extent) {
  FormManager& forms = handheld_.forms;
  SystemForm& form = forms.FrmNewForm(kFormId, extent);
  if (info_.isTapwave) {
    handheld_.window.WinSetConstraintsSize(forms.FrmGetWindowHandle(form), kTapwaveFormSide,
                                           kTapwaveFormSide);
    forms.FrmSetDIAPolicyAttr(form, InputAreaPolicy::Custom);
  }
  forms.FrmSetEventHandler(form, AcceptAllEvents);
  forms.FrmSetActiveForm(form);
  if (info_.isTapwave) forms.FrmDrawForm(form);
}

void DeviceSetup::SetUpScreen(ScreenExtent extent) {
  WindowManager& window = handheld_.window;
  window.WinScreenMode(ScreenModeOperation::Set, {extent, kScreenDepth});
  // A new screen mode may bring them back.
  if (hasPenInputManager_ || info_.isTapwave) HideSystemAreas();

  // The width is widened before it is multiplied. A screen of 320 by 480 takes 153600 pixels of 16
  // bits, which start out white.
  backBuffer_.assign(static_cast<size_t>(extent.width) * extent.height, kWhite);
  info_.screenWidth = extent.width;
  info_.screenHeight = extent.height;
  info_.backBuffer = backBuffer_;
  // Asked for only after the mode is set, so that the bits are those of the display as it now is.
  info_.screenBits = window.BmpGetBits(window.WinGetBitmap(window.WinGetDisplayWindow()));
}

void DeviceSetup::OpenTapwaveInput() {
  TapwaveInput& input = handheld_.tapwaveInput;
  tapwaveInput_ = input.TapwaveInputOpen("twinput", "r");
  // Without a handle the setup carries on, and the destructor has nothing to close. With one, the
  // format is set before the input is activated.
  if (!tapwaveInput_) return;
  input.TapwaveInputSetFormat(*tapwaveInput_, kTapwaveInputTemplate);
  input.TapwaveInputActivate(*tapwaveInput_);
}

void DeviceSetup::RestoreScreen() {
  handheld_.window.WinSetCoordinateSystem(CoordinateSystem::Standard);
  handheld_.window.WinScreenMode(ScreenModeOperation::SetToDefaults);
  PenInputManager& penInput = handheld_.penInput;
  // Orientation and areas are put back only if they were saved; an empty member means that this
  // object never changed them.
  if (savedOrientation_) penInput.SysSetOrientation(*savedOrientation_);
  if (savedAreas_) {
    penInput.PINSetInputAreaState(savedAreas_->inputArea);
    savedAreas_->statusBarVisible ? penInput.StatShow() : penInput.StatHide();
  }
  sonyScreen_.reset();
}

// The three sizes are matched exactly, so 480 by 320 is landscape however the display is turned.
// Any other size goes by the orientation: 320 by 480 is portrait when upright and landscape when
// turned either way.
ScreenType ChooseScreenType(const DeviceInfo& device, Orientation orientation) {
  const ScreenExtent size{device.screenWidth, device.screenHeight};
  if (size == ScreenExtent{kShortSide, kShortSide}) return ScreenType::Square;
  if (size == ScreenExtent{kSmallSide, kSmallSide}) return ScreenType::Small;
  if (size == ScreenExtent{kLongSide, kShortSide}) return ScreenType::Landscape;
  return orientation == Orientation::Portrait ? ScreenType::Portrait : ScreenType::Landscape;
}
