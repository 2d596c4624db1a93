/*
 * Parses YAML with yaml-cpp and copies the result into shared, constant nodes that keep their file
 * and line. An absent value is a node too: it remembers the key and the place of the map that was
 * asked, so an optional key costs nothing and a required one fails when it is read. The accessors
 * check the shape and complain through Fail.
 */
#include "pack/source/yaml_node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>

#include "pack/source/files.h"

namespace pack {

// The shape decides which member counts: `text` for a scalar, `items` for a list, `fields` for a
// map.
struct YamlNode::Data {
  enum class Shape { Absent, Scalar, List, Map };

  Shape shape = Shape::Absent;
  Place place;
  std::string text;  // For an absent value, the key that was asked for.
  std::vector<YamlNode> items;
  std::vector<Field> fields;
};

// Copies the parser's tree into nodes that never change, and so can be shared between threads.
class YamlReader {
 public:
  static YamlNode Read(const YAML::Node& node, const std::filesystem::path& file) {
    using Shape = YamlNode::Data::Shape;
    auto data = std::make_shared<YamlNode::Data>();
    // The parser counts lines from 0, Place from 1. A null matches no branch below and stays
    // absent with an empty text.
    data->place = {file, node.Mark().line + 1};
    if (node.IsScalar()) {
      data->shape = Shape::Scalar;
      data->text = node.Scalar();
    } else if (node.IsSequence()) {
      data->shape = Shape::List;
      for (const YAML::Node& item : node) data->items.push_back(Read(item, file));
    } else if (node.IsMap()) {
      data->shape = Shape::Map;
      data->fields = ReadFields(node, file);
    }
    return YamlNode(data);
  }

 private:
  // The map's own keys win over merged ones wherever << stands, and an earlier base wins over a
  // later one. Own x: 1 with bases {x: 2, y: 3} and {y: 4, z: 5} gives x 1, y 3, z 5.
  static std::vector<YamlNode::Field> ReadFields(const YAML::Node& map,
                                                 const std::filesystem::path& file) {
    std::vector<YamlNode::Field> fields;
    std::vector<YamlNode> merged;
    const auto has = [&](const std::string& key) {
      return std::ranges::find(fields, key, &YamlNode::Field::key) != fields.end();
    };
    for (const auto& pair : map) {
      const std::string key = Read(pair.first, file).Text();
      const YamlNode value = Read(pair.second, file);
      if (has(key)) value.Fail("'" + key + "' is given twice");
      if (key == "<<") {
        // Items lets << name one map or a list of them.
        merged = value.Items();
      } else {
        fields.push_back({key, value});
      }
    }
    // Waits until all own keys are known, else a base could take the place of a key further down.
    for (const YamlNode& base : merged) {
      for (const YamlNode::Field& field : base.Fields()) {
        if (!has(field.key)) fields.push_back(field);
      }
    }
    return fields;
  }
};

YamlNode::YamlNode(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

YamlNode YamlNode::Load(const std::filesystem::path& file) { return Parse(ReadText(file), file); }

YamlNode YamlNode::Parse(const std::string& text, const std::filesystem::path& file) {
  try {
    return YamlReader::Read(YAML::Load(text), file);
  } catch (const YAML::Exception& error) {
    // An error without a position has line -1, which becomes 0, the file as a whole. A SourceError
    // from Read passes through unchanged.
    throw SourceError({file, error.mark.line + 1}, error.msg);
  }
}

YamlNode::operator bool() const { return data_->shape != Data::Shape::Absent; }

bool YamlNode::IsList() const { return data_->shape == Data::Shape::List; }

bool YamlNode::IsMap() const { return data_->shape == Data::Shape::Map; }

const Place& YamlNode::Where() const { return data_->place; }

void YamlNode::Fail(const std::string& reason) const { throw SourceError(Where(), reason); }

YamlNode YamlNode::operator[](std::string_view key) const {
  for (const Field& field : Fields()) {
    // A key with a null value is treated like a missing one. Since an absent node has no fields,
    // lookups can be chained through it.
    if (field.key == key && field.value) return field.value;
  }
  return YamlNode(std::make_shared<Data>(Data{.place = Where(), .text = std::string(key)}));
}

std::vector<YamlNode::Field> YamlNode::Fields() const {
  if (*this && !IsMap()) Fail("expected keys with values");
  return data_->fields;
}

std::vector<YamlNode> YamlNode::Items() const {
  if (IsList() || !*this) return data_->items;
  // Lets a source write a lone value, even a map, where a list is expected.
  return {*this};
}

void YamlNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const Field& field : Fields()) {
    if (std::ranges::find(keys, field.key) == keys.end()) {
      // Fails on the value rather than the map, to name the line of the misspelt key's entry.
      field.value.Fail("unknown key '" + field.key + "'");
    }
  }
}

const std::string& YamlNode::Text() const {
  // The text is empty for a null in the source, which knows no key, and holds the key for a failed
  // lookup.
  if (!*this) Fail(data_->text.empty() ? "a value is missing" : "'" + data_->text + "' is missing");
  if (data_->shape != Data::Shape::Scalar) Fail("expected a single value");
  return data_->text;
}

std::string YamlNode::Text(std::string_view fallback) const {
  return *this ? Text() : std::string(fallback);
}

int YamlNode::Int() const {
  std::string_view digits = Text();
  const bool hex = digits.starts_with("0x");
  if (hex) digits.remove_prefix(2);
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value, hex ? 16 : 10);
  // Refuses an empty text, trailing characters and numbers that do not fit an int. "0x1F" gives 31
  // and "-5" gives -5.
  if (result.ec != std::errc() || result.ptr != end) Fail("'" + Text() + "' is not a whole number");
  return value;
}

// The fallback is for an absent value; a malformed one still fails.
int YamlNode::Int(int fallback) const { return *this ? Int() : fallback; }

bool YamlNode::Flag(bool fallback) const {
  if (!*this) return fallback;
  if (Text() != "true" && Text() != "false") Fail("expected true or false");
  return Text() == "true";
}

}  // namespace pack
