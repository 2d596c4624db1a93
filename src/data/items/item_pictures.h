#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/names/name.h"
#include "data/tables/palette_holder.h"

class SSoundTable;

// The pictures that the item types of one look share.
struct SItemLook {
  SName name;
  std::string iconPictureName;    // An SItemPicture.
  std::string groundPictureName;  // An SItemPicture, which must be resident.
  std::string fpsName;            // An SFpsItem.

  // Stored, but no rule reads them.
  int32_t spareLong = 100;
  std::array<uint16_t, 6> spareWords = {10, 100, 5, 10, 5, 1000};
  std::array<uint8_t, 2> spareBytes = {2, 3};

  void Serialize(SStream& stream, int version);
};

// An icon or ground picture with its palettes. Its name is that of the picture.
struct SItemPicture : SPaletteHolder {
  bool onDemand = true;        // Otherwise resident from the loading of the world on.
  uint16_t pictureNumber = 0;  // Not stored; only resident pictures get one.

  void LoadPictures(SResourceDir& resources) const;
  void Serialize(SStream& stream, int version);
};

// The first-person pictures of a hand and what it holds.
struct SFpsItem : SPaletteHolder {
  std::vector<std::string> pictureNames;
  std::vector<uint16_t> frames;  // Not stored: the numbers of those pictures that exist.
  std::string palette2;          // Used while the player is paralysed.
  std::string sound;             // Played when the action starts.
  std::string fpsText;           // Stored, but no rule reads it.
  int16_t arrowPercent = 0;      // How much of an arrow or bolt shows on the bow.
  int16_t spareWord = 0;         // Stored, but no rule reads it.
  uint8_t actionFrame = 0;       // The frame at rest, where a swing ends.
  int8_t horizontalOffset = 0;   // In percent of the picture.
  int8_t verticalOffset = 0;
  int8_t stillFrame = 0;    // The frame of a swing that only moves the picture; -1 for none.
  bool bothStyles = false;  // It can swing by its frames as well as by moving.
  uint8_t fpsKind = 1;      // Decides only whether it is resident.

  // The kinds 1, 2, 3, 5 and 13 are loaded when first needed, all others with the world.
  bool IsResident() const;
  void LoadPictures(SResourceDir& resources) const;
  void PlaySound(SSoundTable& sounds) const;
  void Serialize(SStream& stream, int version);
};
