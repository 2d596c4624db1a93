/*
 * Holds the functions that expressions may call, in one table of names, argument counts and code.
 * CallFunction() finds the entry, checks the count and passes the arguments on as texts. Each
 * function reads an argument as a number, a colour or a list of words when it needs it, so a wrong
 * kind of value is reported at that moment. Results go back as texts.
 */
#include "pack/expression/functions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

#include "pack/output/digest.h"
#include "pack/source/words.h"

namespace pack {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

using Channels = std::array<double, 3>;

// Only refers to the caller's arguments, so it must not outlive the call. Indexes are not checked
// here; CallFunction() has compared the count with the table before.
struct Call {
  const std::vector<std::string>& arguments;
  const Place& place;

  double operator[](size_t index) const { return AsNumber(arguments[index], place); }

  Channels Colour(size_t index) const {
    const std::string& text = arguments[index];
    // One digit a channel for #a86 (4 / 3) and two for #aa8866 (7 / 3).
    const size_t digits = text.size() / 3;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested before the digits are read, so an empty text is never read past its
    // end. Reading must also reach the end, which refuses #12g.
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
      throw SourceError(place, "'" + text + "' is not a colour like #a86 or #aa8866");
    }
    const unsigned most = (1U << (4 * digits)) - 1;
    // Stretches a channel to the range up to 255. In #a86 the red digit is 10 of at most 15, so 10
    // * 255 / 15 = 170, the same as aa.
    const auto channel = [&](size_t n) { return (bits >> (4 * digits * n) & most) * 255.0 / most; };
    return {channel(2), channel(1), channel(0)};
  }
};

std::string Blend(const Channels& from, const Channels& to, double share) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string text = "#";
  for (size_t i = 0; i < from.size(); ++i) {
    // A share outside 0 to 1 goes past either colour, so the result is held within one byte.
    const long value = std::clamp(std::lround(std::lerp(from[i], to[i], share)), 0L, 255L);
    text += {kHex[value / 16], kHex[value % 16]};
  }
  return text;
}

// The first argument alone decides between colours and numbers; the second must be of the same
// kind. mix(10, 20, 0.25) is 12.5.
std::string Mix(const Call& call) {
  if (call.arguments[0].starts_with('#')) return Blend(call.Colour(0), call.Colour(1), call[2]);
  return NumberText(std::lerp(call[0], call[1], call[2]));
}

// Light is warm and shadow is cool, as everywhere in the game's art.
std::string Shade(const Call& call) {
  constexpr Channels kLight = {255, 248, 224};
  constexpr Channels kShadow = {10, 6, 16};
  // The sign chooses light or shadow and the size is the share of it: shade(#000000, 0.5) goes
  // halfway to the light and gives #807c70. An amount of 0 leaves the colour alone.
  return Blend(call.Colour(0), call[1] > 0 ? kLight : kShadow, std::abs(call[1]));
}

// Depends on nothing but the arguments, so the same call gives the same value in every run.
// Drawings that want different values pass different arguments. The result lies between 0 and
// 0.9999.
std::string Random(const Call& call) {
  constexpr std::uint64_t kSteps = 10000;
  Digest digest;
  for (const std::string& argument : call.arguments) digest.Add(argument);
  return NumberText(static_cast<double>(digest.Value() % kSteps) / kSteps);
}

// The index loses its fraction and wraps around: item('a b c', 4) takes 4 % 3 = 1, which is b. An
// empty list would divide by zero, and a negative index has no defined conversion to size_t, so
// both are refused first.
std::string Item(const Call& call) {
  const std::vector<std::string> words = Words(call.arguments[0]);
  if (words.empty() || call[1] < 0) throw SourceError(call.place, "item() has no such item");
  return words[static_cast<size_t>(call[1]) % words.size()];
}

// Since 0 means that the count is not checked, the table cannot ask for exactly no arguments.
constexpr size_t kAnyCount = 0;

struct Function {
  std::string_view name;
  size_t argumentCount;
  std::string (*call)(const Call&);
};

// Angles are in degrees, both given and returned. atan takes the vertical part first: atan(1, 0)
// is 90.
constexpr Function kFunctions[] = {
    {"min", 2, [](const Call& c) { return NumberText(std::min(c[0], c[1])); }},
    {"max", 2, [](const Call& c) { return NumberText(std::max(c[0], c[1])); }},
    {"abs", 1, [](const Call& c) { return NumberText(std::abs(c[0])); }},
    {"floor", 1, [](const Call& c) { return NumberText(std::floor(c[0])); }},
    {"round", 1, [](const Call& c) { return NumberText(std::round(c[0])); }},
    {"sqrt", 1, [](const Call& c) { return NumberText(std::sqrt(c[0])); }},
    {"pow", 2, [](const Call& c) { return NumberText(std::pow(c[0], c[1])); }},
    {"sin", 1, [](const Call& c) { return NumberText(std::sin(c[0] * kRadiansPerDegree)); }},
    {"cos", 1, [](const Call& c) { return NumberText(std::cos(c[0] * kRadiansPerDegree)); }},
    {"atan", 2,
     [](const Call& c) { return NumberText(std::atan2(c[0], c[1]) / kRadiansPerDegree); }},
    {"count", 1, [](const Call& c) { return std::to_string(Words(c.arguments[0]).size()); }},
    {"item", 2, Item},
    {"mix", 3, Mix},
    {"shade", 2, Shade},
    {"rand", kAnyCount, Random},
};

}  // namespace

double AsNumber(const std::string& value, const Place& place) {
  const auto number = ParseNumber(value);
  if (!number) throw SourceError(place, "'" + value + "' is not a number");
  return *number;
}

std::string CallFunction(std::string_view name, const std::vector<std::string>& arguments,
                         const Place& place) {
  const auto* function = std::ranges::find(kFunctions, name, &Function::name);
  if (function == std::end(kFunctions)) {
    throw SourceError(place, "unknown function '" + std::string(name) + "'");
  }
  if (function->argumentCount != kAnyCount && function->argumentCount != arguments.size()) {
    throw SourceError(place, std::string(name) + "() takes " +
                                 std::to_string(function->argumentCount) + " arguments");
  }
  return function->call({arguments, place});
}

}  // namespace pack
