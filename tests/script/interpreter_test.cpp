/*
 * Runs small token programs through the script interpreter and checks variables, logged commands
 * and error texts. Assemble turns words into a byte block, Run hands it to the interpreter with
 * the recording commands, and X reads back what the script left in $x. One interpreter serves a
 * whole test, so variables carry over from run to run. The last tests nest runs and feed in
 * damaged blocks.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/recording_commands.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Turns each blank-separated word into one token and adds nothing, so that these tests owe nothing
// to the compiler: 'text, $variable, @object, #raw byte, a number, a sign or a command.
Bytes Assemble(const std::string& words) {
  static const std::map<std::string, uint8_t> kSigns = {
      {";", 3},   {".", 6},   {",", 11},  {"{", 50},  {"}", 51},    {"(", 60},     {")", 61},
      {"!=", 70}, {"&&", 71}, {"++", 72}, {"--", 73}, {"<=", 74},   {"<", 75},     {"==", 76},
      {">=", 77}, {">", 78},  {"||", 79}, {"!", 80},  {"=", 81},    {"+", 82},     {"-", 83},
      {"*", 84},  {"/", 85},  {"%", 86},  {"+=", 87}, {"-=", 88},   {"*=", 89},    {"/=", 90},
      {"%=", 91}, {"&", 92},  {"|", 93},  {"if", 95}, {"else", 96}, {"return", 97}};
  static const std::map<char, uint8_t> kNamed = {{'$', 8}, {'@', 10}, {'\'', 33}};
  // Bytes 2 and 3 of this header get the offset of the string table once the code length is known;
  // bytes 0 and 1 stay zero.
  Bytes code(4);
  std::string strings;
  uint8_t stringCount = 0;
  const auto withOperand = [&](uint8_t token, uint32_t value, size_t size) {
    // The operand starts at a multiple of its own size, counted from the start of the block. A
    // number token at 9 gets zeros at 10 and 11 and its value at 12 to 15, low byte first.
    code.push_back(token);
    while (code.size() % size != 0) code.push_back(0);
    for (size_t i = 0; i < size; ++i) code.push_back(value >> (8 * i));
  };
  std::istringstream input(words);
  for (std::string word; input >> word;) {
    // The order of these checks matters: '10 is a text because its first character is looked at
    // before its digits, and -7 is one number because only a lone - is a sign.
    if (kSigns.contains(word)) {
      code.push_back(kSigns.at(word));
    } else if (kNamed.contains(word[0])) {
      withOperand(kNamed.at(word[0]), stringCount++, 2);
      strings += word.substr(1) + '\0';
    } else if (word[0] == '#') {
      code.push_back(std::stoi(word.substr(1)));
    } else if (std::isdigit(word.back())) {
      withOperand(32, std::stoi(word), 4);
    } else {
      code.push_back(static_cast<uint8_t>(FindScriptCommand(word)->opcode));
    }
  }
  code.push_back(0);
  code[2] = code.size();
  code[3] = code.size() >> 8;
  code.insert(code.end(), {stringCount, 0});
  code.insert(code.end(), strings.begin(), strings.end());
  return code;
}

std::string Repeat(const std::string& words, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += words + " ";
  return all;
}

class InterpreterTest : public testing::Test {
 protected:
  ScriptError Run(const std::string& words) {
    return interpreter.Run(Assemble(words), commands).error;
  }
  std::string X() const { return interpreter.FindVariable("x")->GetText(); }

  SScriptInterpreter interpreter;
  RecordingCommands commands;
};

// Written by hand because Assemble has no words for the line token 13, the filler 12 and the
// shorter operands after 30 and 31. 0xFE reads as the signed byte -2, and the number token at 24
// has its value at 28.
TEST_F(InterpreterTest, ReadsOperandsAlignedFromTheStartOfTheBlock) {
  const Bytes code = {0,   0,  36,   0,                     // the string table is at 36
                      13,  0,  0,    0,    7,   0,          // line 7
                      10,  0,  0,    0,    6,   12,         // "door" . filler
                      244, 60, 30,   0xFE,                  // passtime ( -2
                      31,  0,  0x34, 0x12,                  // 0x1234
                      32,  0,  0,    0,    0,   0,   1, 0,  // 65536
                      61,  3,  12,   0,                     // ) ; filler end
                      1,   0,  'd',  'o',  'o', 'r', 0};
  const RunOutcome outcome = interpreter.Run(code, commands);
  EXPECT_TRUE(outcome.Succeeded());
  EXPECT_EQ(outcome.line, 7);
  EXPECT_EQ(commands.log, "door.passtime(-2|4660|65536);");
}

// Operators do not bind as in C. Bare minus signs go from the left, (10 - 3) - 2 = 5, but inside
// parentheses from the right, 10 - (3 - 2) = 9. Division goes from the right even when bare, 24 /
// (4 / 2) = 12, and 3 == 3 + 5 is (3 == 3) + 5 = 6. Two values without an operator are added, so 5
// '10 gives 15. Quoted numbers compare as texts, which puts '2 after '10.
TEST_F(InterpreterTest, CombinesOperandsInTheOrderOfTheFormat) {
  const std::pair<const char*, const char*> kCases[] = {
      {"10 - 3 - 2", "5"},
      {"( 10 - 3 - 2 )", "9"},
      {"2 * 3 + 4", "10"},
      {"2 + 3 * 4", "14"},
      {"24 / 4 / 2", "12"},
      {"3 == 3 + 5", "6"},
      {"1 < 2 && 3 < 4", "0"},
      {"( 1 + 2 ) * 3", "9"},
      {"2 * ( 1 + 2 ) + 4", "10"},
      {"2 * 3 + ( 4 )", "14"},
      {"! 0 + 1", "0"},
      {"5 '10", "15"},
      {"'a 'b + 1", "ab1"},
      {"'Gold == 'gOLD", "1"},
      {"2 < 10", "1"},
      {"'2 < '10", "0"},
      {"7 / 0", "0"},
      {"-7 % 2", "-1"},
      {"-2147483648 / -1", "-2147483648"},
      {"-2147483648 % -1", "0"},
      {"' || 0", "1"},
      {"0 || 'text", "0"},
      {"6 & 3 | 4", "6"},
      {"@name", "name"},
      {"random ( 3 ) + 1", "4"},
      {"2 >= 2", "1"},
      {"3 <= 2", "0"},
      {"3 > 2", "1"},
      {"3 != 3", "0"},
  };
  for (const auto& [expression, value] : kCases) {
    EXPECT_EQ(Run(std::string("$x = ") + expression + " ;"), ScriptError::None) << expression;
    EXPECT_EQ(X(), value) << expression;
  }
}

TEST_F(InterpreterTest, VariablesStartAsEmptyTextAndOutliveARun) {
  // Empty text plus 1 is the text 1, and the second run appends another 1 instead of counting to
  // 2.
  ASSERT_EQ(Run("$x += 1 ;"), ScriptError::None);
  ASSERT_EQ(Run("$x += 1 ;"), ScriptError::None);
  EXPECT_EQ(X(), "11");
  // These operators take the text as a number: 11 becomes 12, 13, 12, 60, 56, 28 and at last 8.
  ASSERT_EQ(Run("$x ++ ; ++ $x ; $x -- ; $x *= 5 ; $x -= 4 ; $x /= 2 ; $x %= 10 ;"),
            ScriptError::None);
  EXPECT_EQ(X(), "8");
}

TEST_F(InterpreterTest, AnUnusedValueDoesNotSpoilLaterSums) {
  ASSERT_EQ(Run("random ( 9 ) ; $y ; $x = 1 + 2 ;"), ScriptError::None);
  EXPECT_EQ(X(), "3");
}

// The log shows three argument slots, empty ones included; a fourth value is dropped. A comma does
// not close a sum: in 5 + 1 , 7 the plus joins 1 and 7, which gives 5 and 8.
TEST_F(InterpreterTest, EveryValueInTheParenthesesIsAnArgument) {
  const std::pair<const char*, const char*> kCases[] = {
      {"", "||"},           {"'a , 'b", "a|b|"},   {"'a 'b", "ab||"},
      {"1 2 3 4", "1|2|3"}, {"5 + 1 , 7", "5|8|"}, {"( 5 + 1 ) , 7", "6|7|"},
  };
  for (const auto& [arguments, seen] : kCases) {
    commands.log.clear();
    EXPECT_EQ(Run(std::string("message ( ") + arguments + " ) ; $x = 3 - 2 - 1 ;"),
              ScriptError::None);
    EXPECT_EQ(commands.log, std::string("(this).message(") + seen + ");");
    EXPECT_EQ(X(), "0");
  }
}

// A branch that was taken skips the whole else if chain behind it. In the fifth case the failed
// outer condition skips both else parts, so only d is added.
TEST_F(InterpreterTest, RunsOneBranchAndSkipsTheOther) {
  const std::pair<const char*, const char*> kCases[] = {
      {"if ( 1 ) $x += 'a ; else $x += 'b ; $x += 'c ;", "ac"},
      {"if ( 0 ) { if ( 1 ) { $x += 'a ; } } else { $x += 'b ; }", "b"},
      {"if ( 1 ) ; else if ( 1 ) { $x += 'a ; } else $x += 'b ; $x += 'c ;", "c"},
      {"if ( 0 ) $x += 'a ; else if ( 0 ) $x += 'b ; else $x += 'c ;", "c"},
      {"if ( 0 ) if ( 1 ) $x += 'a ; else $x += 'b ; else $x += 'c ; $x += 'd ;", "d"},
      {"if ( 1 ) { $x += 'a ; if ( 1 ) { return ; } } $x += 'b ;", "a"},
  };
  for (const auto& [script, value] : kCases) {
    // Succeeded also accepts a script ended by return, whose error is not None. $x is emptied
    // first because it outlives each case.
    EXPECT_TRUE(interpreter.Run(Assemble(std::string("$x = ' ; ") + script), commands).Succeeded());
    EXPECT_EQ(X(), value) << script;
  }
}

// An unknown object is reported before the missing end of its statement. The text token followed
// by bytes 9 9 asks for string 2313 of a table that holds one. Deep nesting, and a text of 4
// characters doubled 60 times, must end in an error and not exhaust the stack or the memory.
TEST_F(InterpreterTest, BadCodeStopsWithItsError) {
  const std::pair<std::string, const char*> kCases[] = {
      {"", "no error"},
      {"5 ;", "lvalue required"},
      {"$x = ( 1 = 2 ) ;", "lvalue required"},
      {"message 1 ;", "( required"},
      {"if 1", "( required"},
      {"$x = ( 1 ;", "unexpected ;"},
      {"$x = 1 ) ;", "unexpected )"},
      {") ;", "unexpected )"},
      {"}", "unexpected }"},
      {"if ( 0 ) $x }", "unexpected }"},
      {"else ;", "else without if"},
      {"$x = 1", "unexpected end of file"},
      {"if ( 1 )", "unexpected end of file"},
      {"if ( 0 ) { $x ;", "unexpected end of file"},
      {"@nobody . open ( ) ;", "not an object"},
      {"if ( 1 ) @nobody . open ( )", "not an object"},
      {"@door . $x ;", "object method required"},
      {"$x = open ( ) ;", "rvalue required"},
      {"if ( $x = 1 ) ;", "rvalue required"},
      {"+ ;", "rvalue required"},
      {"return ;", "return"},
      {"{ }", "invalid token"},
      {"$ = 1 ;", "invalid token"},
      {"#255 ( ) ;", "invalid token"},
      {"$x = 1 #94 1 ;", "invalid token"},
      {"$x = #62 ;", "invalid token"},
      {"$x = #33 #9 #9 #9 ;", "invalid token"},
      {"$x = " + Repeat("(", 5000), "invalid token"},
      {Repeat("if ( 1 )", 2000) + ";", "invalid token"},
      {"$x = 'text ; " + Repeat("$x += $x ;", 60), "invalid token"},
  };
  for (const auto& [script, error] : kCases) {
    EXPECT_EQ(GetErrorText(Run(script)), error) << script.substr(0, 60);
  }
  EXPECT_EQ(GetErrorText(static_cast<ScriptError>(25)), "Unknown error");
}

TEST_F(InterpreterTest, ACommandMayStartAnotherRunButNotWithoutEnd) {
  int refused = 0;
  // Each command starts a run that gives a command itself, so runs nest until one is refused. Only
  // that deepest run counts; those around it still end without error.
  commands.onCommand = [&] { refused += Run("$y = 'other ; default ( ) ;") != ScriptError::None; };
  EXPECT_EQ(Run("default ( ) ; $x = 'outer ;"), ScriptError::None);
  EXPECT_EQ(X(), "outer");
  EXPECT_EQ(refused, 1);
}

// The main check is that every round returns. The fixed seed brings a failing round back on the
// next try.
TEST_F(InterpreterTest, SurvivesDamagedCode) {
  const Bytes sound = Assemble(
      "$x = 'a + 2 * ( 3 - random ( 4 , 'b ) ) ; if ( ! $x ) { @door . open ( ) ; $x ++ ; } "
      "else if ( $x < 2 ) return ; else { message ( 'c 'd ) ; }");
  std::mt19937 random(1);
  int stopped = 0;
  for (int round = 0; round < 20000; ++round) {
    Bytes code = sound;
    for (int i = 0; i < 3; ++i) {
      const size_t place = random() % code.size();
      // Values up to 109 take in the signs of Assemble, which end at 97. The place may also lie in
      // the header or the string table.
      code[place] = random() % 110;
    }
    if (round % 4 == 0) code.resize(random() % code.size());
    stopped += !interpreter.Run(code, commands).Succeeded();
  }
  EXPECT_GT(stopped, 10000);
}

}  // namespace
