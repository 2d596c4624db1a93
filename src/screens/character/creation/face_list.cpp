/*
 * Collects the names of the selectable faces, sorts them, and keeps a position that stops at
 * either end.
 */
#include "screens/character/creation/face_list.h"

#include <algorithm>

#include "data/people/face.h"

FaceList::FaceList(const SFaceTable& faces, std::string_view current) {
  for (const SFace& face : faces) {
    if (face.selectable) names_.emplace_back(face.name.GetText());
  }
  std::ranges::sort(names_);
  const auto found = std::ranges::find(names_, current);
  if (found != names_.end()) position_ = static_cast<int>(found - names_.begin());
}

void FaceList::Step(int direction) {
  // From the unlisted position, -1, a step forward lands on 0, the first face, and a step back
  // does nothing.
  if (direction < 0 ? HasPrevious() : HasNext()) position_ += direction;
}

std::string_view FaceList::Current() const {
  if (position_ == kNotListed) return {};
  return names_[position_];
}
