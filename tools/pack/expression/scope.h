#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pack {

// Named values for expressions. Every value is a text; one that reads as a number is a number.
class Scope {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  Scope() = default;
  // Names that this scope lacks are looked up in `outer`, which must outlive it.
  explicit Scope(const Scope* outer) : outer_(outer) {}

  void Set(const std::string& name, std::string value) { values_[name] = std::move(value); }
  const Values& OwnValues() const { return values_; }

  const std::string* Find(std::string_view name) const {
    const auto found = values_.find(name);
    if (found != values_.end()) return &found->second;
    return outer_ ? outer_->Find(name) : nullptr;
  }

 private:
  const Scope* outer_ = nullptr;
  Values values_;
};

}  // namespace pack
