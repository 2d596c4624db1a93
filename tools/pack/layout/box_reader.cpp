/*
 * Interprets an outline line by line for one screen and builds boxes from it. ReadLines sends each
 * line to the handler for its kind: branches run in the same reader, while loop turns and the
 * children of a box run in a copy, so that what they define stays inside. A box line first has its
 * defined words expanded, and the words are then applied from left to right. Where a value lists
 * alternatives, the one for this screen is picked before anything is evaluated in the scope.
 */
#include "pack/layout/box_reader.h"

#include <algorithm>

#include "pack/expression/expression.h"
#include "pack/source/words.h"

namespace pack {
namespace {

using Align = Box::Align;

// Gather gives up beyond this nesting, which is how a definition that reaches itself is caught.
constexpr int kDeepestDefinition = 32;

struct AnchorWord {
  std::string_view word;
  int axis;
  Align anchor;
};

constexpr AnchorWord kAnchorWords[] = {
    {"left", kAcross, Align::Start},  {"centre", kAcross, Align::Centre},
    {"right", kAcross, Align::End},   {"top", kDown, Align::Start},
    {"middle", kDown, Align::Centre}, {"bottom", kDown, Align::End}};

const std::map<std::string_view, Box::Flow> kFlowWords = {
    {"stack", Box::Flow::Stack}, {"row", Box::Flow::Row}, {"column", Box::Flow::Column}};

const std::map<std::string_view, Align> kJustifyWords = {{"start", Align::Start},
                                                         {"centre", Align::Centre},
                                                         {"end", Align::End},
                                                         {"spread", Align::Spread}};

std::pair<std::string, std::string> SplitSetting(const std::string& word, const Place& place) {
  const size_t equals = word.find('=');
  if (equals == std::string::npos) throw SourceError(place, "expected name=value: '" + word + "'");
  return {word.substr(0, equals), word.substr(equals + 1)};
}

// Splits at the commas that stand outside brackets.
std::vector<std::string> SplitList(const std::string& text) {
  // Even an empty text gives one item, so callers may take the front and the back. f(1,2),3 gives
  // f(1,2) and 3.
  std::vector<std::string> items(1);
  int depth = 0;
  for (const char c : text) {
    depth += (c == '(') - (c == ')');
    if (c == ',' && depth == 0) {
      items.emplace_back();
    } else {
      items.back() += c;
    }
  }
  return items;
}

}  // namespace

// The screen must be an element of kScreenShapes itself, not a copy, because ForThisScreen works
// out its index from its address.
BoxReader::BoxReader(const ScreenShape& screen) : screen_(&screen) {
  const auto set = [&](std::string_view name, int value) {
    scope_.Set(std::string(name), std::to_string(value));
  };
  set("W", screen.width);
  set("H", screen.height);
  set("small", screen.isSmall);
  set("large", !screen.isSmall);
  // Every screen name gets a value, 1 for this screen and 0 for the others, so that a condition
  // can name any of them.
  for (const ScreenShape& shape : kScreenShapes) set(shape.name, shape.type == screen.type);
}

std::vector<Box> BoxReader::Read(const Outline& lines) {
  std::vector<Box> boxes;
  ReadLines(lines, boxes);
  return boxes;
}

void BoxReader::ReadLines(const Outline& lines, std::vector<Box>& boxes) {
  // Empty when there is no 'if' to continue, false while no branch of the chain has held, true
  // once one has.
  std::optional<bool> branchTaken;
  for (const OutlineLine& line : lines) {
    const std::string& first = line.words[0];
    if (first == "if" || first == "else") {
      if (first == "if") branchTaken = false;
      if (!branchTaken) throw SourceError(line.place, "'else' follows no 'if'");
      // Once a branch is taken, later conditions are not even evaluated. In an 'else if' the
      // condition starts after two words.
      if (*branchTaken || !Holds(line, first == "if" ? 1 : 2)) continue;
      branchTaken = true;
      // The same reader goes on, so a 'let' under an 'if' still holds after it.
      ReadLines(line.children, boxes);
      continue;
    }
    branchTaken.reset();
    if (first == "let") {
      Let(line);
    } else if (first == "for") {
      Repeat(line, boxes);
    } else if (first == "define" && line.words.size() > 1) {
      // Only the line is remembered. Its values are worked out where the word is used, with the
      // scope of that place.
      definitions_[line.words[1]] = &line;
    } else {
      ReadBox(line, boxes);
    }
  }
}

bool BoxReader::Holds(const OutlineLine& line, size_t firstWord) const {
  if (line.words == std::vector<std::string>{"else"}) return true;
  std::string condition;
  for (size_t i = firstWord; i < line.words.size(); ++i) condition += line.words[i] + " ";
  return IsTrue(Evaluate(condition, scope_, line.place));
}

void BoxReader::Let(const OutlineLine& line) {
  // Settings take effect one by one, so `let a=2 b=a+1` sets b to 3.
  for (size_t i = 1; i < line.words.size(); ++i) {
    const auto [name, value] = SplitSetting(line.words[i], line.place);
    scope_.Set(name, Evaluate(ForThisScreen(value, line.place), scope_, line.place));
  }
}

void BoxReader::Repeat(const OutlineLine& line, std::vector<Box>& boxes) const {
  if (line.words.size() != 2) throw SourceError(line.place, "expected 'for name=first..last'");
  const auto [name, values] = SplitSetting(line.words[1], line.place);
  for (const std::string& value : ReadRange(ForThisScreen(values, line.place), line.place)) {
    // A fresh copy for each turn keeps what it defines from the next turn and from the lines after
    // the loop.
    BoxReader turn = *this;
    turn.scope_.Set(name, value);
    turn.ReadLines(line.children, boxes);
  }
}

// Collects a line's words and children, with every defined word replaced by what it stands for.
void BoxReader::Gather(const OutlineLine& line, size_t firstWord, int depth,
                       OutlineLine& whole) const {
  if (depth > kDeepestDefinition) throw SourceError(line.place, "the definition uses itself");
  for (size_t i = firstWord; i < line.words.size(); ++i) {
    const auto definition = definitions_.find(line.words[i]);
    if (definition == definitions_.end()) {
      whole.words.push_back(line.words[i]);
    } else {
      // Words 0 and 1 of the definition are 'define' and its name.
      Gather(*definition->second, 2, depth + 1, whole);
    }
  }
  // The children of definitions come before the line's own, as the recursion has already added
  // them.
  whole.children.insert(whole.children.end(), line.children.begin(), line.children.end());
}

void BoxReader::ReadBox(const OutlineLine& line, std::vector<Box>& boxes) const {
  OutlineLine whole;
  Gather(line, 0, 0, whole);
  Box box{.place = line.place};
  std::optional<std::vector<int>> ids;
  // Later words override earlier ones, so a line can adjust what a definition gives it: if `big`
  // stands for w=20, `big w=30` is 30 wide.
  for (const std::string& word : whole.words) {
    const size_t mark = word.find_first_of(":=");
    if (mark == std::string::npos) {
      ApplyWord(word, box);
      continue;
    }
    const std::string value = ForThisScreen(word.substr(mark + 1), line.place);
    if (word[mark] == '=') {
      ApplySetting(word.substr(0, mark), value, box);
    } else {
      box.name = word.substr(0, mark);
      ids = ReadIds(value, line.place);
    }
  }
  // The copy may keep pointers into the gathered children, so these have to outlive it.
  box.children = BoxReader(*this).Read(whole.children);
  if (!ids) return boxes.push_back(box);
  // Each id gets its own box with the same children: key:157..166 makes ten.
  for (const int id : *ids) boxes.emplace_back(box).id = id;
}

void BoxReader::ApplyWord(const std::string& word, Box& box) const {
  const auto* anchor = std::ranges::find(kAnchorWords, word, &AnchorWord::word);
  if (anchor != std::end(kAnchorWords)) {
    box.extents[anchor->axis].anchor = anchor->anchor;
  } else if (kFlowWords.contains(word)) {
    box.flow = kFlowWords.at(word);
  } else if (word == "space") {
    box.isSpace = true;
  } else if (word != "layout") {
    throw SourceError(box.place, "unknown word '" + word + "'");
  }
}

void BoxReader::ApplySetting(const std::string& key, const std::string& value, Box& box) const {
  auto& [across, down] = box.extents;
  const auto number = [&](const std::string& text) { return EvaluateInt(text, scope_, box.place); };
  if (key == "w" || key == "h") {
    (key == "w" ? across : down).length = ReadLength(value, box.place);
  } else if (key == "x" || key == "y") {
    (key == "x" ? across : down).offset = number(value);
  } else if (key == "pad" || key == "margin") {
    const std::vector<std::string> sides = SplitList(value);
    // Sides run left, top, right, bottom, and missing ones repeat: pad=4,2 gives 4 left and right,
    // 2 above and below. With three, the bottom would wrap round to the left's value.
    if (sides.size() == 3 || sides.size() > 4) throw SourceError(box.place, "give 1, 2 or 4 sides");
    const auto side = [&](size_t index) { return number(sides[index % sides.size()]); };
    const auto field = key == "pad" ? &Box::Extent::padding : &Box::Extent::margin;
    across.*field = {side(0), side(2)};
    down.*field = {side(1), side(3)};
  } else if (key == "gap") {
    across.gap = number(SplitList(value).front());
    down.gap = number(SplitList(value).back());
  } else if (key == "grid" && number(value) > 0) {
    // The count is above zero here, which the arranging relies on when it divides by it.
    box.flow = Box::Flow::Grid;
    box.gridColumns = number(value);
  } else if (key == "justify" && kJustifyWords.contains(value)) {
    box.justify = kJustifyWords.at(value);
  } else {
    throw SourceError(box.place, "unknown setting '" + key + "=" + value + "'");
  }
}

// W/2 gives pixels, 50% a percentage, 2* two shares and * alone one share.
Length BoxReader::ReadLength(const std::string& value, const Place& place) const {
  using Unit = Length::Unit;
  if (value == "fit") return {Unit::Fit};
  if (value == "*") return {Unit::Shares, 1};
  if (!value.ends_with('*') && !value.ends_with('%')) {
    return {Unit::Pixels, EvaluateInt(value, scope_, place)};
  }
  return {value.back() == '*' ? Unit::Shares : Unit::Percent,
          EvaluateInt(value.substr(0, value.size() - 1), scope_, place)};
}

std::vector<int> BoxReader::ReadIds(const std::string& text, const Place& place) const {
  std::vector<int> ids;
  for (const std::string& item : ReadRange(text, place)) {
    ids.push_back(EvaluateInt(item, scope_, place));
    if (ids.back() < 0 || ids.back() > UINT16_MAX)
      throw SourceError(place, "an id is out of range");
  }
  return ids;
}

// Both ends are evaluated before the range is expanded: with n at 4, n..n+2,9 becomes the words
// 4..6 and 9.
std::vector<std::string> BoxReader::ReadRange(const std::string& text, const Place& place) const {
  std::string words;
  for (const std::string& item : SplitList(text)) {
    const size_t dots = item.find("..");
    words += " " + Evaluate(item.substr(0, dots), scope_, place);
    if (dots != std::string::npos) words += ".." + Evaluate(item.substr(dots + 2), scope_, place);
  }
  return WordsAndRanges(words);
}

std::string BoxReader::ForThisScreen(const std::string& alternatives, const Place& place) const {
  // By the number of alternatives, which of them each screen of kScreenShapes takes.
  constexpr size_t kTaken[][std::size(kScreenShapes)] = {
      {0, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 2}, {0, 1, 2, 3}};
  const std::vector<std::string> choices = Split(alternatives, '|');
  if (choices.size() > std::size(kTaken)) throw SourceError(place, "too many alternatives");
  // With 10|8|6 the tall and wide screens take 10, the square one 8 and the tiny one 6.
  return choices[kTaken[choices.size() - 1][screen_ - kScreenShapes]];
}

}  // namespace pack
