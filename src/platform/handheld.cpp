#include "platform/handheld.h"

Handheld::Handheld(const DeviceProfile& device, const HandheldFolders& folders, Host& host)
    : profile(device),
      memory(profile),
      time(host),
      system(profile),
      features(profile, memory.heaps),
      data(folders.data, folders.home, time),
      card(folders.cards),
      preferences(folders.home, profile.name),
      penInput(profile),
      silk(profile),
      window(profile, host, penInput, silk),
      forms(host),
      tapwaveGfx(profile, window),
      events(host, time, system, window),
      tapwaveInput(profile, events),
      sound(host) {}
