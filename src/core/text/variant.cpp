/*
 * Keeps the number and the text of a script value in step through every change. Arithmetic goes
 * through Become to SetNumber, while appending goes through SetText, and each setter derives the
 * other form. Serialize stores just the form that the kind names and rebuilds the other.
 */
#include "core/text/variant.h"

#include "core/stream/stream.h"
#include "core/text/text.h"

void SVariant::SetNumber(int32_t number) {
  isText_ = false;
  number_ = number;
  text_ = IntToText(number);
}

void SVariant::SetText(std::string_view text) {
  isText_ = true;
  number_ = TextToInt(text);
  text_ = text;
  ReplaceAllText(text_, "\\g", "\t");
}

// Reckoning in 64 bits and cutting afterwards wraps without overflowing.
SVariant& SVariant::Become(int64_t number) {
  SetNumber(static_cast<int32_t>(number));
  return *this;
}

SVariant& SVariant::operator+=(const SVariant& other) {
  // Two numbers add in full 32 bits here; the 16-bit reading applies only when a bare text is
  // added to a number.
  return isText_ ? *this += other.text_ : Become(int64_t{number_} + other.number_);
}

SVariant& SVariant::operator+=(std::string_view text) {
  if (!isText_) return Become(int64_t{number_} + TextToInt16(text));
  // Joined into a new string first, so the text may be this value's own. The number is read again
  // from the whole: "12" and "3" give 123.
  SetText(text_ + std::string(text));
  return *this;
}

SVariant& SVariant::operator-=(const SVariant& other) {
  return Become(int64_t{number_} - other.number_);
}

SVariant& SVariant::operator*=(const SVariant& other) {
  return Become(int64_t{number_} * other.number_);
}

SVariant& SVariant::operator/=(const SVariant& other) {
  // In 64 bits the lowest int32_t divided by -1 has a result, which then wraps back to the lowest.
  return Become(other.number_ == 0 ? 0 : int64_t{number_} / other.number_);
}

SVariant& SVariant::operator%=(const SVariant& other) {
  return Become(other.number_ == 0 ? 0 : int64_t{number_} % other.number_);
}

SVariant& SVariant::operator&=(const SVariant& other) { return Become(number_ & other.number_); }
SVariant& SVariant::operator|=(const SVariant& other) { return Become(number_ | other.number_); }
SVariant& SVariant::operator++() { return Become(int64_t{number_} + 1); }
SVariant& SVariant::operator--() { return Become(int64_t{number_} - 1); }

int SVariant::Compare(const SVariant& other) const {
  if (isText_) return CompareTextNoCase(text_, other.text_);
  // Subtracting could overflow for numbers far apart.
  return (number_ > other.number_) - (number_ < other.number_);
}

void SVariant::Serialize(SStream& stream) {
  // The kind goes first, because reading needs it to choose the branch.
  stream.Value8(isText_);
  if (isText_) {
    stream.String(text_);
    number_ = TextToInt(text_);
  } else {
    stream.Value32(number_);
    text_ = IntToText(number_);
  }
}
