#pragma once

#include "core/geometry/geometry.h"

class SDisplayCommon;
class SResource;
struct GameServices;
struct SItemType;

// The sides, in pixels, at which an icon can be drawn. It is stored at the largest.
enum class IconSize { Tiny = 20, Small = 30, Medium = 40, Full = 50 };

constexpr int SideOf(IconSize size) { return static_cast<int>(size); }

// The picture of an item type in that type's colours. It points into the resource directory.
struct ItemIcon {
  const SResource* picture = nullptr;  // Null when the look or its picture is unknown.
  const SResource* palette = nullptr;

  // Loads the picture as well.
  static ItemIcon Of(const SItemType& type, const GameServices& services);

  void Draw(SDisplayCommon& display, Point at, IconSize size) const;
};
