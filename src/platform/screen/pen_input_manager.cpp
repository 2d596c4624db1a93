/*
 * Takes the first orientation from the shape of the device's screen, a square one counting as
 * portrait, and answers status bar queries with 1 or 0.
 */
#include "platform/screen/pen_input_manager.h"

PenInputManager::PenInputManager(const DeviceProfile& profile)
    : orientation_(profile.screen.width > profile.screen.height ? SystemOrientation::Landscape
                                                                : SystemOrientation::Portrait) {}

uint32_t PenInputManager::StatGetAttribute(StatusBarAttribute attribute) const {
  return attribute == StatusBarAttribute::Visible && statusBarVisible_ ? 1 : 0;
}
