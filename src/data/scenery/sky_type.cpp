/*
 * Stores sky records and picks one by name or by hour and weather. Both ways end in Select, which
 * unlocks the pictures no longer needed, locks the chosen one and copies out what the view needs.
 * The table keeps no note of the current sky; the locks held in the resource directory are the
 * only state that a choice changes.
 */
#include "data/scenery/sky_type.h"

#include <cstdlib>

#include "core/resources/resource_dir.h"

namespace {

constexpr uint8_t kSkyTypeTag = 65;
constexpr int kVersionWithLight = 32;
constexpr int kVersionWithPictureName = 39;
constexpr int kVersionWithParam = 76;

// The hours at which each part of the day begins.
constexpr int kDawn = 6;
constexpr int kDay = 8;
constexpr int kDusk = 20;
constexpr int kNight = 22;

TimeOfDay TimeOfHour(int hour) {
  // Hour 7 is twilight, 8 to 19 are day, 20 and 21 twilight again, and 22 to 5 night.
  if (hour < kDawn || hour >= kNight) return TimeOfDay::Night;
  return hour >= kDay && hour < kDusk ? TimeOfDay::Day : TimeOfDay::Twilight;
}

}  // namespace

void SSkyType::Serialize(SStream& stream, int version) {
  stream.Tag(kSkyTypeTag);
  stream.Name(name);
  if (version >= kVersionWithPictureName) stream.String(pictureName);
  // Before version 39 the field is not in the stream at all, so it is still empty here. The name
  // must have been read by now.
  if (stream.IsReading() && pictureName.empty()) pictureName = name.GetText();
  stream.Value8(timeOfDay);
  stream.Value8(weather);
  if (version >= kVersionWithLight) {
    stream.Value16(color);
    stream.Value8(light);
  }
  if (version >= kVersionWithParam) stream.Value8s(param);
}

std::optional<SkyChoice> SSkyTypeTable::SelectByName(std::string_view name,
                                                     SResourceDir& resources) const {
  return Select(FindByName(name), resources);
}

std::optional<SkyChoice> SSkyTypeTable::SelectByTime(int hour, int weather,
                                                     SResourceDir& resources) const {
  const auto distance = [weather](const SSkyType& sky) { return std::abs(weather - sky.weather); };
  const SSkyType* best = nullptr;
  for (const SSkyType& sky : *this) {
    // The strict comparison lets the earlier sky win a tie: for weather 3, skies with 1 and 5 are
    // both 2 away, and the first stays.
    if (sky.timeOfDay == TimeOfHour(hour) && (!best || distance(sky) < distance(*best)))
      best = &sky;
  }
  return Select(best, resources);
}

void SSkyTypeTable::ReleaseOthers(const SSkyType* keep, SResourceDir& resources) const {
  // Skies may share a picture, so it is the pictures that are compared.
  const SSkyType* thunder = FindByName(kThunderSkyName);
  for (const SSkyType& sky : *this) {
    const auto shares = [&](const SSkyType* other) {
      return other && other->pictureName == sky.pictureName;
    };
    // A null `keep` shares with nothing, which leaves only the thunder picture spared.
    if (!shares(keep) && !shares(thunder)) resources.UnlockPicture(sky.pictureName);
  }
}

void SSkyTypeTable::LockThunder(SResourceDir& resources) const {
  if (const SSkyType* sky = FindByName(kThunderSkyName)) resources.LockPicture(sky->pictureName);
}

std::optional<SkyChoice> SSkyTypeTable::Select(const SSkyType* sky, SResourceDir& resources) const {
  // This must come before the release, which with a null sky would unlock the current picture too.
  if (!sky) return std::nullopt;
  ReleaseOthers(sky, resources);
  resources.LockPicture(sky->pictureName);
  return SkyChoice{sky->param, sky->color, sky->light, resources.FindPictureIndex(sky->name)};
}
