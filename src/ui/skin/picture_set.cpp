/*
 * Loads each picture on first request into a map whose nodes never move, so returned pointers
 * outlast later insertions.
 */
#include "ui/skin/picture_set.h"

#include "ui/skin/skin.h"

const SResource* PictureSet::Get(PictureId id) {
  const int record = skin_.RecordOf(id);
  SResource& handle = handles_[record];
  if (!handle.IsLocked()) skin_.Load(handle, record);
  return &handle;
}

void PictureSet::Release() {
  for (auto& [record, handle] : handles_) handle.Release();
}
