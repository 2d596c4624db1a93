/*
 * Compiles short scripts and checks either the bytes, the effect of running them, or the mistake
 * that is reported. Scripts that run go through a real interpreter whose commands are recorded
 * instead of carried out, so results are read from the variable x or from the log. The expected
 * values count on random(n) giving n here, which makes nested calls predictable. Interpreter and
 * recorder live as long as one test, so variables and log entries carry over from one run to the
 * next within it.
 */
#include "pack/script/script_compiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/recording_commands.h"

namespace pack {
namespace {

using testing::HasSubstr;

class ScriptCompilerTest : public testing::Test {
 protected:
  // A mistake is recorded as a failure together with its source, but does not end the test; the
  // code is run all the same.
  RunOutcome Run(const std::string& source) {
    const CompiledScript script = CompileScript(source);
    if (script.mistake) ADD_FAILURE() << script.mistake->reason << " in " << source;
    return interpreter.Run(script.code, commands);
  }

  // The source must assign x, because the variable is looked up and used without a check.
  std::string XAfter(const std::string& source) {
    EXPECT_TRUE(Run(source).Succeeded()) << source;
    return interpreter.FindVariable("x")->GetText();
  }

  SScriptInterpreter interpreter;
  RecordingCommands commands;
};

TEST_F(ScriptCompilerTest, WritesTheBlockByteForByte) {
  // The offset 29 is the sum of the rows before the table: 4 + 6 + 6 + 5 + 5 + 3. Numbers are
  // stored low byte first, so 300 appears as 44, 1.
  const std::vector<uint8_t> expected = {
      0,  0,  29,  0,              // the string table is at 29
      13, 0,  0,   0,   1,   0,    // line 1
      10, 0,  0,   0,   6,   139,  // "box" . receiveitem
      60, 33, 1,   0,   11,        // ( "key" ,
      31, 44, 1,   61,  3,         // 300 ) ;
      97, 3,  0,                   // return ; end
      2,  0,  'b', 'o', 'x', 0,   'k', 'e', 'y', 0,
  };
  EXPECT_EQ(CompileScript(R"("box".receiveitem("key", 300); return;)").code, expected);
}

TEST_F(ScriptCompilerTest, ExpressionsFollowThePrecedenceOfC) {
  // The cases are picked so that a wrong grouping changes the result: 10 - 3 - 2 would give 9 from
  // the right, and 1 || 1 && 0 would give 0 from the left. The lowest 32-bit number must compile
  // although its digits without the sign are out of range. In texts, neighbouring literals join,
  // \n becomes a carriage return and \g a tab.
  const std::pair<const char*, const char*> kCases[] = {
      {"10 - 3 - 2", "5"},
      {"24 / 4 / 2", "3"},
      {"2 * 3 + (4)", "10"},
      {"3 == 1 + 2", "1"},
      {"1 < 2 && 3 < 4", "1"},
      {"1 || 1 && 0", "1"},
      {"6 & 3 | 4 & 12", "6"},
      {"!0 + 1", "2"},
      {"-random(2) * 3 - -70000", "69994"},
      {"-2147483648", "-2147483648"},
      {"random(1 + 2 * 3) % 4", "3"},
      {R"("a" "b" + (1 + 2) + "\n\"\g")", "ab3\r\"\t"},
  };
  for (const auto& [expression, value] : kCases) {
    EXPECT_EQ(XAfter(std::string("x = ") + expression + ";"), value) << expression;
  }
}

TEST_F(ScriptCompilerTest, ArgumentsStayApart) {
  Run(R"(passtime(1 + 1, 2, "3"); "gate".open(); setglobalstr("a", "b");)");
  // The log shows three argument places for each of these commands, with unused ones left empty,
  // and (this) where the script names no object.
  EXPECT_EQ(commands.log, "(this).passtime(2|2|3);gate.open(||);(this).setglobalstr(a|b|);");
}

TEST_F(ScriptCompilerTest, AnElseBelongsToTheNearestIf) {
  // The first else goes with if (1) and the second with if (0), so x ends at 3.
  EXPECT_EQ(XAfter("x = 0; if (0) if (1) x = 1; else x = 2; else x = 3;"), "3");
  // Both increments make x 2, the second branch doubles it twice to 8, and the return keeps the
  // last line from setting 5.
  EXPECT_EQ(XAfter(R"(x = 0; { x++; ++x; } // both count
                      if (x == 1) { x = 10; } else if (x == 2) { x *= 4; return; } /* not on */
                      x = 5;)"),
            "8");
}

TEST_F(ScriptCompilerTest, WhateverCompilesIsShallowEnoughToRun) {
  std::string expression = "1";
  int depth = 0;
  // Each round tries one level more than the expression holds and wraps it only on success. When
  // the compiler refuses, the expression is still the deepest one it accepted, and each level has
  // added 1 to its value.
  while (!CompileScript("x = random(1 + " + expression + ");").mistake) {
    expression.insert(0, "random(1 + ");
    expression += ')';
    ++depth;
  }
  EXPECT_GT(depth, 20);
  EXPECT_EQ(XAfter("x = " + expression + ";"), std::to_string(depth + 1));
}

TEST_F(ScriptCompilerTest, ARunThatStopsKnowsItsLine) {
  EXPECT_EQ(Run("open();\n\n\"nobody\".open();\nopen();").line, 3);
}

TEST_F(ScriptCompilerTest, MistakesNameTheirLineAndReason) {
  const std::pair<const char*, const char*> kCases[] = {
      {"opn();", "unknown command 'opn'"},
      {"open() close();", "expected ';' but found 'close'"},
      {"if (evtuse) open();", "needs '()'"},
      {"addxp(5);", "only for \"player\""},
      {"\"Player\".open();", "not for \"player\""},
      {"player.addxp(5);", "needs quotes"},
      {"setglobal(gate, 1);", "'gate' is never given a value"},
      {"passtime(1, 2, 3, 4);", "too many arguments"},
      {"if (x = 1) open();", "expected ')' but found '='"},
      {"if (1) { open();", "expected '}' but found the end"},
      {"else open();", "expected a statement"},
      {"x = 2147483648;", "32 bits"},
      {"x = 12ab;", "not a number"},
      {"message(\"open);", "not closed"},
      {"message(\"caf\xC3\xA9\");", "ASCII"},
      {"/* open", "never closed"},
      {"x = 1 ? 2 : 3;", "unexpected character '?'"},
  };
  for (const auto& [source, reason] : kCases) {
    const CompiledScript script = CompileScript(std::string("/*\n*/ open();\n") + source, 10);
    ASSERT_TRUE(script.mistake) << source;
    EXPECT_EQ(script.mistake->line, 12) << source;
    EXPECT_THAT(script.mistake->reason, HasSubstr(reason));
  }
}

TEST_F(ScriptCompilerTest, ListsTheNamesThatAScriptUses) {
  const CompiledScript script = CompileScript(R"(
      "chest".receiveitem("key", 1); message("hello"); setweathercloud("", 5);
      createmonsterobj("rat", "hole"); "player".addquest("q" + random(2));)");
  std::string names;
  for (const ScriptNameUse& use : script.names) {
    names += use.kind + ":" + use.name + ":" + std::to_string(use.line) + " ";
  }
  EXPECT_EQ(names, "mapobjid:chest:2 itemtypeid:key:2 monstertypeid:rat:3 mapobjid:hole:3 ");
}

}  // namespace
}  // namespace pack
