#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class SStream;

// The value of the script language: a number or a text. It always carries both forms, so any value
// can be printed and any can be reckoned with. Arithmetic wraps at 32 bits; dividing by 0 gives 0.
class SVariant {
 public:
  SVariant() = default;
  explicit SVariant(int32_t number) { SetNumber(number); }
  explicit SVariant(std::string_view text) { SetText(text); }

  void SetNumber(int32_t number);
  // Turns each "\g" into a tab, which the fonts show as the coin.
  void SetText(std::string_view text);

  bool IsText() const { return isText_; }
  const std::string& GetText() const { return text_; }
  int32_t GetNumber() const { return number_; }

  // A number adds, a text appends.
  SVariant& operator+=(const SVariant& other);
  // A number reads `text` as 16 bits only.
  SVariant& operator+=(std::string_view text);
  SVariant& operator+=(int32_t number) { return *this += SVariant(number); }

  // These make a number of either kind.
  SVariant& operator-=(const SVariant& other);
  SVariant& operator*=(const SVariant& other);
  SVariant& operator/=(const SVariant& other);
  SVariant& operator%=(const SVariant& other);
  SVariant& operator&=(const SVariant& other);
  SVariant& operator|=(const SVariant& other);
  SVariant& operator++();
  SVariant& operator--();
  void LogicalNot() { SetNumber(number_ == 0 ? 1 : 0); }

  // The left operand's kind decides how both are read. Texts compare without regard to case.
  bool operator==(const SVariant& other) const { return Compare(other) == 0; }
  bool operator<(const SVariant& other) const { return Compare(other) < 0; }
  bool operator<=(const SVariant& other) const { return Compare(other) <= 0; }
  bool operator>(const SVariant& other) const { return Compare(other) > 0; }
  bool operator>=(const SVariant& other) const { return Compare(other) >= 0; }
  bool operator&&(const SVariant& other) const { return IsTrue(isText_) && other.IsTrue(isText_); }
  bool operator||(const SVariant& other) const { return IsTrue(isText_) || other.IsTrue(isText_); }

  void Serialize(SStream& stream);

 private:
  SVariant& Become(int64_t number);
  int Compare(const SVariant& other) const;
  bool IsTrue(bool asText) const { return asText ? !text_.empty() : number_ != 0; }

  std::string text_ = "0";
  int32_t number_ = 0;
  bool isText_ = false;
};
