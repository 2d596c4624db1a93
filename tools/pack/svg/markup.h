#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

// An element of a drawing, or (without a tag) the text between elements.
struct Markup {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string tag;
  std::string text;
  std::vector<Attribute> attributes;
  std::vector<Markup> children;
  int line = 0;

  const std::string* Find(std::string_view attribute) const;
};

// The outermost element of `text`. Unlike XML, attributes may hold a bare < or &, which conditions
// need; entities are left as they are.
Markup ParseMarkup(std::string_view text, const std::filesystem::path& file);

}  // namespace pack
