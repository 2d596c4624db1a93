/*
 * Reads the channel count out of a module's four signature bytes.
 */
#include "platform/sound/module_header.h"

#include <charconv>
#include <string>

int ModuleHeader::ChannelCount() const {
  constexpr int kClassicChannels = 4;
  constexpr int kMostChannels = 32;
  const std::string text(signature.begin(), signature.end());
  if (text == "M.K." || text == "M!K!" || text == "FLT4") return kClassicChannels;

  int count = 0;
  // "12CH" gives count 12 and rest "CH"; without leading digits count stays 0 and is refused.
  const std::string rest = std::from_chars(text.data(), text.data() + text.size(), count).ptr;
  const bool known = (rest == "CHN" || rest == "CH") && count > 0 && count <= kMostChannels;
  return known ? count : 0;
}
