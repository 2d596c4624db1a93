#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pack/source/source_error.h"

namespace pack {

// A value of a YAML source that knows where it stands, so that every complaint names its line.
// Asking for something that the value is not throws SourceError. Copies are cheap.
class YamlNode {
 public:
  struct Field;

  static YamlNode Load(const std::filesystem::path& file);
  // `file` only names the text in errors.
  static YamlNode Parse(const std::string& text, const std::filesystem::path& file);

  // False for a key that is not there or has no value.
  explicit operator bool() const;
  bool IsList() const;
  bool IsMap() const;
  const Place& Where() const;
  [[noreturn]] void Fail(const std::string& reason) const;

  // The value of a key, which may be absent: reading an absent value says which key is missing.
  YamlNode operator[](std::string_view key) const;
  // The keys and values of a map in source order, merge keys (<<) resolved. None when absent.
  // A copy, since an absent value is a temporary of its own.
  std::vector<Field> Fields() const;
  // The items of a list. An absent value has none; any other is a list of itself.
  std::vector<YamlNode> Items() const;
  // Refuses a map with any other key, which catches misspellings.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  const std::string& Text() const;
  std::string Text(std::string_view fallback) const;
  int Int() const;  // Decimal or 0x hexadecimal.
  int Int(int fallback) const;
  bool Flag(bool fallback = false) const;

 private:
  struct Data;
  friend class YamlReader;

  explicit YamlNode(std::shared_ptr<const Data> data);

  std::shared_ptr<const Data> data_;
};

struct YamlNode::Field {
  std::string key;
  YamlNode value;
};

}  // namespace pack
