#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/expression/scope.h"
#include "pack/layout/box.h"
#include "pack/layout/outline.h"

namespace pack {

struct ScreenShape {
  int type;
  std::string_view name;
  int width;
  int height;
  bool isSmall;
};

// In the order in which a value with four alternatives lists them.
inline constexpr ScreenShape kScreenShapes[] = {{3, "tall", 320, 480, false},
                                                {4, "wide", 480, 320, false},
                                                {2, "square", 320, 320, true},
                                                {5, "tiny", 240, 240, true}};

// Reads the lines of layout sources as they hold for one screen type: it follows their conditions,
// loops and definitions and works out their values. What a line defines holds for the lines after
// it and under them.
class BoxReader {
 public:
  explicit BoxReader(const ScreenShape& screen);

  // The boxes that the lines describe. The lines must outlive the reader.
  std::vector<Box> Read(const Outline& lines);

 private:
  void ReadLines(const Outline& lines, std::vector<Box>& boxes);
  bool Holds(const OutlineLine& line, size_t firstWord) const;
  void Let(const OutlineLine& line);
  void Repeat(const OutlineLine& line, std::vector<Box>& boxes) const;
  void ReadBox(const OutlineLine& line, std::vector<Box>& boxes) const;
  void Gather(const OutlineLine& line, size_t firstWord, int depth, OutlineLine& whole) const;

  void ApplyWord(const std::string& word, Box& box) const;
  void ApplySetting(const std::string& key, const std::string& value, Box& box) const;
  Length ReadLength(const std::string& value, const Place& place) const;
  std::vector<int> ReadIds(const std::string& text, const Place& place) const;
  std::vector<std::string> ReadRange(const std::string& text, const Place& place) const;
  std::string ForThisScreen(const std::string& alternatives, const Place& place) const;

  const ScreenShape* screen_;
  Scope scope_;
  std::map<std::string, const OutlineLine*> definitions_;
};

}  // namespace pack
