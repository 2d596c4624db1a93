#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/names/name.h"
#include "data/tables/content_table.h"

class SResourceDir;

enum class TimeOfDay : uint8_t { Day = 1, Night = 2, Twilight = 4 };

// Its picture stays resident, so that lightning never waits for storage.
inline constexpr std::string_view kThunderSkyName = "bres_sky-thunder";

// One sky picture, with the time and weather that it suits and the light that it gives.
struct SSkyType {
  SName name;               // Also the picture that is drawn.
  std::string pictureName;  // The picture that is kept locked; when read empty, the sky's name.
  TimeOfDay timeOfDay = TimeOfDay::Day;
  uint8_t weather = 0;
  int8_t param = 0;     // Handed to the view as it is.
  uint16_t color = 0;   // RGB565.
  uint8_t light = 100;  // In percent.

  void Serialize(SStream& stream, int version);
};

// What the view takes from the chosen sky.
struct SkyChoice {
  int param = 0;
  uint16_t color = 0;
  int light = 0;
  uint16_t pictureNumber = 0;  // 0 when the picture is missing.
};

// The skies of the loaded worlds. Selecting one locks its picture and releases the others'; when
// no sky fits, nothing changes.
class SSkyTypeTable : public ContentTable<SSkyType, SectionTag::SkyTypes> {
 public:
  std::optional<SkyChoice> SelectByName(std::string_view name, SResourceDir& resources) const;
  // Among the skies for the hour, the first whose weather is nearest.
  std::optional<SkyChoice> SelectByTime(int hour, int weather, SResourceDir& resources) const;

  // Releases the pictures of all skies but `keep`, which may be null, and the thunder sky.
  void ReleaseOthers(const SSkyType* keep, SResourceDir& resources) const;
  // Once all worlds are loaded.
  void LockThunder(SResourceDir& resources) const;

 private:
  std::optional<SkyChoice> Select(const SSkyType* sky, SResourceDir& resources) const;
};
