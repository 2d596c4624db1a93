/*
 * Fills the macros of a text in a fixed order: player, person and date first, then globals, then
 * the map, and the articles last. The order shows in the result. A global's text may bring in
 * %Map% or an article marker, which later steps replace, but a player macro inside it stays as
 * written. Articles need the finished text, since they depend on the word that follows.
 */
#include "script/text_macros.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>

#include "core/text/number_text.h"
#include "core/text/text.h"
#include "data/people/npc.h"
#include "data/player/player.h"
#include "data/script/global_table.h"
#include "world/map/map.h"

namespace {

constexpr std::string_view kGlobalMarker = "%Global:";
// A global's text may name further globals, and even itself.
constexpr int kMaxPassesPerGlobal = 4;
constexpr size_t kMaxExpandedLength = 0xFFFF;

size_t FindFrom(std::string_view text, std::string_view marker, size_t start) {
  // The offset counts from the cut text, so `start` is added back. `start` may equal the length of
  // the text but not exceed it, or substr throws.
  const int offset = TextFindNoCase(text.substr(start), marker);
  return offset == kNotFound ? std::string::npos : start + offset;
}

// A marker that is not closed, or that never stops bringing itself back, stays in the text.
void ExpandGlobals(std::string& text, const SGlobalTable& globals) {
  std::map<std::string, int> passes;
  size_t start = 0;
  while ((start = FindFrom(text, kGlobalMarker, start)) != std::string::npos) {
    const size_t nameStart = start + kGlobalMarker.size();
    const size_t nameEnd = text.find('%', nameStart);
    if (nameEnd == std::string::npos) return;
    const std::string name = text.substr(nameStart, nameEnd - nameStart);
    const std::string marker = text.substr(start, nameEnd + 1 - start);
    const std::string_view value = globals.GetText(name);
    // Worked out before replacing and without subtracting the markers that go away, so the
    // estimate is never too low.
    const size_t added = CountOccurrencesNoCase(text, marker) * value.size();
    // If the global "a" holds "x%Global:a%", four passes give "xxxx%Global:a%"; the fifth is
    // refused and the search moves on behind the marker.
    if (++passes[name] > kMaxPassesPerGlobal || text.size() + added > kMaxExpandedLength) {
      start = nameEnd + 1;
    } else {
      ReplaceAllTextNoCase(text, marker, value);
      // The new text may hold markers itself, so the search begins again at the front.
      start = 0;
    }
  }
}

void ExpandArticles(std::string& text, std::string_view marker, bool capital) {
  size_t start = 0;
  while ((start = FindFrom(text, marker, start)) != std::string::npos) {
    const std::string_view rest = std::string_view(text).substr(start + marker.size());
    // Spaces and quotes before the word are skipped. The unsigned char matters, as isalnum is
    // undefined for negative values.
    const auto word = std::ranges::find_if(rest, [](unsigned char c) { return std::isalnum(c); });
    // Copied into a string of its own, because `rest` points into `text`, which is changed below.
    std::string article(ArticleFor(rest.substr(word - rest.begin())));
    if (capital) article.front() = CharToUpper(article.front());
    text.replace(start, marker.size(), article);
  }
}

}  // namespace

std::string ExpandTextMacros(std::string_view text, const MacroSources& sources) {
  std::string result(text);
  const auto replace = [&](std::string_view macro, std::string_view value) {
    ReplaceAllTextNoCase(result, macro, value);
  };
  const SPlayer& player = sources.player;
  replace("%PCName%", player.GetName());
  replace("%NPCName%", sources.person ? sources.person->displayName : "?");
  replace("%PCRace%", player.GetRaceName());
  replace("%PCCrimeGold%", FormatBigNumber(player.GetFine()));
  replace("%PCGold%", FormatBigNumber(player.GetMoney()));
  replace("%PCDisease%", player.GetFirstDiseaseName());
  replace("%Day%", IntToText(sources.now.GetDay()));
  replace("%Date%", sources.now.FormatDayTime());
  ExpandGlobals(result, sources.globals);
  replace("%Map%", sources.map ? sources.map->title : "");
  ExpandArticles(result, "%AAN%", false);
  ExpandArticles(result, "%CAAN%", true);
  return result;
}
