#pragma once

#include <string>
#include <string_view>
#include <vector>

class SFaceTable;

// The faces that a player may have, in the order of their names, and a position among them. It
// keeps copies of the names, because starting a game reloads the table.
class FaceList {
 public:
  FaceList() = default;
  // If `current` is not listed, the position lies before the first face.
  FaceList(const SFaceTable& faces, std::string_view current);

  bool HasPrevious() const { return position_ > 0; }
  bool HasNext() const { return position_ + 1 < static_cast<int>(names_.size()); }
  // By -1 or 1, if there is a face that way.
  void Step(int direction);
  // Empty before the first face.
  std::string_view Current() const;

 private:
  static constexpr int kNotListed = -1;

  std::vector<std::string> names_;
  int position_ = kNotListed;
};
