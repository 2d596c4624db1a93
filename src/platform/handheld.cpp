/*
 * Wires one handheld together, building its managers from the profile, the folders, the host and
 * one another.
 */
#include "platform/handheld.h"

// Members are initialised in the order the class declares them, so openedHome_ must stay ahead of
// homeFolder, which may refer into it. A folder passed as heldHome must outlive the handheld.
Handheld::Handheld(const DeviceProfile& device, const HandheldFolders& folders, Host& host,
                   const HeldFolder* heldHome)
    : openedHome_(heldHome ? std::nullopt : std::optional(HeldFolder::Open(folders.home))),
      homeFolder(heldHome ? *heldHome : *openedHome_),
      host(host),
      profile(device),
      memory(profile),
      time(host),
      system(profile),
      features(profile, memory.heaps),
      data(folders.data, homeFolder, folders.home, time, host),
      card(folders.cards),
      preferences(homeFolder, profile.name),
      penInput(profile),
      silk(profile),
      window(profile, host, penInput, silk),
      forms(host),
      tapwaveGfx(profile, window),
      events(host, time, system, window),
      tapwaveInput(profile, events),
      sound(host) {}
