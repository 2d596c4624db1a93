/*
 * Cuts a script's text into lexemes. SplitScript asks the lexer for one after another until the
 * end, and each call skips blanks and comments, then chooses by the first character between a
 * text, a word or number, and a sign. All text is consumed through Take, which keeps the line
 * number in step.
 */
#include "pack/script/script_lexer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <span>
#include <utility>

#include "pack/script/script_compiler.h"

namespace pack {
namespace {

constexpr auto kPunctuation = std::to_array<TokenSpelling>({
    {";", Token::StatementEnd},
    {".", Token::Dot},
    {",", Token::Comma},
    {"{", Token::BlockStart},
    {"}", Token::BlockEnd},
    {"(", Token::OpenParenthesis},
    {")", Token::CloseParenthesis},
});

// The game breaks lines at '\r'. It turns "\g" into the coin sign itself.
constexpr auto kEscapes = std::to_array<std::pair<char, std::string_view>>(
    {{'"', "\""}, {'\\', "\\"}, {'n', "\r"}, {'r', "\r"}, {'g', "\\g"}});

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Lexer {
 public:
  Lexer(std::string_view source, int line) : rest_(source), line_(line) {}

  Lexeme Next() {
    SkipBlanksAndComments();
    if (rest_.empty()) return {Token::End, "", 0, line_};
    if (rest_.front() == '"') return TextConstant();
    return IsWordCharacter(rest_.front()) ? WordOrNumber() : Sign();
  }

 private:
  [[noreturn]] void Fail(std::string reason) const {
    throw ScriptMistake{line_, std::move(reason)};
  }

  // A count of npos takes all that is left, so the results of find can be passed in directly.
  // Every line break must go through here to be counted.
  std::string Take(size_t count) {
    std::string taken(rest_.substr(0, count));
    rest_.remove_prefix(taken.size());
    line_ += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
  }

  void SkipBlanksAndComments() {
    while (true) {
      Take(rest_.find_first_not_of(" \t\r\n"));
      if (rest_.starts_with("//")) {
        // Leaves the line break itself to the next round.
        Take(rest_.find('\n'));
      } else if (rest_.starts_with("/*")) {
        const size_t end = rest_.find("*/", 2);
        if (end == std::string_view::npos) Fail("this comment is never closed");
        Take(end + 2);
      } else {
        return;
      }
    }
  }

  Lexeme WordOrNumber() {
    // Digits, letters and underscores are taken together, so `12ab` reaches Number whole and is
    // refused there instead of splitting in two.
    const std::string word = Take(std::ranges::find_if_not(rest_, IsWordCharacter) - rest_.begin());
    if (IsDigit(word.front())) return Number(word);
    const auto* keyword = std::ranges::find(kTokenSpellings, word, &TokenSpelling::text);
    return {keyword == kTokenSpellings.end() ? Token::Variable : keyword->token, word, 0, line_};
  }

  Lexeme Number(const std::string& word) const {
    int64_t number = 0;
    const char* end = word.data() + word.size();
    const auto parsed = std::from_chars(word.data(), end, number);
    // Refuses what does not fit in 64 bits as well. The 32-bit limit is left to the code writer,
    // which sees the number after the compiler has applied a minus sign.
    if (parsed.ec != std::errc() || parsed.ptr != end) Fail("'" + word + "' is not a number");
    return {Token::Number32, word, number, line_};
  }

  Lexeme TextConstant() {
    Take(1);
    std::string text;
    // The character after a backslash is taken inside the loop, so an escaped quote does not end
    // the text.
    for (char c = TextCharacter(); c != '"'; c = TextCharacter()) {
      if (c == '\\') {
        text += Escape(TextCharacter());
      } else {
        text += c;
      }
    }
    return {Token::Text, text, 0, line_};
  }

  char TextCharacter() {
    if (rest_.empty() || rest_.front() == '\n') Fail("this text is not closed on its line");
    // Where char is signed, bytes above 127 are negative and fail the first test; where it is
    // unsigned, they fail the second.
    if (rest_.front() < ' ' || rest_.front() > '~') Fail("a text may only hold printable ASCII");
    return Take(1).front();
  }

  std::string_view Escape(char letter) const {
    for (const auto& escape : kEscapes) {
      if (escape.first == letter) return escape.second;
    }
    Fail(std::string("unknown escape '\\") + letter + "'");
  }

  Lexeme Sign() {
    using Table = std::span<const TokenSpelling>;
    for (const Table table : {Table(kPunctuation), Table(kTokenSpellings)}) {
      for (const TokenSpelling& sign : table) {
        // The first spelling that fits wins, so within a table a longer sign such as `<=` has to
        // stand before `<`.
        if (rest_.starts_with(sign.text)) return {sign.token, Take(sign.text.size()), 0, line_};
      }
    }
    Fail(std::string("unexpected character '") + rest_.front() + "'");
  }

  // Views the caller's text, which must outlive the lexer.
  std::string_view rest_;
  int line_;
};

}  // namespace

std::vector<Lexeme> SplitScript(std::string_view source, int firstLine) {
  Lexer lexer(source, firstLine);
  std::vector<Lexeme> lexemes;
  do {
    Lexeme lexeme = lexer.Next();
    // Texts that follow each other become one: `"ab" "cd"` gives "abcd" with the line of the
    // first. This lets a long text run over several lines.
    if (lexeme.token == Token::Text && !lexemes.empty() && lexemes.back().token == Token::Text) {
      lexemes.back().text += lexeme.text;
    } else {
      lexemes.push_back(std::move(lexeme));
    }
  } while (lexemes.back().token != Token::End);
  return lexemes;
}

}  // namespace pack
